/*
 * Checks the dialogs shown by MessageDialogs, using WhenDialogOpens to run a handler once the next
 * modal dialog appears. The handler reads the dialog and answers it while the blocking call waits,
 * and the test then compares what the handler saw and what the call returned. Captions, button
 * texts, widths and SaveAnswer values are all checked this way.
 */
#include "windows/MessageDialogs.h"

#include "DialogDriver.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class MessageDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // A key sent before a dialog takes the keyboard is lost; the driver tries again.
    void TheDialogDriverTriesALostKeyAgain() {
        // The first call sends nothing, standing in for a lost key. Only a second call closes the
        // box, so tries reaching 2 shows the driver ran the handler again.
        int tries = 0;
        WhenDialogOpens([&tries](QWidget* dialog) {
            if (++tries > 1) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        QMessageBox box(QMessageBox::Information, QStringLiteral("Próba"), QStringLiteral("?"));
        box.exec();
        QCOMPARE(tries, 2);
    }

    // A short text makes a narrow box, whose caption the window manager shortens ("Wyst… błąd").
    // The widths are those from which openbox showed the caption whole at 1024 x 768.
    void ShortTextsLeaveRoomForTheCaption_data() {
        QTest::addColumn<bool>("runError");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("wholeFrom");
        QTest::newRow("run error") << true << QStringLiteral("Wystąpił błąd") << 195;
        QTest::newRow("notice") << false << QStringLiteral("Analiza programu") << 221;
    }
    void ShortTextsLeaveRoomForTheCaption() {
        QFETCH(bool, runError);
        QFETCH(QString, caption);
        QFETCH(int, wholeFrom);
        // The width is read when the dialog shows, before Escape closes it.
        int width = 0;
        WhenDialogOpens([&width](QWidget* dialog) {
            width = dialog->width();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        if (runError) {
            MessageDialogs::ShowRunError(QStringLiteral("Dzielenie przez zero."));
        } else {
            MessageDialogs::ShowNotice(caption, QStringLiteral("Nie teraz."));
        }
        QVERIFY2(width >= wholeFrom, qPrintable(QString::number(width)));
    }

    void UnchangedDocumentIsNotAsked() {
        // A dialog would wait for an answer that never comes; the call must return at once.
        QCOMPARE(MessageDialogs::AskToSave(false, "Informacja", "Czy zapisać?"), SaveAnswer::Nie);
        // No modal dialog is left waiting.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void AskShowsPolishButtonsWithTakAsDefault() {
        QStringList captions;
        QString title, text;
        // A QCOMPARE failing inside the handler ends only the handler; the outer compares still
        // catch missing data.
        WhenDialogOpens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            for (QAbstractButton* button : box->buttons()) {
                captions << button->text();
            }
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Tak"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        const SaveAnswer answer = MessageDialogs::AskToSave(
            true, "Informacja",
            "Jeśli nie zapiszesz algorytmu zostanie on usunięty.\rCzy zapisać algorytm do pliku?");
        QCOMPARE(answer, SaveAnswer::Tak);
        // Sorted so the comparison does not depend on the order buttons() returns.
        captions.sort();
        QCOMPARE(captions, (QStringList{"&Anuluj", "&Nie", "&Tak"}));
        QCOMPARE(title, QStringLiteral("Informacja"));
        // The '\r' passed to AskToSave shows as '\n' in the box.
        QCOMPARE(text, QStringLiteral("Jeśli nie zapiszesz algorytmu zostanie on usunięty.\nCzy "
                                      "zapisać algorytm do pliku?"));
    }

    void AskAnswers_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<SaveAnswer>("expected");
        // The codes are: 0 for Escape, 1 for closing the window, 2 for clicking "&Nie", and
        // anything else for the Alt+N mnemonic. Escape and closing both count as Anuluj.
        QTest::newRow("Escape") << 0 << SaveAnswer::Anuluj;
        QTest::newRow("close box") << 1 << SaveAnswer::Anuluj;
        QTest::newRow("Nie clicked") << 2 << SaveAnswer::Nie;
        QTest::newRow("Alt+N") << 3 << SaveAnswer::Nie;
    }

    void AskAnswers() {
        QFETCH(int, how);
        QFETCH(SaveAnswer, expected);
        WhenDialogOpens([how](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            switch (how) {
            case 0:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case 1:
                box->close();
                break;
            case 2:
                // Matches the caption with its ampersand, as button texts keep it.
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == "&Nie") {
                        button->click();
                    }
                }
                break;
            default:
                QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
            }
        });
        QCOMPARE(MessageDialogs::AskToSave(true, "Informacja", "?"), expected);
    }

    void NoticeHasOneOkButton() {
        QStringList captions;
        QString title;
        WhenDialogOpens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            for (QAbstractButton* button : box->buttons()) {
                captions << button->text();
            }
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        MessageDialogs::ShowNotice(
            "Błąd pliku", "Wybrany plik nie zawiera algorytmu.\rPlik nie został utworzony za "
                          "pomocą tego programu. ");
        // A notice offers only "&Ok".
        QCOMPARE(captions, QStringList{"&Ok"});
        QCOMPARE(title, QStringLiteral("Błąd pliku"));
    }
};

QTEST_MAIN(MessageDialogsTest)
#include "MessageDialogsTest.moc"
