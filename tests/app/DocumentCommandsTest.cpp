/*
 * Tests DocumentCommands against FakeUi, which answers save questions, confirmations, changed-file
 * questions and file dialogs from queues, and records every question, notice and UI event.
 * Underneath is a real Workspace whose flowchart is read from and written to .alg files in a
 * temporary folder named after the process. Each flowchart is told apart by its first block's
 * Left, set through Edit and read through Marker. The fixture writes files with AlgFile and
 * removes the folder after each test. Derived fixtures add a second program instance sharing a
 * state folder, for watched and shared files, and a list of three tabs.
 */
#include "app/DocumentCommands.h"

#include "KeepSizes.h"
#include "PipeFeeder.h"
#include "app/DocumentFiles.h"
#include "core/OpenFileRegistry.h"
#include "core/ProgramInstance.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The window with scripted answers, and a real workspace whose flowchart is read from and
// written to real files; its first block's Left tells which one it is.
struct FakeUi : DocumentUi, RunGate {
    // No-op overrides, just enough for a Workspace to be built.
    struct : WorkspaceView {
        void ShowChosenZoom() override {}
        void ClearBlockProperties() override {}
    } View;
    KeepSizes Sizes;
    // Declared after View and Sizes, so it is built after them and can take them by reference.
    Workspace Work{View, Sizes};
    bool Running = false;
    // Each question pops the front answer. An empty queue fails the test and answers Anuluj,
    // Cancel, false or no file, so an unplanned dialog cancels the command.
    std::deque<SaveAnswer> Answers;
    std::deque<bool> Confirmations;
    std::deque<std::optional<std::string>> OpenAnswers, SaveAnswers;
    std::vector<std::string> Questions, Notices, Events, Used;

    // Asked only about a modified flowchart: an unexpected question fails the test.
    SaveAnswer AskToSave(const std::string&, const std::string& text) override {
        Questions.push_back(text);
        EXPECT_TRUE(Modified()) << "asked to save an unmodified flowchart";
        EXPECT_FALSE(Answers.empty()) << "unexpected question: " << text;
        // Anuluj on an empty queue, so an unexpected question cancels rather than saves.
        const SaveAnswer answer = Answers.empty() ? SaveAnswer::Anuluj : Answers.front();
        if (!Answers.empty()) {
            Answers.pop_front();
        }
        return answer;
    }
    void ShowNotice(const std::string& caption, const std::string& text) override {
        Notices.push_back(caption + ": " + text);
    }
    bool Confirm(const std::string& caption, const std::string& text) override {
        Questions.push_back(caption + ": " + text);
        EXPECT_FALSE(Confirmations.empty()) << "unexpected question: " << text;
        // An unscripted confirmation answers no.
        const bool yes = !Confirmations.empty() && Confirmations.front();
        if (!Confirmations.empty()) {
            Confirmations.pop_front();
        }
        return yes;
    }
    std::deque<ChangedFileAnswer> ChangedAnswers;
    ChangedFileAnswer AskSaveOverChanged(const std::string& name) override {
        Questions.push_back("changed: " + name);
        EXPECT_FALSE(ChangedAnswers.empty()) << "unexpected question about " << name;
        const ChangedFileAnswer answer =
            ChangedAnswers.empty() ? ChangedFileAnswer::Cancel : ChangedAnswers.front();
        if (!ChangedAnswers.empty()) {
            ChangedAnswers.pop_front();
        }
        return answer;
    }
    std::optional<std::string> AskFileToOpen() override { return Take(OpenAnswers); }
    std::optional<std::string> AskFileToSave() override { return Take(SaveAnswers); }
    void UpdateDocumentUi() override { Events.push_back("ui"); }
    void UpdateDocumentNames() override { Events.push_back("names"); }
    void HideRunAndCodeWindows() override { Events.push_back("hide"); }
    void FlowchartReplaced() override { Events.push_back("replaced"); }
    void FileUsed(const std::string& name) override { Used.push_back(name); }
    bool RunActive() const override { return Running; }
    void RunNoticeBlink() override { Events.push_back("blink"); }

