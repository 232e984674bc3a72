#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;

// "Wstaw z tekstu...": a flowchart typed as indented text. "Wstaw" hands the text to the check;
// while the check names an error, the dialog stays open, shows it with its line and puts the
// cursor on that line.
class TextImportDialog : public QDialog {
    Q_OBJECT
public:
    struct Problem {
        int Line = 0; // from 1
        QString Message;
    };
    using Check = std::function<std::optional<Problem>(const QString& text)>;

    TextImportDialog(QWidget* parent, Check check);

    void accept() override;

    QPlainTextEdit* TextEdit = nullptr;
    QLabel* ErrorLabel = nullptr;

private:
    Check Checked;
};
