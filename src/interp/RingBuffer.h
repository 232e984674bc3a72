#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A queue that drops from the front and adds at either end in constant time without moving
// what it holds; its storage doubles when full and is kept by Clear.
template <class T> class RingBuffer {
public:
    size_t Size() const { return Count; }
    bool Empty() const { return Count == 0; }
    size_t CapacityBytes() const { return Items.size() * sizeof(T); }

    T& Front() { return Items[Head]; }
    T& Back() { return Items[Slot(Count - 1)]; }
    const T& Back() const { return Items[Slot(Count - 1)]; }

    void PushBack(const T& item) {
        if (Count == Items.size()) {
            Grow();
        }
        Items[Slot(Count)] = item;
        ++Count;
    }
    void PopBack() { --Count; }
    void PopFront() {
        Head = Slot(1);
        --Count;
    }
    void Clear() { Head = Count = 0; }

private:
    // The capacity is a power of two, so wrapping round is a mask.
    size_t Slot(size_t offset) const { return (Head + offset) & (Items.size() - 1); }

    void Grow() {
        std::vector<T> larger(Items.empty() ? 64 : 2 * Items.size());
        for (size_t i = 0; i < Count; ++i) {
            larger[i] = std::move(Items[Slot(i)]);
        }
        Items = std::move(larger);
        Head = 0;
    }

    std::vector<T> Items;
    size_t Head = 0;
    size_t Count = 0;
};
