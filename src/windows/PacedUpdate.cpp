/*
 * Throttles a display callback with an elapsed-time clock and a single-shot precise timer that
 * delivers a held update.
 */
#include "windows/PacedUpdate.h"

PacedUpdate::PacedUpdate(int periodMs, std::function<void()> show)
    : PeriodMs(periodMs), Show(std::move(show)) {
    Held.setSingleShot(true);
    Held.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Held, &QTimer::timeout, [this] { Show(); });
}

void PacedUpdate::SetPacing(bool on) {
    Pacing = on;
    if (!on && Held.isActive()) {
        Held.stop();
        Show();
    }
}

bool PacedUpdate::Allow() {
    if (Pacing && SinceShown.isValid() && SinceShown.elapsed() < PeriodMs) {
        if (!Held.isActive()) {
            // Waits only for the rest of the period: shown 30 ms ago with a 100 ms period, the
            // update is held for 70 ms.
            Held.start(static_cast<int>(PeriodMs - SinceShown.elapsed()));
        }
        return false;
    }
    Held.stop();
    SinceShown.start();
    return true;
}