    bool Modified() const { return Work.Document.Modified(); }
    // Block 1 is the first block; an empty chart reads as -1.
    int32_t Marker() const { return Work.Chart().Count() > 0 ? Work.Chart()[1].Left : -1; }
    // Inserts a block into an empty chart so there is a first block to mark, then moves it to the
    // marker column, keeping its Top. Modified is set outright, since the tests rely on it.
    void Edit(int32_t marker) {
        FlowchartDocument& document = Work.Document;
        if (document.Chart().Count() == 0) {
            document.Insert(TBlock{});
        }
        document.MoveTo(1, marker, document.Chart()[1].Top);
        document.SetModified(true);
    }

private:
    // An unplanned file dialog fails the test and answers as a cancelled dialog.
    static std::optional<std::string> Take(std::deque<std::optional<std::string>>& answers) {
        EXPECT_FALSE(answers.empty()) << "unexpected file dialog";
        if (answers.empty()) {
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class DocumentCommandsTest : public testing::Test {
protected:
    // The process id keeps separate test runs from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("trelindo-documents-" + std::to_string(getpid()));
    DocumentList list;
    FakeUi ui;
    // ui is passed twice, once as the window and once as the run gate.
    DocumentCommands commands{list, ui.Work, ui, ui};

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Writes a one-block chart whose Left is marker and answers the file's full path.
    std::string AlgFile(const std::string& name, int32_t marker) {
        Flowchart chart;
        chart.Append().Left = marker;
        const fs::path path = dir / name;
        EXPECT_EQ(WriteAlgFile(path, chart), AlgFileStatus::Ok);
        return path.string();
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(DocumentCommandsTest, NewOnAnEmptyListAsksNothing) {
    // An empty list asks nothing: a placeholder numbered 1 is added and made current, and the UI
    // is updated last.
    commands.New();
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{"Nowy algorytm1"});
    EXPECT_EQ(list.CurrentDocument, 1);
    EXPECT_TRUE(list.NewDone);
    EXPECT_TRUE(ui.Questions.empty());
    EXPECT_EQ(ui.Events.back(), "ui");
}

TEST_F(DocumentCommandsTest, NewTwiceUnchangedRenamesTheEntry) {
    commands.New();
    // The second New finds an unchanged placeholder and renames it, so the list still has one
    // entry, now numbered 2.
    commands.New();
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{"Nowy algorytm2"});
    EXPECT_EQ(list.CurrentDocument, 1);
    EXPECT_TRUE(ui.Questions.empty());
}

TEST_F(DocumentCommandsTest, NewAnsweredTakSavesAndAddsAnEntry) {
    commands.New();
    ui.Edit(5);
    // Tak leads to the Save As dialog, whose typed name gets the extension; the saved file keeps
    // its entry and a new, empty placeholder follows it.
    ui.Answers = {SaveAnswer::Tak};
    ui.SaveAnswers = {Path("first")};
    commands.New();
    EXPECT_EQ(list.DocumentFiles, (std::vector<std::string>{Path("first.alg"), "Nowy algorytm1"}));
    EXPECT_EQ(list.CurrentDocument, 2);
    EXPECT_EQ(ui.Work.Chart().Count(), 0);
    EXPECT_TRUE(fs::exists(dir / "first.alg"));
}

TEST_F(DocumentCommandsTest, SaveAsAppendsTheExtensionUnlessItIsThere) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"plan", "plan.alg"}, {"plan.ALG", "plan.ALG"}, {"plan.algo", "plan.algo"}};
    for (const auto& c : cases) {
        commands.New();
        ui.SaveAnswers = {Path(c.typed)};
        EXPECT_TRUE(commands.SaveAs());
        EXPECT_EQ(list.CurrentName(), Path(c.stored)) << c.typed;
        EXPECT_TRUE(fs::exists(dir / c.stored)) << c.typed;
    }
}

TEST_F(DocumentCommandsTest, SaveOfAPlaceholderOrRelativeNameAsksForAName) {
    commands.New();
    ui.SaveAnswers = {Path("named")};
    // A placeholder name cannot be saved to, so Save opens the dialog.
    EXPECT_TRUE(commands.Save());
    EXPECT_EQ(list.CurrentName(), Path("named.alg"));

    ui.Edit(3);
    // SaveAnswers is empty now, so a dialog here would fail the test.
    EXPECT_TRUE(commands.Save()) << "a full path is saved without asking";
    EXPECT_FALSE(ui.Modified());
}

