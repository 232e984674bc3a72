#pragma once

#include "render/ExportFormat.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// Asks how large a bitmap export is and whether its background stays transparent.
class PngOptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PngOptionsDialog(QWidget* parent);

    PngOptions Chosen() const;

    QComboBox* ScaleBox;
    QCheckBox* TransparentBox;
};
