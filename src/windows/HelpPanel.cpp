/*
 * Builds a yellow framed help panel: a read-only rich-text browser on a white page with a small
 * margin, and a fixed-height bar below it with print and close buttons. The buttons, and Enter or
 * Return, only emit signals; closing and printing are left to whatever is connected to them.
 * LoadDocument reads HTML from the resource :/OPIS each time it is called, and clears the view
 * when that resource cannot be opened.
 */
#include "windows/HelpPanel.h"

#include "windows/WindowColours.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Makes a plain child widget filled with one colour. autoFillBackground is needed, or the
// palette's Window colour would not be painted.
QWidget* Strip(QWidget* parent, const char* name, QColor colour) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QLatin1String(name));
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, colour);
    strip->setPalette(palette);
    return strip;
}

} // namespace

HelpPanel::HelpPanel(QWidget* parent)
    : QFrame(parent), RxRichEdit1(new QTextBrowser),
      BitBtn1(new QPushButton(QStringLiteral("Zamknij"))),
      BitBtn2(new QPushButton(QStringLiteral("Drukuj"))) {
    setObjectName(QStringLiteral("help"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, WindowColours::HelpStrip);
    yellow.setColor(QPalette::WindowText, WindowColours::HelpStripText);
    setPalette(yellow);

    RxRichEdit1->setObjectName(QStringLiteral("RxRichEdit1"));
    RxRichEdit1->setFrameStyle(QFrame::NoFrame);
    RxRichEdit1->setReadOnly(true);
    // Clicking a link does not navigate the browser away from the help document.
    RxRichEdit1->setOpenLinks(false);

    // White margins around the text, a strip above them and the button bar below.
    QWidget* page = Strip(this, "Panel7", palette().color(QPalette::Base));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(5, 5, 5, 5);
    pageLayout->addWidget(RxRichEdit1);

    QWidget* bar = Strip(this, "Panel3", WindowColours::HelpStrip);
    bar->setFixedHeight(37);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 6, 8, 6);
    barLayout->addStretch();
    // Drukuj is added before Zamknij, so the close button sits rightmost, after the stretch.
    for (QPushButton* button : {BitBtn2, BitBtn1}) {
        button->setFixedSize(75, 25);
        barLayout->addWidget(button);
    }
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 10, 2, 0);
    layout->setSpacing(0);
    layout->addWidget(page, 1);
    layout->addWidget(bar);

    connect(BitBtn1, &QPushButton::clicked, this, &HelpPanel::CloseRequested);
    connect(BitBtn2, &QPushButton::clicked, this, &HelpPanel::PrintRequested);
    // Enter closes the help, as the default button of a dialog would.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The shortcut fires only while the focus is in the panel or one of its children, so Enter
        // elsewhere in the main window is left alone.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &HelpPanel::CloseRequested);
    }
}

bool HelpPanel::LoadDocument() {
    QFile file(QStringLiteral(":/OPIS"));
    if (!file.open(QIODevice::ReadOnly)) {
        RxRichEdit1->clear();
        return false;
    }
    // The resource's bytes are decoded as UTF-8 before being handed to the browser as HTML.
    RxRichEdit1->setHtml(QString::fromUtf8(file.readAll()));
    return true;
}
