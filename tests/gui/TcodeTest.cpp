/*
 * Tests the source-code window against a stub source. Each test gets a fresh Tcode from init. Its
 * source lambda counts calls in Generated and returns the language word, a space, the current
 * Version and a newline. Tests show the window before reading Code(), because nothing is generated
 * while it is hidden. Raising Version afterwards shows whether the text shown was generated again.
 * The save test registers its file-dialog answer with WhenDialogOpens before clicking the button,
 * so the answer is ready when the dialog opens.
 */
#include "windows/Tcode.h"

#include "DialogDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

// The source-code window: the chosen language, the code following the edits once they settle,
// and the copy and save buttons.
class TcodeTest : public QObject {
    Q_OBJECT

    QWidget Main;
    // Parented to Main, deleted in cleanup and created again in init, so no test sees another's
    // language or text.
    Tcode* Code = nullptr;
    // Number of times the source was asked for code; tests compare it before and after to count
    // regenerations.
    int Generated = 0;
    // Read by the lambda each time it runs, not when the lambda is made, so a change shows only in
    // text generated afterwards.
    std::string Version = "1";

private slots:
    void init() {
        Code = new Tcode(&Main);
        Generated = 0;
        Version = "1";
        // The lambda captures this, so it sees the current Generated and Version of the running
        // test.
        Code->SetSource([this](CodeLanguage language) {
            ++Generated;
            return std::string(LanguageWord(language)) + " " + Version + "\n";
        });
    }
    void cleanup() { delete Code; }

    void ShownWindowWritesTheChosenLanguage() {
        QCOMPARE(Generated, 0); // hidden: nothing is written
        Code->show();
        // Python is the language at start; the text is compared without the newline the source
        // puts at its end.
        QCOMPARE(Code->Code(), QStringLiteral("python 1"));
        // Index 2 of the combo box is Pascal, as the next check confirms; choosing it regenerates
        // at once.
        Code->findChild<QComboBox*>(QStringLiteral("LanguageBox"))->setCurrentIndex(2);
        QCOMPARE(Code->Language(), CodeLanguage::Pascal);
        QCOMPARE(Code->Code(), QStringLiteral("pascal 1"));
        Code->SetLanguage(CodeLanguage::Cpp);
        QCOMPARE(Code->Code(), QStringLiteral("cpp 1"));
        auto* text = Code->findChild<QTextEdit*>(QStringLiteral("RxRichEdit1"));
        QVERIFY(text->isReadOnly());
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    // Five changes in a row must give a single regeneration once they settle, and none before
    // that.
    void EditsAreFollowedOnceTheySettle() {
        Code->show();
        const int before = Generated;
        Version = "2";
        for (int edit = 0; edit < 5; ++edit) {
            Code->FlowchartChanged();
        }
        // Straight after the edits the old text is still shown, because following the edits is
        // delayed.
        QCOMPARE(Code->Code(), QStringLiteral("python 1"));
        // QTRY_COMPARE keeps handling events until the delayed regeneration has put in the version
        // 2 text.
        QTRY_COMPARE(Code->Code(), QStringLiteral("python 2"));
        // Exactly one call for all five edits: they were merged into one regeneration.
        QCOMPARE(Generated, before + 1);
    }

    void CopyPutsTheCodeOnTheClipboard() {
        Code->show();
        QApplication::clipboard()->clear();
        QTest::mouseClick(Code->findChild<QPushButton*>(QStringLiteral("CopyButton")),
                          Qt::LeftButton);
        // The clipboard gets the same text Code() returns, without the trailing newline.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("python 1"));
    }

    // Rows: a bare name gets the extension of the chosen language; a name that already has that
    // extension is not given it twice; any other extension is kept as typed.
    void SaveAsAddsTheLanguagesExtension_data() {
        QTest::addColumn<CodeLanguage>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        const auto row = [](const char* name, CodeLanguage language, const char* typed,
                            const char* saved) {
            QTest::newRow(name) << language << QString(typed) << QString(saved);
        };
        row("Python", CodeLanguage::Python, "program", "program.py");
        row("C++", CodeLanguage::Cpp, "program", "program.cpp");
        row("Pascal", CodeLanguage::Pascal, "program", "program.pas");
        row("its own extension", CodeLanguage::Cpp, "program.cpp", "program.cpp");
        row("another extension stays", CodeLanguage::Python, "program.txt", "program.txt");
    }
    void SaveAsAddsTheLanguagesExtension() {
        QFETCH(CodeLanguage, language);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // A new empty folder for each row, so the listing afterwards holds only the file this row
        // saved.
        QTemporaryDir folder;
        Code->show();
        Code->SetLanguage(language);
        const QString path = folder.filePath(typed);
        // Finds the dialog's file-name field by object name, types the full path and accepts with
        // Return.
        WhenDialogOpens([path](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(Code->findChild<QPushButton*>(QStringLiteral("SaveButton")),
                          Qt::LeftButton);
        // Exactly one file was written, under the expected name.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
        QFile file(folder.filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds the whole generated text, newline included, read back as UTF-8.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 QString::fromLatin1(LanguageWord(language)) + QStringLiteral(" 1\n"));
    }
};

QTEST_MAIN(TcodeTest)
#include "TcodeTest.moc"
