/*
 * The modal dialog of read and write during a run. AskOrShowValue sets the label to the variable's
 * name with "=?" or "=" and fills the field, read-only for a shown value. It then loops: Continued
 * centres the dialog on the main window and runs it modally, and for a question the typed text
 * goes to the ValueEntry until it is stored, the store fails or the run ends. Enter in the field
 * presses Dalej through the event filter, Shift+Enter starts a new line, and Ctrl+Enter presses
 * Dalej from any control. LayOut places the children by hand between the label and a bottom bar
 * holding the two buttons.
 */
#include "windows/TinputEdit.h"

#include "windows/MessageDialogs.h"
#include "windows/Utf8Text.h"
#include "windows/WindowColours.h"
#include "windows/WindowFont.h"
#include "windows/WindowPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

namespace {

// The height of the bottom button bar, which LayOut keeps against the window's bottom edge.
constexpr int BarHeight = 35;
// The key hint's left margin, counted again on its right when the minimum width is set.
constexpr int HintLeft = 8;

} // namespace

TinputEdit::TinputEdit(QWidget* mainWindow)
    : QDialog(mainWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("inputEdit"));
    setWindowTitle(QStringLiteral("Wejście/Wyjście"));
    setFont(WindowFont());
    setModal(true);
    WindowColours::MakePage(*this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->move(8, 8);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette silver = Shape1->palette();
    silver.setColor(QPalette::WindowText, QColor(192, 192, 192));
    Shape1->setPalette(silver);

    memo1 = new QPlainTextEdit(this);
    memo1->setObjectName(QStringLiteral("memo1"));
    memo1->setFrameShape(QFrame::NoFrame);
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves the focus instead of typing a tab, so the keyboard can reach the buttons.
    memo1->setTabChangesFocus(true);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter below turns a plain Enter into Dalej before the text field sees the key.
    memo1->installEventFilter(this);
    // Label1 says which variable is asked for ("n=?"); the field is the value.
    Label1->setBuddy(memo1);
    memo1->setAccessibleDescription(QStringLiteral("Enter – Dalej, Shift+Enter – nowy wiersz"));

    KeysHint = new QLabel(QStringLiteral("Enter – Dalej, Shift+Enter – nowy wiersz"), this);
    KeysHint->setObjectName(QStringLiteral("KeysHint"));
    KeysHint->setTextFormat(Qt::PlainText);
    QPalette grey = KeysHint->palette();
    grey.setColor(QPalette::WindowText, WindowColours::Hint(grey));
    KeysHint->setPalette(grey);
    KeysHint->adjustSize();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    QPalette face = Panel1->palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    Panel1->setPalette(face);

    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->resize(156, 26);
    Button2 = new QPushButton(QStringLiteral("Zakończ"), Panel2);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(0, 1, 75, 25);
    // Zakończ rejects, so Continued returns false and the value call gives ioEnded.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Button1 = new QPushButton(QStringLiteral("Dalej"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(81, 1, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Ctrl+Enter goes on wherever the focus is, also on "Zakończ".
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // One shortcut for the main Return key and one for the keypad Enter, each clicking Dalej.
        new QShortcut(QKeySequence(Qt::CTRL | key), this, Button1, &QPushButton::click);
    }

    // For a hint 200 pixels wide the minimum width is 8 + 200 + 8 = 216; a narrower hint still
    // leaves 170, enough for the 156-pixel button panel.
    setMinimumSize(std::max(170, HintLeft + KeysHint->width() + HintLeft), 100);
    resize(304, 193); // 312 by 220 with its frame
}

// A value of millions of characters (a large array) would hold the window for minutes: its
// beginning is shown with a notice; the value itself is not changed.
QString TinputEdit::ShownPart(std::string_view text) {
    // The length counts UTF-8 bytes: a 250000-byte value shows its first 100000 bytes and a notice
    // with the count 250000.
    constexpr size_t ShownLength = 100000;
    if (text.size() <= ShownLength) {
        return FromUtf8(text);
    }
    return FromUtf8(text.substr(0, ShownLength)) +
           QStringLiteral("\r\n… (pokazano początek; wartość ma %1 znaków)").arg(text.size());
}

