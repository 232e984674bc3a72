#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// An update that changes faster than anyone can read, shown at most once per period while
// pacing is on (a free run): Allow says whether it may be shown now; when not, the update is
// held and show is called once its period is over, or at once when pacing ends.
class PacedUpdate {
public:
    PacedUpdate(int periodMs, std::function<void()> show);

    void SetPeriod(int periodMs) { PeriodMs = periodMs; }
    void SetPacing(bool on);
    // True when the update may be shown now (and its period starts again).
    bool Allow();

private:
    int PeriodMs;
    bool Pacing = false;
    QElapsedTimer SinceShown;
    QTimer Held;
    std::function<void()> Show;
};
