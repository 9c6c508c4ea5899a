// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HeapReserve.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {
// Under the allocator's threshold for a mapping of its own, so each block comes from the heap.
constexpr std::size_t kBlock = 96 * 1024;
constexpr std::size_t kMaxBlocks = 64;
// Room the allocator keeps between neighbouring blocks for its own bookkeeping.
constexpr std::uintptr_t kMaxGap = 64;

// Addresses compared as numbers: the blocks are separate allocations.
bool followsOn(const void* previous, const void* next) {
    const auto from = reinterpret_cast<std::uintptr_t>(previous);
    const auto to = reinterpret_cast<std::uintptr_t>(next);
    return to >= from + kBlock && to <= from + kBlock + kMaxGap;
}
}  // namespace

HeapReserve::HeapReserve(std::size_t bytes) {
    std::array<void*, kMaxBlocks> blocks{};
    const std::size_t count = std::min((bytes + kBlock - 1) / kBlock, kMaxBlocks);
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) blocks[i] = std::malloc(kBlock);
    guard_ = std::malloc(kBlock);

    bool sideBySide = guard_ != nullptr;
    for (std::size_t i = 0; i < count && sideBySide; ++i) {
        const void* next = i + 1 < count ? blocks[i + 1] : guard_;
        sideBySide = blocks[i] != nullptr && followsOn(blocks[i], next);
    }
    if (sideBySide) {
        begin_ = reinterpret_cast<std::uintptr_t>(blocks[0]);
        end_ = reinterpret_cast<std::uintptr_t>(blocks[count - 1]) + kBlock;
    }
    for (std::size_t i = 0; i < count; ++i) std::free(blocks[i]);
}

HeapReserve::~HeapReserve() { std::free(guard_); }

bool HeapReserve::faultIn() const {
#ifdef MADV_POPULATE_WRITE
    // Whole pages; those the run shares with its neighbours are in use already.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (begin_ + page - 1) & ~(page - 1);
    const std::uintptr_t last = end_ & ~(page - 1);
    // Kernels before 5.14 refuse the request; the pages then come as they are touched.
    return last > first &&
           madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE) == 0;
#else
    return false;
#endif
}