TEST_F(DocumentCommandsTest, CloseAnsweredAnulujChangesNothing) {
    commands.New();
    ui.Edit(8);
    // Anuluj makes Close answer false and leaves the entry, the marker and the modified state.
    ui.Answers = {SaveAnswer::Anuluj};
    EXPECT_FALSE(commands.Close());
    EXPECT_EQ(list.DocumentCount(), 1);
    EXPECT_EQ(ui.Marker(), 8);
    EXPECT_TRUE(ui.Modified());
}

TEST_F(DocumentCommandsTest, ClosingTheOnlyEntryLeavesNoDocument) {
    commands.New();
    // Unchanged, so nothing is asked; the run and code windows are hidden last.
    EXPECT_TRUE(commands.Close());
    EXPECT_EQ(list.DocumentCount(), 0);
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(ui.Events.back(), "hide");
}

TEST_F(DocumentCommandsTest, ClosingMakesTheLastEntryCurrent) {
    commands.OpenDocumentFile(AlgFile("a.alg", 1));
    ui.Edit(11);
    ui.Answers = {SaveAnswer::Tak};
    // Opening b asks about a's changes; Tak writes marker 11 into a.alg.
    commands.OpenDocumentFile(AlgFile("b.alg", 2)); // saved first, so b gets an entry of its own
    commands.SwitchTo(1);                           // b unchanged: switching closes it
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{Path("a.alg")});
    // Switching back reloads a from the file, so marker 11 shows that the save reached the disk.
    EXPECT_EQ(ui.Marker(), 11);
}

TEST_F(DocumentCommandsTest, AnExampleStartsANewDocumentWithNothingToSave) {
    commands.OpenDocumentFile(AlgFile("a.alg", 1));
    ui.Edit(4);
    // The first question is answered Anuluj and the second Tak, one for each NewFrom.
    ui.Answers = {SaveAnswer::Anuluj, SaveAnswer::Tak};
    Flowchart example;
    example.Append().Left = 42;
    commands.NewFrom(example); // cancelled: a's changes stay
    EXPECT_EQ(ui.Marker(), 4);
    commands.NewFrom(example);
    EXPECT_EQ(list.DocumentFiles, (std::vector<std::string>{Path("a.alg"), "Nowy algorytm1"}));
    EXPECT_EQ(ui.Marker(), 42);
    // The example arrives unmodified, and the last event tells the window that the flowchart was
    // replaced.
    EXPECT_FALSE(ui.Modified());
    EXPECT_EQ(ui.Events.back(), "replaced");
}

TEST_F(DocumentCommandsTest, OpenOnAnUnchangedDocumentTakesOverItsEntry) {
    commands.New();
    ui.Events.clear();
    // Events is cleared so the check below sees only what the open did.
    commands.OpenDocumentFile(AlgFile("a.alg", 4));
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{Path("a.alg")});
    EXPECT_EQ(ui.Marker(), 4);
    EXPECT_FALSE(ui.Modified());
    // The last run's leftovers go, and the file heads the recent ones.
    EXPECT_NE(std::find(ui.Events.begin(), ui.Events.end(), "replaced"), ui.Events.end());
    EXPECT_EQ(ui.Used, std::vector<std::string>{Path("a.alg")});
}

TEST_F(DocumentCommandsTest, OpenAnsweredAnulujChangesNothing) {
    commands.New();
    ui.Edit(6);
    // Anuluj keeps the placeholder entry and its edited, modified flowchart.
    ui.Answers = {SaveAnswer::Anuluj};
    commands.OpenDocumentFile(AlgFile("a.alg", 4));
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{"Nowy algorytm1"});
    EXPECT_EQ(ui.Marker(), 6);
    EXPECT_TRUE(ui.Modified());
}

