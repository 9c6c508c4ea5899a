// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HeapReserve.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr std::size_t kBytes = 1024 * 1024;

bool inside(const HeapReserve& reserve, const void* p) {
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    return address >= reserve.begin() && address < reserve.end();
}

// How many of the whole pages of [begin, end) are present.
std::size_t presentPages(std::uintptr_t begin, std::uintptr_t end, std::size_t* wholePages) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = end & ~(page - 1);
    *wholePages = (last - first) / page;
    std::vector<unsigned char> state(*wholePages);
    if (mincore(reinterpret_cast<void*>(first), last - first, state.data()) != 0) return 0;
    std::size_t present = 0;
    for (const unsigned char s : state) present += s & 1;
    return present;
}
}  // namespace

// Each test runs in a process of its own, so the heap is as the program finds it at start.
TEST(HeapReserve, LaterAllocationsComeFromTheRunWhosePagesAreMadePresent) {
    HeapReserve reserve(kBytes);
    if (reserve.begin() == reserve.end()) {
        GTEST_SKIP() << "this allocator does not place the blocks side by side";
    }
    EXPECT_GE(reserve.end() - reserve.begin(), kBytes);

    // The run was freed, not handed back to the system: what is allocated next is carved
    // from it.
    std::array<void*, 64> blocks{};
    int fromTheRun = 0;
    for (void*& block : blocks) {
        block = std::malloc(4096);
        fromTheRun += inside(reserve, block);
    }
    EXPECT_GE(fromTheRun, 60);

    // Memory in use inside the run keeps its contents while the pages are made present.
    std::memset(blocks[10], 0x5a, 4096);
    std::size_t wholePages = 0;
    const std::size_t presentBefore = presentPages(reserve.begin(), reserve.end(), &wholePages);
    EXPECT_LT(presentBefore, wholePages / 2)
        << "the run was present before, so the check below shows nothing";
    ASSERT_TRUE(reserve.faultIn());
    EXPECT_EQ(presentPages(reserve.begin(), reserve.end(), &wholePages), wholePages);
    const auto* bytes = static_cast<const unsigned char*>(blocks[10]);
    EXPECT_EQ(std::count(bytes, bytes + 4096, 0x5a), 4096);
    for (void* block : blocks) std::free(block);
}

TEST(HeapReserve, NothingAskedIsNoReserve) {
    const HeapReserve reserve(0);
    EXPECT_EQ(reserve.begin(), reserve.end());
    EXPECT_FALSE(reserve.faultIn());
}
