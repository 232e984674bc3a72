#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;
class QTimer;

// The status bar's text, and the notice that blinks there when the user tries to edit during a
// run.
class StatusLine : public QObject {
    Q_OBJECT
public:
    explicit StatusLine(QStatusBar& bar);

    void SetText(const QString& text);
    QString Text() const;
    // Editing has to wait for the run to end: said twice, blinking.
    void BlinkRunNotice();

private:
    void BlinkTick();

    QLabel* Label;
    QTimer* Timer1;
    int BlinkCount = 0;
};
