#pragma once

#include <functional>
#include <utility>

// A window made the first time it is needed: every window made at start-up delays the first
// sight of the main one, and most of them are never opened in a session.
template <typename Window> class OnDemand {
public:
    // Builds and wires the window; called once, at the first Get().
    void SetMaker(std::function<Window*()> make) { Make = std::move(make); }
    Window& Get() {
        if (!Made) {
            Made = Make();
        }
        return *Made;
    }
    // Null until the window was needed.
    Window* IfMade() const { return Made; }

private:
    std::function<Window*()> Make;
    Window* Made = nullptr;
};
