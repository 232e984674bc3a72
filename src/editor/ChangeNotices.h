#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// What a change touched, so that each view can tell whether it has anything to follow.
enum class Change : uint8_t {
    Blocks = 1,     // blocks came or went (numbers may have moved)
    Geometry = 2,   // places and sizes
    Texts = 4,      // texts and the exits' Yes/No sides
    Links = 8,      // the arrows between blocks
    Selection = 16, // the selected block, the group, the drag outline
    View = 32,      // the part of the drawing shown
};

class ChangeSet {
public:
    constexpr ChangeSet() = default;
    constexpr ChangeSet(Change change) : Bits(Bit(change)) {}

    constexpr ChangeSet operator|(ChangeSet other) const { return FromBits(Bits | other.Bits); }
    constexpr ChangeSet& operator|=(ChangeSet other) {
        Bits |= other.Bits;
        return *this;
    }
    constexpr bool Has(Change change) const { return (Bits & Bit(change)) != 0; }
    constexpr bool Empty() const { return Bits == 0; }
    // The flowchart itself changed, not only how it is shown.
    constexpr bool ChartChanged() const {
        return (Bits & (Bit(Change::Blocks) | Bit(Change::Geometry) | Bit(Change::Texts) |
                        Bit(Change::Links))) != 0;
    }
    friend constexpr bool operator==(ChangeSet, ChangeSet) = default;

    // Every kind, View being the last.
    static constexpr ChangeSet Everything() { return FromBits(2 * Bit(Change::View) - 1); }

private:
    static constexpr unsigned Bit(Change change) { return static_cast<unsigned>(change); }
    static constexpr ChangeSet FromBits(unsigned bits) {
        ChangeSet set;
        set.Bits = static_cast<uint8_t>(bits);
        return set;
    }
    uint8_t Bits = 0;
};

constexpr ChangeSet operator|(Change a, Change b) {
    return ChangeSet(a) | ChangeSet(b);
}

// Tells the listeners what changed: at once, or, while a batch is held, once when the outermost
// batch ends, so that a command that changes many things is followed once.
class ChangeNotices {
public:
    void Listen(std::function<void(ChangeSet)> listener) {
        Listeners.push_back(std::move(listener));
    }
    void Announce(ChangeSet what);
    void Hold() { ++Depth; }
    void Release();

private:
    void Deliver();

    std::vector<std::function<void(ChangeSet)>> Listeners;
    ChangeSet Pending;
    int Depth = 0;
};

// The changes announced while it lives reach the listeners as one notice when it goes.
class ChangeBatch {
public:
    explicit ChangeBatch(ChangeNotices& notices) : Notices(notices) { Notices.Hold(); }
    ~ChangeBatch() { Notices.Release(); }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;

private:
    ChangeNotices& Notices;
};
