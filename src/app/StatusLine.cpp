/*
 * Gives the status bar a stretching label for its text and flashes a fixed notice there, driven by
 * a timer.
 */
#include "app/StatusLine.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

StatusLine::StatusLine(QStatusBar& bar)
    : QObject(&bar), Label(new QLabel(&bar)), Timer1(new QTimer(this)) {
    bar.addWidget(Label, 1);
    connect(Timer1, &QTimer::timeout, this, &StatusLine::BlinkTick);
}

void StatusLine::SetText(const QString& text) {
    Label->setText(text);
}

QString StatusLine::Text() const {
    return Label->text();
}

void StatusLine::BlinkRunNotice() {
    BlinkCount = 0;
    Timer1->start(1);
}

// The first tick comes after 1 ms and later ticks every 200 ms. Ticks 1 and 3 clear the text and
// ticks 2 and 4 show the notice, so after about 0.6 s it stays shown.
void StatusLine::BlinkTick() {
    Timer1->setInterval(200);
    ++BlinkCount;
    SetText(BlinkCount % 2 == 0
                ? QStringLiteral("Jeśli chcesz przejść do trybu edycji musisz zakończyć "
                                 "wykonywanie lub analizowanie algorytmu (klawisz F2)")
                : QString());
    if (BlinkCount >= 4) {
        Timer1->stop();
    }
}
