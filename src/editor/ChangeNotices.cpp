#include "editor/ChangeNotices.h"

#include <utility>

void ChangeNotices::Announce(ChangeSet what) {
    Pending |= what;
    if (Depth == 0) {
        Deliver();
    }
}

void ChangeNotices::Release() {
    if (--Depth == 0) {
        Deliver();
    }
}

void ChangeNotices::Deliver() {
    if (Pending.Empty()) {
        return;
    }
    const ChangeSet what = std::exchange(Pending, {});
    // What a listener changes in turn is a notice of its own.
    for (const auto& listener : Listeners) {
        listener(what);
    }
}
