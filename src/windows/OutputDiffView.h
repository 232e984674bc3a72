#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QPlainTextEdit;

// A test's input, the output it expects and the output the run gave, side by side, with the
// lines where the two outputs first part marked.
class OutputDiffView : public QWidget {
    Q_OBJECT
public:
    explicit OutputDiffView(QWidget* parent = nullptr);

    // Where the outputs first part, as lines from 0 in each; none when they agree or nothing
    // ran yet.
    struct Marks {
        int Expected = 0;
        int Actual = 0;
    };
    void Show(const QString& input, const QString& expected, const std::optional<QString>& actual,
              std::optional<Marks> difference);
    void Clear();

    QPlainTextEdit* InputText() const { return Input; }
    QPlainTextEdit* ExpectedText() const { return Expected; }
    QPlainTextEdit* ActualText() const { return Actual; }

private:
    QPlainTextEdit* Input;
    QPlainTextEdit* Expected;
    QPlainTextEdit* Actual;
};
