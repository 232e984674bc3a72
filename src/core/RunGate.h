#pragma once

// Whether a run is on, for the commands that must wait until it ends, and the reminder they
// give when one is tried meanwhile.
class RunGate {
public:
    virtual bool RunActive() const = 0;
    // The blinking status-bar notice that the run must end first.
    virtual void RunNoticeBlink() = 0;

protected:
    ~RunGate() = default;
};