// The changed flowchart is saved before the file is opened, and may go into that very file.
TEST_F(DocumentCommandsTest, OpeningTheFileJustSavedShowsWhatWasSaved) {
    const struct {
        const char* what;
        bool fromPlaceholder;
    } cases[] = {{"the current file", false}, {"a placeholder saved as the file", true}};
    for (const auto& c : cases) {
        // Only the list is reset for each case; ui and commands carry over, and the second case's
        // New asks nothing because the first case ends unmodified.
        list = {};
        const std::string file = AlgFile("a.alg", 1);
        if (c.fromPlaceholder) {
            commands.New();
            ui.SaveAnswers = {file};
        } else {
            commands.OpenDocumentFile(file);
        }
        ui.Edit(12);
        ui.Answers = {SaveAnswer::Tak};
        // Tak writes 12 into the file first, so reading it back must show 12, not the 1 it was
        // created with.
        commands.OpenDocumentFile(file);
        EXPECT_EQ(ui.Marker(), 12) << c.what;
        EXPECT_FALSE(ui.Modified()) << c.what;
        EXPECT_EQ(list.CurrentName(), file) << c.what;
    }
}

// A pipe gives its content once, and opening it again waits for a writer: the flowchart is
// checked and shown from one reading. Here a second reading would get no algorithm.
TEST_F(DocumentCommandsTest, APipeIsOpenedFromOneReading) {
    const fs::path pipe = dir / "potok.alg";
    // A named pipe readable and writable only by its owner.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Flowchart sent;
    sent.Append().Left = 7;
    const std::vector<uint8_t> bytes = EncodeAlgBytes(sent);
    {
        // The feeder serves the algorithm on the first opening and text that is no algorithm on a
        // second, and it lasts only through the open.
        const PipeFeeder feeder(pipe, std::string(bytes.begin(), bytes.end()), "hello");
        commands.OpenDocumentFile(pipe.string());
    }
    EXPECT_TRUE(ui.Notices.empty()) << ui.Notices.back();
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{pipe.string()});
    EXPECT_EQ(ui.Marker(), 7);
    EXPECT_FALSE(ui.Modified());
}

TEST_F(DocumentCommandsTest, FilesThatAreNoAlgorithmsAreRefused) {
    commands.New();
    ui.Edit(6);
    std::ofstream(dir / "notes.txt") << "hello";
    std::ofstream(dir / "cut.alg", std::ios::binary)
        << std::string("\x3E\x6F\xB0\x39\x02\x00\x00\x00", 8);
    for (const char* name : {"notes.txt", "cut.alg"}) {
        commands.OpenDocumentFile(Path(name));
        EXPECT_EQ(ui.Notices.back(),
                  "Błąd pliku: Wybrany plik nie zawiera algorytmu.\rPlik nie został "
                  "utworzony za pomocą tego programu. ")
            << name;
    }
    // A missing file gets a different notice, which names the path.
    commands.OpenDocumentFile(Path("missing.alg"));
    EXPECT_EQ(ui.Notices.back(), "Błąd pliku: Nie można otworzyć pliku: " + Path("missing.alg"));
    // None of the three refusals touches the list or the edited flowchart.
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{"Nowy algorytm1"});
    EXPECT_EQ(ui.Marker(), 6);
}

// Tak followed by a cancelled Save as dialog must not go on and lose the flowchart.
TEST_F(DocumentCommandsTest, CancelledSaveStopsTheCommandThatAsked) {
    const struct {
        const char* command;
        std::function<void(DocumentCommands&)> run;
    } cases[] = {
        {"New", [](DocumentCommands& c) { c.New(); }},
        {"Close", [](DocumentCommands& c) { c.Close(); }},
        {"switching", [](DocumentCommands& c) { c.SwitchTo(1); }},
        {"quitting", [](DocumentCommands& c) { EXPECT_FALSE(c.CanCloseProgram()); }},
        {"Open", [this](DocumentCommands& c) { c.OpenDocumentFile(AlgFile("other.alg", 1)); }},
    };
    // Each case builds two entries: first.alg, saved, and a placeholder edited to 77. Tak is then
    // followed by a cancelled dialog, and everything must stay as it was.
    for (const auto& c : cases) {
        list = {};
        commands.OpenDocumentFile(AlgFile("first.alg", 1));
        ui.Edit(1);
        ui.Answers = {SaveAnswer::Tak};
        commands.New(); // first.alg is saved; the second entry is a placeholder that needs a name
        ASSERT_EQ(list.DocumentCount(), 2);
        ui.Edit(77);
        ui.Answers = {SaveAnswer::Tak};
        ui.SaveAnswers = {std::nullopt};
        c.run(commands);
        EXPECT_EQ(ui.Marker(), 77) << c.command;
        EXPECT_TRUE(ui.Modified()) << c.command;
        EXPECT_EQ(list.DocumentFiles,
                  (std::vector<std::string>{Path("first.alg"), "Nowy algorytm1"}))
            << c.command;
        EXPECT_EQ(list.CurrentDocument, 2) << c.command;
    }
}

