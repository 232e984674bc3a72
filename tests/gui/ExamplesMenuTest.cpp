// "Plik" → "Przykłady" and the catalogue of the examples and exercises built into the program.
#include "app/Examples.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "core/AlgFile.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>
#include <algorithm>

// A QtTest fixture whose private slots each run as one test case, in the order declared;
// initTestCase runs once before all of them.
class ExamplesMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Runs once, before any test, on the application object that QTEST_MAIN created.
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // "Plik" → "Przykłady" holds a submenu a topic in teaching order, each example under its
    // title; one opens as a new flowchart with the example's blocks and nothing to save.
    void ExamplesMenuOpensACopyByTopic() {
        // No file is passed, so the window starts with no document; this is why the count is 0
        // after the close at the end.
        const auto main = CreateWindows({});
        main->show();
        QStringList topics;
        for (const QAction* topic : main->Menu().Przyklady1->actions()) {
            topics << topic->text();
        }
        // The empty string is a separator between the topics and the exercises, and "&" marks each
        // item's keyboard mnemonic.
        QCOMPARE(topics, (QStringList{"&1 Sekwencje", "&2 Decyzje", "&3 Pętle", "&4 Tablice",
                                      "&5 Tablice wielowymiarowe", "", "&Zadania"}));
        // Index 2 is "&3 Pętle" in the list just compared, so this submenu holds the loop
        // examples.
        QMenu* loops = main->Menu().Przyklady1->actions().at(2)->menu();
        // Items are found by object name, which matches the example file's base name read from
        // disk below.
        auto* gcd = loops->findChild<QAction*>(QStringLiteral("12-nwd-reszta"));
        QVERIFY(gcd);
        QCOMPARE(gcd->text(), QStringLiteral("NWD: algorytm Euklidesa z resztą"));

        gcd->trigger();
        // The title shows an unnamed new document, not the example file's name.
        QCOMPARE(main->windowTitle(), QStringLiteral("Trelindo - Nowy algorytm1"));
        // Unmodified, so the close at the end raises no question and the document just goes.
        QVERIFY(!main->Work().Document.Modified());
        Flowchart example;
        // The same example is read straight from the examples folder, as the reference the opened
        // chart must match.
        QCOMPARE(
            ReadAlgFile(
                (QStringLiteral(TRELINDO_EXAMPLES) + "/3-petle/12-nwd-reszta.alg").toStdString(),
                example),
            AlgFileStatus::Ok);
        const Flowchart& opened = main->Work().Chart();
        QCOMPARE(opened.Count(), example.Count());
        // Blocks are numbered from 1 to Count, so the loop bound is inclusive.
        for (int32_t i = 1; i <= example.Count(); ++i) {
            QCOMPARE(opened[i].TextBytes(), example[i].TextBytes());
            QCOMPARE(opened[i].Next, example[i].Next);
            QCOMPARE(opened[i].NextAlt, example[i].NextAlt);
        }
        main->Item(Command::Close)->trigger();
        QCOMPARE(main->Documents().DocumentCount(), 0);
    }

    // The exercises come by topic too, for the exercise window to offer.
    void ExercisesAreListedByTopic() {
        // Returns the topics by value, each with a Title and the resource paths of its exercises.
        const std::vector<Examples::Topic> topics = Examples::ExerciseTopics();
        QVERIFY(!topics.empty());
        // The topic is matched by its bare title, without the "&3 " prefix that the menu item
        // carries.
        const auto loops = std::find_if(topics.begin(), topics.end(), [](const auto& topic) {
            return topic.Title == QStringLiteral("Pętle");
        });
        QVERIFY(loops != topics.end());
        const QString sum = QStringLiteral(":/examples/zadania/3-petle/suma.zadanie.toml");
        QVERIFY(loops->Names.contains(sum));
        QCOMPARE(Examples::ExerciseTitle(sum), QStringLiteral("Suma liczb od 1 do n"));
        // Each listed name is checked for "rozwiazania"; QVERIFY2 prints the offending name if the
        // check fails.
        for (const Examples::Topic& topic : topics) {
            for (const QString& name : topic.Names) {
                QVERIFY2(!name.contains(QStringLiteral("rozwiazania")), qPrintable(name));
            }
        }
    }
};

// QTEST_MAIN supplies main() and runs every slot, and the .moc include provides the meta-object
// code that a Q_OBJECT class declared in a .cpp needs.
QTEST_MAIN(ExamplesMenuTest)
#include "ExamplesMenuTest.moc"