IoStatus TinputEdit::AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                                    ValueEntry* entry) {
    const bool ask = mode == IoMode::Ask;
    // The "?" added here is what showEvent later reads to decide where the focus goes.
    Label1->setText(FromUtf8(name) + (ask ? QStringLiteral("=?") : QStringLiteral("=")));
    Label1->adjustSize();
    memo1->setPlainText(MessageDialogs::ToDisplayLines(ShownPart(text)));
    // Read-only for a shown value and editable for a question.
    memo1->setReadOnly(!ask);
    // A shown value has no lines to start.
    KeysHint->setVisible(ask);
    // Laid out now, because showing or hiding the hint changes how much room the field gets.
    LayOut();
    for (;;) {
        // Any way out other than Dalej, such as Zakończ, Escape or closing the window, ends the
        // run.
        if (!Continued()) {
            return ioEnded;
        }
        // A shown value needs nothing more than the user continuing.
        if (!ask) {
            return ioDone;
        }
        // The memo keeps the refused text, so the user can correct it.
        const ValueEntry::Result result = entry->Enter(memo1->toPlainText().toStdString());
        switch (result.Kind) {
        case ValueEntry::Stored:
            return ioDone;
        case ValueEntry::StoreFailed:
            return ioStoreFailed;
        // A refused text brings up the notice, and the loop opens the dialog again with that text
        // still in the field.
        case ValueEntry::Refused:
            MessageDialogs::ShowNotice(QStringLiteral("Błąd"), FromUtf8(result.Notice));
            break;
        // A refusal that also ended the run shows the notice, then returns without asking again.
        case ValueEntry::RefusedRunEnded:
            MessageDialogs::ShowNotice(QStringLiteral("Błąd"), FromUtf8(result.Notice));
            return ioEnded;
        }
    }
}

bool TinputEdit::Continued() {
    // Centred by the frame it will have, which the window manager adds only once it is shown.
    QRect frame = FrameAt(this, {});
    const QWidget* main = parentWidget();
    frame.moveCenter(main ? main->frameGeometry().center() : AvailableAreaAt({}).center());
    PlaceWindowFrame(this, frame.topLeft());
    // exec blocks in its own event loop until the dialog is accepted or rejected.
    return exec() == QDialog::Accepted;
}

void TinputEdit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A question, marked by its "=?" label, focuses the text field; a shown value focuses Dalej,
    // so Enter simply continues.
    if (Label1->text().endsWith(QLatin1Char('?'))) {
        memo1->setFocus();
    } else {
        Button1->setFocus();
    }
}

bool TinputEdit::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the text field are handled here; everything else goes on to QDialog.
    if (watched == memo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter without Shift, Ctrl+Enter included, clicks Dalej, and returning true keeps the
        // field from also inserting a line; Shift+Enter falls through and inserts one.
        if (enter && !key->modifiers().testFlag(Qt::ShiftModifier)) {
            Button1->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TinputEdit::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void TinputEdit::LayOut() {
    const int w = width();
    const int h = height();
    // The hint's row, its height plus 2, goes to the field when the hint is hidden; isVisibleTo
    // gives the answer even before the dialog is shown.
    const int hintRoom = KeysHint->isVisibleTo(this) ? KeysHint->height() + 2 : 0;
    // Below the question, however large the font makes it.
    const int top = std::max(24, Label1->y() + Label1->sizeHint().height() + 2);
    // At 304 by 193, with top 24 and a hint 15 high, the field is 291 by 193 − 39 − 24 − 17 = 113.
    memo1->setGeometry(7, top, w - 13, h - 39 - top - hintRoom);
    // Shape1 draws a one-pixel silver border just outside the field on every side.
    Shape1->setGeometry(6, top - 1, memo1->width() + 2, memo1->height() + 2);
    KeysHint->move(HintLeft, Shape1->geometry().bottom() + 2);
    Panel1->setGeometry(0, h - BarHeight, w, BarHeight);
    // Centred in the client width: the frame's width depends on the window manager.
    Panel2->move(w / 2 - Panel2->width() / 2, 4);
}
