#pragma once

#include <QDialog>

// The dialog of read and write during a run.
class TinputEdit : public QDialog {
    Q_OBJECT
public:
    explicit TinputEdit(QWidget* mainWindow);
};
