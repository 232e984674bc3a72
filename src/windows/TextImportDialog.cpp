/*
 * The dialog inserts a flowchart typed as indented text, with an explanation, a monospaced editor,
 * a hidden error label and Insert and Cancel buttons. Insert runs the overridden accept, which
 * passes the text to the check given at construction. The dialog closes only when the check
 * reports no problem. Otherwise the label shows the problem's line and message, the cursor moves
 * to the start of that line, and any later edit hides the label again.
 */
#include "windows/TextImportDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

constexpr const char* Explanation =
    "Wiersz to instrukcja bloku; kolejne instrukcje tworzą jeden blok, a wiersze read i write "
    "blok wejścia/wyjścia. Wcięcia wyznaczają części:\n"
    "jeżeli WARUNEK:  …  w przeciwnym razie:  …\n"
    "dopóki WARUNEK:  …\n"
    "powtarzaj:  …  dopóki WARUNEK";

} // namespace

TextImportDialog::TextImportDialog(QWidget* parent, Check check)
    : QDialog(parent), Checked(std::move(check)) {
    setWindowTitle(QStringLiteral("Wstaw z tekstu"));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(QString::fromUtf8(Explanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    TextEdit = new QPlainTextEdit(this);
    TextEdit->setObjectName(QStringLiteral("TextImportEdit"));
    TextEdit->setAccessibleName(QStringLiteral("Tekst schematu"));
    TextEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops are four spaces of the fixed font wide, so tab-indented lines line up as
    // four-space-indented ones would.
    TextEdit->setTabStopDistance(4 * TextEdit->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    TextEdit->setMinimumSize(480, 320);
    layout->addWidget(TextEdit);
    ErrorLabel = new QLabel(this);
    ErrorLabel->setObjectName(QStringLiteral("TextImportError"));
    ErrorLabel->setWordWrap(true);
    ErrorLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    ErrorLabel->hide();
    layout->addWidget(ErrorLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Wstaw"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Any edit hides the error, since the message may no longer fit the changed text.
    connect(TextEdit, &QPlainTextEdit::textChanged, ErrorLabel, &QWidget::hide);
    layout->addWidget(buttons);
}

void TextImportDialog::accept() {
    // The check runs on every press of Insert; a refused text keeps the dialog open with the text
    // as typed.
    const std::optional<Problem> problem = Checked(TextEdit->toPlainText());
    if (!problem) {
        QDialog::accept();
        return;
    }
    ErrorLabel->setText(QStringLiteral("Wiersz %1: %2").arg(problem->Line).arg(problem->Message));
    ErrorLabel->show();
    // Problem lines count from 1 and blocks from 0; a line outside the text gives an invalid
    // block, and then the cursor stays where it was.
    const QTextBlock line = TextEdit->document()->findBlockByNumber(problem->Line - 1);
    if (line.isValid()) {
        QTextCursor cursor(line);
        TextEdit->setTextCursor(cursor);
    }
    TextEdit->setFocus();
}
