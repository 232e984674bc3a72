#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// A queue that drops from the front and adds at either end in constant time without moving
// what it holds; its storage doubles when full and is kept by Clear. It is on the path of every
// line a run records, so wrapping round is a mask kept at hand.
template <class T> class RingBuffer {
public:
    size_t Size() const { return Count; }
    bool Empty() const { return Count == 0; }

    // From the oldest.
    const T& operator[](size_t index) const { return Items[Slot(index)]; }
    T& Back() { return Items[Slot(Count - 1)]; }
    const T& Back() const { return Items[Slot(Count - 1)]; }

    void PushBack(const T& item) {
        if (Count == Capacity) {
            Grow();
        }
        Items[Slot(Count)] = item;
        ++Count;
    }
    void PopBack() { --Count; }
    // The count newest go.
    void DropBack(size_t count) { Count -= count; }
    // The count oldest go.
    void DropFront(size_t count) {
        Head = Slot(count);
        Count -= count;
    }
    void Clear() { Head = Count = 0; }

private:
    // The capacity is a power of two.
    size_t Slot(size_t offset) const { return (Head + offset) & (Capacity - 1); }

    void Grow() {
        const size_t larger = Capacity == 0 ? 64 : 2 * Capacity;
        auto items = std::make_unique_for_overwrite<T[]>(larger);
        for (size_t i = 0; i < Count; ++i) {
            items[i] = std::move(Items[Slot(i)]);
        }
        Items = std::move(items);
        Capacity = larger;
        Head = 0;
    }

    std::unique_ptr<T[]> Items;
    size_t Capacity = 0;
    size_t Head = 0;
    size_t Count = 0;
};
