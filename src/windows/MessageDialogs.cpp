/*
 * Builds and runs the program's modal message boxes: each public call creates a QMessageBox, adds
 * its own buttons and its default and escape choices, then hands it to Prepare. Prepare sets the
 * caption and plain text, supplies an icon when none was set, widens the box for its caption and
 * centres it on the primary screen. The answer comes from comparing the clicked button with the
 * pointers kept when the buttons were added.
 */
#include "windows/MessageDialogs.h"

#include "windows/CaptionFit.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace MessageDialogs {
namespace {

// adjustSize comes first so that the frame measured is the final size; with no primary screen the
// box stays where Qt puts it.
void CentreOnScreen(QMessageBox& box) {
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = box.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
}

// A message box sizes itself to its text; a short text would leave its caption shortened. The
// box builds its layout anew with its icon, so this comes after it.
void MakeRoomForCaption(QMessageBox& box, const QString& caption) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // A zero-height fixed spacer in a new bottom row spanning every column sets a least width
        // without adding height.
        grid->addItem(new QSpacerItem(CaptionFitWidth(caption), 0, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void Prepare(QMessageBox& box, const QString& caption, const QString& text) {
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(ToDisplayLines(text));
    // A box that set its own icon keeps it; the others show the application's icon at 32 x 32, or
    // the Information icon when the application has none.
    if (box.icon() == QMessageBox::NoIcon) {
        const QIcon icon = QApplication::windowIcon();
        if (!icon.isNull()) {
            box.setIconPixmap(icon.pixmap(32, 32));
        } else {
            box.setIcon(QMessageBox::Information);
        }
    }
    MakeRoomForCaption(box, caption);
    CentreOnScreen(box);
}

struct TakNie {
    QPushButton* Tak;
    QPushButton* Nie;
};

// Every question of the program is answered "Tak" or "Nie", in this order.
TakNie AddTakNie(QMessageBox& box) {
    return {box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole),
            box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole)};
}

} // namespace

// CR LF is replaced before a lone CR, else each CR LF would become two breaks: "a\r\nb\rc" becomes
// "a\nb\nc".
QString ToDisplayLines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

SaveAnswer AskToSave(bool modified, const QString& caption, const QString& text) {
    if (!modified) {
        return SaveAnswer::Nie;
    }
    QMessageBox box;
    box.setObjectName(QStringLiteral("AskToSave"));
    const auto [tak, nie] = AddTakNie(box);
    QPushButton* anuluj = box.addButton(QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(tak);
    box.setEscapeButton(anuluj);
    Prepare(box, caption, text);
    box.exec();
    if (box.clickedButton() == tak) {
        return SaveAnswer::Tak;
    }
    if (box.clickedButton() == nie) {
        return SaveAnswer::Nie;
    }
    // Anuluj, and Escape, which presses it, both end here, as neither is tak nor nie.
    return SaveAnswer::Anuluj;
}

void ShowNotice(const QString& caption, const QString& text) {
    QMessageBox box;
    box.setObjectName(QStringLiteral("ShowNotice"));
    QPushButton* ok = box.addButton(QStringLiteral("&Ok"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    Prepare(box, caption, text);
    box.exec();
}

bool Confirm(const QString& caption, const QString& text) {
    QMessageBox box;
    box.setObjectName(QStringLiteral("Confirm"));
    box.setIcon(QMessageBox::Question);
    const auto [tak, nie] = AddTakNie(box);
    // With Nie as both the default and the escape button, neither Enter nor Escape alone ever
    // confirms.
    box.setDefaultButton(nie);
    box.setEscapeButton(nie);
    Prepare(box, caption, text);
    box.exec();
    return box.clickedButton() == tak;
}

void ShowRunError(const QString& text) {
    QMessageBox dlg;
    dlg.setObjectName(QStringLiteral("dlg"));
    dlg.setIcon(QMessageBox::Warning);
    QPushButton* end = dlg.addButton(QStringLiteral("&Zakończ"), QMessageBox::AcceptRole);
    dlg.setDefaultButton(end);
    dlg.setEscapeButton(end);
    Prepare(dlg, QStringLiteral("Wystąpił błąd"), text);
    dlg.exec();
}

} // namespace MessageDialogs
