/*
 * Shows three read-only, unwrapped panes in labelled columns of equal stretch, and marks the first
 * differing line in the expected and actual panes with a full-width background. Show replaces all
 * three texts and redraws both marks on every call; Clear is Show with nothing.
 */
#include "windows/OutputDiffView.h"

#include "windows/WindowColours.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

QPlainTextEdit* MakePane(const char* name, const QString& accessibleName) {
    auto* pane = new QPlainTextEdit;
    pane->setObjectName(QLatin1String(name));
    pane->setReadOnly(true);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    pane->setAccessibleName(accessibleName);
    pane->setTabChangesFocus(true);
    return pane;
}

void MarkLine(QPlainTextEdit& pane, std::optional<int> line, const QColor& colour) {
    QList<QTextEdit::ExtraSelection> marks;
    if (line && *line < pane.document()->blockCount()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(pane.document()->findBlockByNumber(*line));
        mark.format.setBackground(colour);
        // Dark text stays readable on both marks, as on the paper of the drawing.
        mark.format.setForeground(WindowColours::MarkedText);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
        // Moving the cursor to the marked line lets ensureCursorVisible scroll it into view.
        pane.setTextCursor(mark.cursor);
        pane.ensureCursorVisible();
    }
    // The list is set even when empty, which removes the marks of an earlier Show.
    pane.setExtraSelections(marks);
}

} // namespace

OutputDiffView::OutputDiffView(QWidget* parent)
    : QWidget(parent), Input(MakePane("TestInput", QStringLiteral("Dane testu"))),
      Expected(MakePane("TestExpected", QStringLiteral("Oczekiwany wynik"))),
      Actual(MakePane("TestActual", QStringLiteral("Wynik programu"))) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString captions[] = {QStringLiteral("Dane"), QStringLiteral("Oczekiwano"),
                                QStringLiteral("Otrzymano")};
    QPlainTextEdit* panes[] = {Input, Expected, Actual};
    for (int column = 0; column < 3; ++column) {
        auto* caption = new QLabel(captions[column]);
        caption->setBuddy(panes[column]);
        layout->addWidget(caption, 0, column);
        layout->addWidget(panes[column], 1, column);
        layout->setColumnStretch(column, 1);
    }
}

void OutputDiffView::Show(const QString& input, const QString& expected,
                          const std::optional<QString>& actual, std::optional<Marks> difference) {
    Input->setPlainText(input);
    Expected->setPlainText(expected);
    Actual->setPlainText(actual.value_or(QString()));
    Actual->setPlaceholderText(actual ? QString() : QStringLiteral("(jeszcze nie sprawdzono)"));
    // Picks one side of the difference through a pointer to member, or none when there is no
    // difference.
    const auto line = [&difference](int Marks::*side) {
        return difference ? std::optional<int>(*difference.*side) : std::nullopt;
    };
    MarkLine(*Expected, line(&Marks::Expected), WindowColours::ExpectedMark);
    // Without an actual output the pane shows its placeholder and no mark, even when a difference
    // is given.
    MarkLine(*Actual, actual ? line(&Marks::Actual) : std::nullopt, WindowColours::ActualMark);
}

void OutputDiffView::Clear() {
    Show({}, {}, std::nullopt, std::nullopt);
}
