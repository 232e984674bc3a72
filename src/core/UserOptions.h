#pragma once

#include "core/Options.h"

#include <functional>
#include <vector>

// The one owner of the options in force. Every change goes through Change, and whoever shows
// or uses an option hears of it; a picture that needs other options takes its own copy.
class UserOptions {
public:
    using Listener = std::function<void(const Options& now, const Options& before)>;

    const Options& Current() const { return Now; }
    // Applies edit and tells every listener when anything changed.
    void Change(const std::function<void(Options&)>& edit);
    void Listen(Listener listener) { Listeners.push_back(std::move(listener)); }

private:
    Options Now;
    std::vector<Listener> Listeners;
};