TEST_F(DocumentCommandsTest, FailedSaveKeepsModifiedAndTellsWhichFile) {
    commands.New();
    ui.Edit(9);
    // The folders do not exist, so writing fails.
    const std::string unreachable = Path("no/such/folder/plan.alg");
    ui.SaveAnswers = {unreachable};
    EXPECT_FALSE(commands.SaveAs());
    // The notice names the file and the reason; the flowchart stays modified and keeps its
    // placeholder name.
    EXPECT_EQ(ui.Notices.back(), "Błąd zapisu: Nie można zapisać pliku: " + unreachable +
                                     "\rPowód: folder nie istnieje.");
    EXPECT_TRUE(ui.Modified());
    EXPECT_EQ(list.CurrentName(), "Nowy algorytm1");
}

TEST_F(DocumentCommandsTest, SavingOntoAReadOnlyFileAsksFirst) {
    commands.New();
    ui.Edit(9);
    const std::string locked = Path("locked.alg");
    ASSERT_EQ(WriteAlgFile(locked, Flowchart{}), AlgFileStatus::Ok);
    // Write permission is taken away, so saving first asks for confirmation.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    const auto blocksIn = [&locked] {
        Flowchart saved;
        EXPECT_EQ(ReadAlgFile(locked, saved), AlgFileStatus::Ok);
        return saved.Count();
    };
    ui.SaveAnswers = {locked};
    ui.Confirmations = {false};
    // Declined: the file keeps its empty chart and the flowchart stays modified.
    EXPECT_FALSE(commands.SaveAs());
    EXPECT_EQ(ui.Questions.back(), "Zapisz: Plik jest tylko do odczytu. Zapisać mimo to?");
    EXPECT_EQ(blocksIn(), 0);
    EXPECT_TRUE(ui.Modified());

    ui.SaveAnswers = {locked};
    ui.Confirmations = {true};
    // Confirmed: the one-block flowchart is written over the read-only file.
    EXPECT_TRUE(commands.SaveAs());
    EXPECT_EQ(blocksIn(), 1);
    EXPECT_FALSE(ui.Modified());
}

// Two running copies of the program share a state folder; this test's commands are the first.
class WatchedFilesTest : public DocumentCommandsTest {
protected:
    // Both instances register in one state folder, standing for two running copies; the commands
    // are wired only to here.
    std::unique_ptr<ProgramInstance> here = ProgramInstance::Register(dir / "stan");
    std::unique_ptr<ProgramInstance> there = ProgramInstance::Register(dir / "stan");
    OpenFileRegistry hereOpen{*here}, thereOpen{*there};
    DocumentFiles files{&hereOpen};

    void SetUp() override {
        DocumentCommandsTest::SetUp();
        // Run after the base SetUp, so the folder exists before the commands start watching.
        commands.WatchFiles(files);
    }
    int32_t MarkerIn(const std::string& file) {
        Flowchart saved;
        EXPECT_EQ(ReadAlgFile(file, saved), AlgFileStatus::Ok);
        // Reads the file straight from disk, so the checks see what was written there, not what is
        // shown.
        return saved.Count() > 0 ? saved[1].Left : -1;
    }
};

