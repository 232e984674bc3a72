/*
 * A plain-text editor for a block's text that checks every insertion against the FitCheck it is
 * given. Typed printable keys, Enter, pastes and drops are tested on the whole text as it would
 * become, through WithTyped; a refusal beeps or emits InsertRefused. Undo and redo keys are passed
 * on unhandled, both at the shortcut stage and at the key press, so an enclosing handler gets
 * them. Escape emits LeaveRequested.
 */
#include "windows/BlockTextField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <algorithm>

namespace {

// The document's "Cofnij" and "Ponów" keys, whichever form the desktop uses.
bool IsHistoryKey(const QKeyEvent& key) {
    const QKeyCombination pressed = key.keyCombination();
    // Besides the desktop's own sequences, Ctrl+Y and Ctrl+Shift+Z always count as redo.
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

// Alt Gr, which gives the Polish letters, types; Ctrl makes a shortcut.
bool BlockTextField::TypesText(const QKeyEvent& key) {
    // A Control or Meta modifier makes the key a shortcut, whatever text it carries.
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = key.text();
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

BlockTextField::BlockTextField(QWidget* parent, bool oneLine, FitCheck fits)
    : QPlainTextEdit(parent), OneLine(oneLine), Fits(std::move(fits)) {
    setUndoRedoEnabled(false); // the document's history takes typing back
}

QString BlockTextField::Text() const {
    // Raw text keeps non-breaking spaces; paragraph and line separators are both turned into '\n'.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString BlockTextField::WithTyped(QString typed) const {
    // Line ends are made '\n' first. For example, "abc" with "b" selected and "X" typed gives
    // "aXc".
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    typed.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QTextCursor cursor = textCursor();
    const QString text = Text();
    return text.left(cursor.selectionStart()) + typed + text.mid(cursor.selectionEnd());
}

bool BlockTextField::TypeAtEnd(const QString& text) {
    // Moving to the end clears any selection, so the check below tests a pure append.
    moveCursor(QTextCursor::End);
    if (!Fits(WithTyped(text))) {
        QApplication::beep();
        return false;
    }
    insertPlainText(text);
    return true;
}

bool BlockTextField::event(QEvent* event) {
    // Left unaccepted, the key goes on to the main window's "Cofnij" and "Ponów".
    if (event->type() == QEvent::ShortcutOverride &&
        IsHistoryKey(*static_cast<QKeyEvent*>(event))) {
        // Ignoring the override and returning true keeps the field from taking the key as ordinary
        // input, so the shortcut reaches the window's actions.
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void BlockTextField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit LeaveRequested();
        return;
    }
    if (IsHistoryKey(*event)) {
        event->ignore();
        return;
    }
    // Ctrl+Enter is not treated as Enter and goes to the base editor unchecked.
    const bool enter = IsEnter(*event) && !(event->modifiers() & Qt::ControlModifier);
    if (enter || TypesText(*event)) {
        const QString typed =
            enter ? (OneLine ? QStringLiteral(" ") : QStringLiteral("\n")) : event->text();
        if (!Fits(WithTyped(typed))) {
            QApplication::beep();
            return;
        }
        // Enter inserts its own text; a printable key that fits is typed by the base editor, and
        // keys that type nothing go to it unchecked.
        if (enter) {
            insertPlainText(typed);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BlockTextField::insertFromMimeData(const QMimeData* source) {
    // Only text content is checked; other mime data goes to the base editor.
    if (source && source->hasText() && !Fits(WithTyped(source->text()))) {
        emit InsertRefused();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
