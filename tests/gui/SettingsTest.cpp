#include "app/PersistedSettings.h"
#include "app/RecentFilesMenu.h"
#include "app/Startup.h"
#include "app/Tmain.h"
#include "windows/Tcode.h"
#include "windows/Trun.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// Settings kept between starts, the recent files and the return to the defaults.
class SettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString File() const { return Dir.filePath(QStringLiteral("trelindo.conf")); }

private slots:
    void initTestCase() {
        ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    void cleanup() { QFile::remove(File()); }

    void WrittenSettingsComeBack() {
        SavedSettings changed;
        changed.Opts.InitialValue = -7;
        changed.Opts.DynamicArrays = false;
        changed.Opts.HighlightBlocks = false;
        changed.Opts.ShowNodes = false;
        changed.StepDelay = 55;
        changed.GridStep = 20;
        changed.ZoomPercent = 50;
        changed.Run = WindowPlace{QPoint(300, 40), true};
        changed.Code = WindowPlace{QPoint(-20, 70), false};
        changed.CodeChoice = CodeLanguage::Pascal;
        PersistedSettings(File()).Save(changed);
        QVERIFY(PersistedSettings(File()).Load() == changed);
        QVERIFY(PersistedSettings(Dir.filePath(QStringLiteral("none.conf"))).Load() ==
                SavedSettings{});
    }

    void DamagedValuesGiveTheirDefaults() {
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[options]\ninitialValue=99999999999\ndynamicArrays=maybe\n"
            "highlightBlocks=false\n[run]\nstepDelay=-3\n[view]\ngridStep=11\nzoom=50\n"
            "[analysisWindow]\nx=12\ny=abc\n[code]\nlanguage=cobol\n\x01\x02 garbage line\n");
        file.close();
        const SavedSettings loaded = PersistedSettings(File()).Load();
        const SavedSettings defaults;
        QCOMPARE(loaded.Opts.InitialValue, defaults.Opts.InitialValue);
        QCOMPARE(loaded.Opts.DynamicArrays, defaults.Opts.DynamicArrays);
        QCOMPARE(loaded.Opts.HighlightBlocks, false); // a good value beside bad ones stays
        QCOMPARE(loaded.StepDelay, defaults.StepDelay);
        QCOMPARE(loaded.GridStep, defaults.GridStep);
        QCOMPARE(loaded.ZoomPercent, 50);
        QVERIFY(!loaded.Run);
        QCOMPARE(loaded.CodeChoice, defaults.CodeChoice);
    }

    void RecentListIsKept() {
        PersistedSettings settings(File());
        settings.SaveRecent({"/a.alg", "/b.alg"});
        QCOMPARE(PersistedSettings(File()).LoadRecent(),
                 (std::vector<std::string>{"/a.alg", "/b.alg"}));
    }

    // The window with the settings of the user's own folder, which the test run empties.
    void OpenedFilesAreListedNewestFirstAndMissingOnesCannotBeChosen() {
        QTemporaryDir files;
        const QString first = files.filePath(QStringLiteral("pierwszy.alg"));
        const QString second = files.filePath(QStringLiteral("drugi.alg"));
        QVERIFY(QFile::copy(QStringLiteral(TRELINDO_EXAMPLES "/suma.alg"), first));
        QVERIFY(QFile::copy(QStringLiteral(TRELINDO_EXAMPLES "/suma.alg"), second));
        auto main = CreateWindows({first});
        main->Commands().OpenDocumentFile(second.toStdString());
        QCOMPARE(main->RecentMenu().Files().Paths(),
                 (std::vector<std::string>{second.toStdString(), first.toStdString()}));
        QFile::remove(first);
        QMenu* menu = main->Menu().Ostatnio1;
        emit menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        QVERIFY(items.size() >= 4);
        QVERIFY(items[0]->text().endsWith(second));
        QVERIFY(items[0]->isEnabled());
        QVERIFY2(!items[1]->isEnabled(), "the file is gone");
        items.last()->trigger(); // "Wyczyść listę"
        QVERIFY(main->RecentMenu().Files().Paths().empty());
    }

    // The code window is made when first opened; a session that never opened it keeps what the
    // last one remembered, and the window made later starts from it.
    void UnopenedCodeWindowKeepsItsPlaceAndLanguage() {
        SavedSettings remembered;
        remembered.Code = WindowPlace{QPoint(40, 50), false};
        remembered.CodeChoice = CodeLanguage::Pascal;
        PersistedSettings().Save(remembered);
        QVERIFY(CreateWindows({})->close());
        const SavedSettings kept = PersistedSettings().Load();
        QVERIFY(kept.Code == remembered.Code);
        QCOMPARE(kept.CodeChoice, CodeLanguage::Pascal);

        const auto main = CreateWindows({});
        main->Menu().Okna->SetEnabled(true);
        main->Menu().Kodrdowy1->trigger();
        QVERIFY(main->Code()->isVisible());
        QCOMPARE(main->Code()->Language(), CodeLanguage::Pascal);
        QCOMPARE(main->Code()->frameGeometry().topLeft(), QPoint(40, 50));
        QVERIFY(main->close());
        QVERIFY(PersistedSettings().Load().Code == (WindowPlace{QPoint(40, 50), true}));
    }

    void DefaultsComeBackAtTheUsersWish() {
        auto main = CreateWindows({});
        main->Menu().Wy1->trigger();
        main->Menu().Dopasowujdynamicznietablice1->trigger();
        main->Run()->SetStepDelay(70);
        main->Toolbar().RxPopupMenu2->actions().last()->trigger(); // "20"
        QCOMPARE(main->Document().View.GridStep, 20);
        main->Menu().Domyslne1->trigger();
        QVERIFY(main->Choices().Current() == Options{});
        QVERIFY(main->Menu().Wy1->isChecked());
        QVERIFY(main->Menu().Dopasowujdynamicznietablice1->isChecked());
        QCOMPARE(main->Run()->StepDelay(), 20);
        QCOMPARE(main->Document().View.GridStep, 1);
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