TEST_F(WatchedFilesTest, SavingOverAFileChangedOnDiskAsksFirst) {
    const std::string file = AlgFile("praca.alg", 1);
    commands.OpenDocumentFile(file);
    ui.Edit(5);
    // Unchanged on disk: saved without a question.
    EXPECT_TRUE(commands.Save());
    EXPECT_TRUE(ui.Questions.empty());
    ui.Edit(6);
    AlgFile("praca.alg", 9); // another program writes it meanwhile
    // Cancel leaves the other program's 9 in the file and the flowchart modified.
    ui.ChangedAnswers = {DocumentUi::ChangedFileAnswer::Cancel};
    EXPECT_FALSE(commands.Save());
    EXPECT_EQ(ui.Questions.back(), "changed: " + file);
    EXPECT_EQ(MarkerIn(file), 9);
    EXPECT_TRUE(ui.Modified());

    ui.ChangedAnswers = {DocumentUi::ChangedFileAnswer::SaveAs};
    ui.SaveAnswers = {Path("kopia.alg")};
    // SaveAs writes 6 into the copy, leaves the changed original alone, and moves the current
    // entry to the copy.
    EXPECT_TRUE(commands.Save());
    EXPECT_EQ(MarkerIn(Path("kopia.alg")), 6);
    EXPECT_EQ(MarkerIn(file), 9);
    EXPECT_EQ(list.CurrentName(), Path("kopia.alg"));

    // Replaced by another file, then saved over when the user says so.
    ui.Edit(7);
    // Removed and written anew, so the file on disk is another one by the time Save runs.
    fs::remove(Path("kopia.alg"));
    AlgFile("kopia.alg", 8);
    ui.ChangedAnswers = {DocumentUi::ChangedFileAnswer::SaveOver};
    EXPECT_TRUE(commands.Save());
    EXPECT_EQ(MarkerIn(Path("kopia.alg")), 7);
    EXPECT_FALSE(ui.Modified());
}

TEST_F(WatchedFilesTest, OpeningAFileOpenInAnotherWindowWarns) {
    const std::string file = AlgFile("wspolny.alg", 3);
    // The other instance marks the file as open.
    thereOpen.Opened(file);
    ui.Confirmations = {false};
    commands.OpenDocumentFile(file);
    EXPECT_EQ(ui.Questions.back(),
              "Otwórz: Ten plik jest otwarty w innym oknie programu.\rOtworzyć go mimo to?");
    // Declined, so nothing is opened.
    EXPECT_EQ(list.DocumentCount(), 0);

    ui.Confirmations = {true};
    commands.OpenDocumentFile(file);
    EXPECT_EQ(list.CurrentName(), file);
    // The other window sees it open here too, until it is closed here.
    EXPECT_TRUE(thereOpen.IsOpenElsewhere(file));
    commands.Close();
    EXPECT_FALSE(thereOpen.IsOpenElsewhere(file));

    thereOpen.Closed(file);
    const size_t asked = ui.Questions.size();
    // The other instance has closed it, so no warning is asked and the question count stays the
    // same.
    commands.OpenDocumentFile(file);
    EXPECT_EQ(ui.Questions.size(), asked);
    EXPECT_EQ(list.CurrentName(), file);
}

TEST_F(DocumentCommandsTest, AnEntryWhoseFileWentAwayLeavesTheList) {
    commands.OpenDocumentFile(AlgFile("a.alg", 1));
    ui.Edit(2);
    ui.Answers = {SaveAnswer::Tak};
    commands.OpenDocumentFile(AlgFile("b.alg", 3));
    // Removed while b is current, so switching back cannot read it.
    fs::remove(dir / "a.alg");

    commands.SwitchTo(1);
    EXPECT_EQ(ui.Notices.back(), "Błąd pliku: Nie można otworzyć pliku: " + Path("a.alg") +
                                     "\rPozycja została usunięta z listy.");
    // The failed entry is taken off the list with a notice, and the switch still closes b, leaving
    // nothing open.
    EXPECT_EQ(list.DocumentCount(), 0) << "b was unchanged, so switching closed it";
    EXPECT_FALSE(list.IsOpen());
}

TEST_F(DocumentCommandsTest, FileCommandsAreRefusedDuringARun) {
    commands.New();
    // With a run active, New, Close and quitting are each refused with a notice, three in all, and
    // the run notice blinks.
    ui.Running = true;
    commands.New();
    commands.Close();
    EXPECT_FALSE(commands.CanCloseProgram());
    EXPECT_EQ(ui.Notices.size(), 3u);
    EXPECT_EQ(ui.Notices.back(),
              "Analiza programu: Algorytm jest w trakcie wykonywania lub analizowania. "
              "Zakończ wykonywanie algorytmu, jeśli chcesz zakończyć program (Klawisz F2).");
    EXPECT_EQ(ui.Events.back(), "blink");
    // The placeholder from before the run stays the only entry.
    EXPECT_EQ(list.DocumentFiles, std::vector<std::string>{"Nowy algorytm1"});
}

