#pragma once

#include <QWidget>

// The magnifier: the whole flowchart in a small borderless window.
class Tlupa : public QWidget {
    Q_OBJECT
public:
    explicit Tlupa(QWidget* mainWindow);
};
