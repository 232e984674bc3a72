#include "windows/Tcode.h"

#include <QStatusBar>
#include <QTextEdit>

Tcode::Tcode(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("code"), QStringLiteral("Kod źródłowy"), {348, 240}),
      RxRichEdit1(new QTextEdit(this)), StatusBar1(new QStatusBar(this)) {
    RxRichEdit1->setObjectName(QStringLiteral("RxRichEdit1"));
    RxRichEdit1->setGeometry(8, 24, 329, 193);
    RxRichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RxRichEdit1->setReadOnly(true);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, height() - 19, width(), 19);
}
