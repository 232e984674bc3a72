#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class SideWindow;
class WindowActions;
class WorkArea;
class Workspace;

// The drawing moves so that a block shows whole and clear of the floating side windows: the
// block the user has just selected by a key or a command, and the block a step of a run has
// just entered.
// A block selected by the mouse shows already, and a move would pull it from under the pointer.
class BlockReveal {
public:
    struct Parts {
        Workspace& Work;
        const WorkArea& Area;
        // The side windows there are; only those that float and show cover the drawing.
        std::function<std::vector<const SideWindow*>()> Windows;
        WindowActions& Window;
    };
    explicit BlockReveal(Parts parts);

    // The run is showing block as its current one: true when the view moved, so that the step
    // must be drawn whole.
    bool RunEntered(int32_t block);

private:
    void SelectionChanged();
    // True when the view moved.
    bool Reveal(int32_t block);

    Parts Ui;
    int32_t Selected = 0; // the selected block the view last followed
    int32_t Running = 0;  // the run's block the view last followed
};