// Tabs: the document left stays open, unless it has no file to come back to.
class DocumentTabsTest : public DocumentCommandsTest {
protected:
    std::string a, b, c;
    void SetUp() override {
        DocumentCommandsTest::SetUp();
        a = AlgFile("a.alg", 1);
        b = AlgFile("b.alg", 2);
        c = AlgFile("c.alg", 3);
        // The list is set directly, and SelectDocument(1) loads a as the current document.
        list.DocumentFiles = {a, b, c};
        commands.SelectDocument(1);
    }
};

TEST_F(DocumentTabsTest, SwitchingKeepsTheDocumentLeft) {
    // Unlike SwitchTo, the unchanged document left keeps its entry.
    commands.SwitchTab(3);
    EXPECT_EQ(list.DocumentFiles, (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(list.CurrentDocument, 3);
    EXPECT_EQ(ui.Marker(), 3);
}

TEST_F(DocumentTabsTest, ChangesAreSavedOrDroppedOrTheSwitchCancelled) {
    const struct {
        SaveAnswer answer;
        int32_t current;
        int32_t markerOfA; // in the file, read again
    } cases[] = {
        {SaveAnswer::Tak, 2, 9},
        {SaveAnswer::Nie, 2, 1},
        {SaveAnswer::Anuluj, 1, 1},
    };
    for (const auto& c : cases) {
        // Each case writes a.alg back to 1 and selects it again.
        AlgFile("a.alg", 1);
        commands.SelectDocument(1);
        ui.Edit(9);
        ui.Answers = {c.answer};
        commands.SwitchTab(2);
        EXPECT_EQ(list.DocumentCount(), 3);
        EXPECT_EQ(list.CurrentDocument, c.current);
        Flowchart saved;
        ASSERT_EQ(ReadAlgFile(dir / "a.alg", saved), AlgFileStatus::Ok);
        EXPECT_EQ(saved[1].Left, c.markerOfA);
        // Cleared so that the next case's SelectDocument does not ask about this one's change.
        ui.Work.Document.SetModified(false);
    }
}

TEST_F(DocumentTabsTest, AFlowchartNeverSavedLeavesWhenItsChangesAreDropped) {
    list.DocumentFiles = {a, "Nowy algorytm1", c};
    list.CurrentDocument = 2;
    ui.Edit(5);
    // A placeholder has no file to come back to, so dropping its changes removes its entry, and c,
    // which follows it, becomes current at index 2.
    ui.Answers = {SaveAnswer::Nie};
    commands.SwitchTab(3);
    EXPECT_EQ(list.DocumentFiles, (std::vector<std::string>{a, c}));
    EXPECT_EQ(list.CurrentDocument, 2);
    EXPECT_EQ(ui.Marker(), 3);
}

TEST_F(DocumentTabsTest, ClosingAnotherTabAsksNothingAndKeepsTheCurrentOne) {
    commands.SelectDocument(3);
    ui.Edit(7);
    // Closing an entry that is not current asks nothing about the current document's changes; the
    // current index moves from 3 to 2 as the entries before it shrink.
    commands.CloseEntry(1);
    EXPECT_EQ(list.DocumentFiles, (std::vector<std::string>{b, c}));
    EXPECT_EQ(list.CurrentDocument, 2);
    EXPECT_EQ(ui.Marker(), 7);
    EXPECT_TRUE(ui.Questions.empty());
}

TEST_F(DocumentTabsTest, MovingATabKeepsTheCurrentDocumentCurrent) {
    const struct {
        int32_t current, from, to;
        std::vector<std::string> order;
        int32_t currentAfter;
    } cases[] = {
        {2, 1, 3, {b, c, a}, 1}, {2, 2, 1, {b, a, c}, 1}, {2, 3, 1, {c, a, b}, 3},
        {1, 1, 3, {b, c, a}, 3}, {3, 1, 2, {b, a, c}, 3}, {2, 3, 2, {a, c, b}, 3},
    };
    for (const auto& c : cases) {
        list.DocumentFiles = {a, b, this->c};
        list.CurrentDocument = c.current;
        commands.MoveEntry(c.from, c.to);
        EXPECT_EQ(list.DocumentFiles, c.order) << c.from << "->" << c.to;
        EXPECT_EQ(list.CurrentDocument, c.currentAfter) << c.from << "->" << c.to;
    }
}

} // namespace
