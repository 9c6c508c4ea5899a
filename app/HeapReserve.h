// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

// The heap the start-up needs, taken in one go so that its pages can be made present on
// another thread. Each first touch of a heap page costs a page fault, and on a virtual machine
// a fault costs about 10 µs: the few hundred the start-up takes before the table is up came to
// milliseconds of the time to the table.
//
// The constructor allocates the reserve in blocks the allocator takes from the heap itself and
// frees them again, all but one guard block at the far end: the freed run then stays in the
// heap as one free block that the next allocations are carved from, instead of going back to
// the system. faultIn() has the run's pages made present without touching their contents, so
// it may run on any thread while the main thread allocates from them. Where the blocks do not
// lie side by side (another allocator, a sanitizer's), there is no reserve and faultIn() does
// nothing.
class HeapReserve {
public:
    explicit HeapReserve(std::size_t bytes);
    ~HeapReserve();
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    // True when the run's pages are present now.
    bool faultIn() const;

    // The freed run's addresses, empty where there is none.
    std::uintptr_t begin() const { return begin_; }
    std::uintptr_t end() const { return end_; }

private:
    std::uintptr_t begin_ = 0;
    std::uintptr_t end_ = 0;
    void* guard_ = nullptr;  // keeps the run off the top of the heap, where it would be trimmed
};
