#pragma once

#include <QPlainTextEdit>
#include <functional>

class QKeyEvent;

// A text field holding a block's text. It takes nothing the block could not hold, leaves the undo
// and redo keys to the document's history (typing is a step of it), and gives the keyboard back
// to the drawing on Escape.
class BlockTextField : public QPlainTextEdit {
    Q_OBJECT
public:
    // Whether the field may hold this text (lines separated by '\n').
    using FitCheck = std::function<bool(const QString& text)>;
    // oneLine: Enter types a blank, as a condition has a single line.
    BlockTextField(QWidget* parent, bool oneLine, FitCheck fits);

    // The field's text with lines separated by '\n'; non-breaking spaces are kept.
    QString Text() const;
    // Types text at the end of the field; false when it does not fit.
    bool TypeAtEnd(const QString& text);

    // Whether the key press types a character (and not a control key or a shortcut).
    static bool TypesText(const QKeyEvent& key);

signals:
    void LeaveRequested();
    // A paste or a drop was refused because the block cannot hold the result.
    void InsertRefused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The text the field would hold with typed in place of the selection.
    QString WithTyped(QString typed) const;

    bool OneLine;
    FitCheck Fits;
};
