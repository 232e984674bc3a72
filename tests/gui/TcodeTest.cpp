#include "windows/Tcode.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

// The source-code window: the chosen language, the code following the edits once they settle,
// and the copy button.
class TcodeTest : public QObject {
    Q_OBJECT

    QWidget Main;
    Tcode* Code = nullptr;
    int Generated = 0;
    std::string Version = "1";

private slots:
    void init() {
        Code = new Tcode(&Main);
        Generated = 0;
        Version = "1";
        Code->SetSource([this](CodeLanguage language) {
            ++Generated;
            return std::string(LanguageWord(language)) + " " + Version + "\n";
        });
    }
    void cleanup() { delete Code; }

    void ShownWindowWritesTheChosenLanguage() {
        QCOMPARE(Generated, 0); // hidden: nothing is written
        Code->show();
        QCOMPARE(Code->Code(), QStringLiteral("python 1"));
        Code->findChild<QComboBox*>(QStringLiteral("LanguageBox"))->setCurrentIndex(2);
        QCOMPARE(Code->Language(), CodeLanguage::Pascal);
        QCOMPARE(Code->Code(), QStringLiteral("pascal 1"));
        Code->SetLanguage(CodeLanguage::Cpp);
        QCOMPARE(Code->Code(), QStringLiteral("cpp 1"));
        auto* text = Code->findChild<QTextEdit*>(QStringLiteral("RxRichEdit1"));
        QVERIFY(text->isReadOnly());
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void EditsAreFollowedOnceTheySettle() {
        Code->show();
        const int before = Generated;
        Version = "2";
        for (int edit = 0; edit < 5; ++edit) {
            Code->FlowchartChanged();
        }
        QCOMPARE(Code->Code(), QStringLiteral("python 1"));
        QTRY_COMPARE(Code->Code(), QStringLiteral("python 2"));
        QCOMPARE(Generated, before + 1);
    }

    void CopyPutsTheCodeOnTheClipboard() {
        Code->show();
        QApplication::clipboard()->clear();
        QTest::mouseClick(Code->findChild<QPushButton*>(QStringLiteral("CopyButton")),
                          Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("python 1"));
    }
};

QTEST_MAIN(TcodeTest)
#include "TcodeTest.moc"
