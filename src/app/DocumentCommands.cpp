/*
 * Carries out New, Open, Save, Save As, Close and document switching over a 1-based DocumentList,
 * keeping CurrentDocument, the Workspace's flowchart and its modified flag in step. Every question
 * goes through DocumentUi, and every refusal during a run goes through RunGate. When DocumentFiles
 * is attached, each name that enters or leaves the list, and each read or write, is reported to
 * it. New sets List.NewDone so that its callers can tell whether it went through, and LastSaved
 * lets OpenDocumentFile notice when the save made inside New wrote the very file being opened.
 */
#include "app/DocumentCommands.h"

#include "app/DocumentFiles.h"
#include "core/AlgFile.h"
#include "core/FileSaving.h"
#include "core/Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

const std::string QuestionCaption = "Informacja";
const std::string SaveQuestion =
    "Jeśli nie zapiszesz algorytmu zostanie on usunięty.\rCzy zapisać algorytm do pliku?";
const std::string SwitchQuestion =
    "Wyświetlenie innego okna wymaga zapisania algorytmu w przeciwnym "
    "razie zostanie o usunięty.\rCzy zapisać algorytm do pliku?";
const std::string FileErrorCaption = "Błąd pliku";
const std::string RunCaption = "Analiza programu";
const std::string MenuDuringRunText = "Algorytm jest w trakcie wykonywania lub analizowania. "
                                      "Zakończ wykonywanie algorytmu (Klawisz F2), "
                                      "jeśli chcesz mieć dostęp do tego menu.";
const std::string CloseDuringRunText =
    "Algorytm jest w trakcie wykonywania lub analizowania. Zakończ "
    "wykonywanie algorytmu, jeśli chcesz zakończyć program (Klawisz F2).";
const std::string PlaceholderStem = "Nowy algorytm";

// A case-insensitive substring test: "plan.Alg" and "notes.alg.txt" both count as having the
// extension and get nothing appended.
bool ContainsAlgExtension(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find(".ALG") != std::string::npos;
}

} // namespace

// When a run is active, the notice is shown and the run indicator blinks before true is returned;
// every caller then returns at once.
bool DocumentCommands::RefusedDuringRun() {
    if (!Gate.RunActive()) {
        return false;
    }
    Ui.ShowNotice(RunCaption, MenuDuringRunText);
    Gate.RunNoticeBlink();
    return true;
}

std::string DocumentCommands::FreePlaceholderName() const {
    // Counts up from 1 and returns the first name not yet in the list. With "Nowy algorytm1" and
    // "Nowy algorytm3" listed, it returns "Nowy algorytm2".
    for (int n = 1;; ++n) {
        const std::string name = PlaceholderStem + std::to_string(n);
        if (std::find(List.DocumentFiles.begin(), List.DocumentFiles.end(), name) ==
            List.DocumentFiles.end()) {
            return name;
        }
    }
}

void DocumentCommands::RenameCurrent(const std::string& name) {
    // Requires a current document: CurrentDocument is 1-based, so 0 would index before the vector.
    std::string& entry = List.DocumentFiles[static_cast<size_t>(List.CurrentDocument - 1)];
    if (Files) {
        // The registry hears the old name leave before the new one arrives, and Unlisted also
        // drops the old name's stamp.
        Files->Unlisted(entry);
        Files->Listed(name);
    }
    entry = name;
    Ui.UpdateDocumentNames();
}

void DocumentCommands::RemoveEntry(int32_t entry) {
    if (Files) {
        Files->Unlisted(List.DocumentFiles[static_cast<size_t>(entry - 1)]);
    }
    // Example: with 4 entries and current 3, removing entry 1 makes current 2, the same file.
    // Removing entry 3 keeps current at 3, which is now the next file. Removing the current last
    // entry clamps to the new count, and removing the only entry gives 0.
    List.DocumentFiles.erase(List.DocumentFiles.begin() + (entry - 1));
    // The current document stays current when an entry before it goes.
    if (entry < List.CurrentDocument) {
        --List.CurrentDocument;
    }
    if (List.CurrentDocument > List.DocumentCount()) {
        List.CurrentDocument = List.DocumentCount();
    }
}

void DocumentCommands::AppendEntry(const std::string& name) {
    if (Files) {
        Files->Listed(name);
    }
    List.DocumentFiles.push_back(name);
    List.CurrentDocument = List.DocumentCount();
}

SaveAnswer DocumentCommands::AskToSave(const std::string& question) {
    // An unmodified flowchart answers Nie without asking; New, Close and the switches all treat
    // Nie as "nothing to keep".
    return Work.Document.Modified() ? Ui.AskToSave(QuestionCaption, question) : SaveAnswer::Nie;
}

void DocumentCommands::ResetDocument() {
    Work.ResetDocument();
    Ui.FlowchartReplaced();
}

void DocumentCommands::New() {
    if (RefusedDuringRun()) {
        return;
    }
    // Cleared first, so every early return below reports failure to NewFrom, OpenDocumentFile and
    // OpenRecovered.
    List.NewDone = false;
    const bool hadDocuments = List.DocumentCount() > 0;
    // With no documents, the answer is Tak and nothing is asked, so the path below appends a fresh
    // entry.
    const SaveAnswer answer = hadDocuments ? AskToSave(SaveQuestion) : SaveAnswer::Tak;
    if (answer == SaveAnswer::Anuluj) {
        return;
    }
    if (hadDocuments && answer == SaveAnswer::Tak && !Save()) {
        return;
    }
    if (answer == SaveAnswer::Nie) {
        ResetDocument();
    }
    // Chosen while the old name is still listed, so New on an unchanged Nowy algorytm1 gives 2.
    const std::string name = FreePlaceholderName();
    // On Nie, the current entry is reused in place: its emptied flowchart takes the placeholder
    // name, and no entry is added.
    if (answer == SaveAnswer::Nie) {
        RenameCurrent(name);
        List.NewDone = true;
        return;
    }
    // On Tak, the old document was saved and keeps its entry; an empty flowchart gets a new entry
    // at the end, which becomes current.
    ResetDocument();
    AppendEntry(name);
    Work.Document.SetModified(false);
    Ui.UpdateDocumentUi();
    List.NewDone = true;
}

void DocumentCommands::NewFrom(Flowchart chart) {
    New();
    if (!List.NewDone) {
        return;
    }
    // FlowchartReplaced is sent again because New's reset already announced an empty flowchart.
    Work.ShowFlowchart(std::move(chart));
    Work.Document.SetModified(false);
    Ui.FlowchartReplaced();
}

void DocumentCommands::Open() {
    if (RefusedDuringRun()) {
        return;
    }
    if (const auto name = Ui.AskFileToOpen()) {
        OpenDocumentFile(*name);
    }
}

// Read once, before anything is asked, and shown from that one reading: a pipe gives its content
// only once, and a second opening would wait for a writer that is gone.
void DocumentCommands::OpenDocumentFile(const std::string& name) {
    const std::filesystem::path path = PathFromUtf8(name);
    Flowchart opened;
    // The file is read whole before anything is asked. A file that cannot be opened gets its name
    // in the notice; any other failure gets a status-specific text.
    const AlgFileStatus status = ReadAlgFile(path, opened);
    if (status == AlgFileStatus::CannotOpen) {
        Ui.ShowNotice(FileErrorCaption, "Nie można otworzyć pliku: " + name);
        return;
    }
    if (status != AlgFileStatus::Ok) {
        Ui.ShowNotice(FileErrorCaption, UnreadableAlgText(status));
        return;
    }
    // The question comes only after the file has read cleanly, so no one is asked about a file
    // that will not open.
    if (Files && Files->OpenElsewhere(name) &&
        !Ui.Confirm("Otwórz", "Ten plik jest otwarty w innym oknie programu.\r"
                              "Otworzyć go mimo to?")) {
        return;
    }
    // Cleared so that only a save made through New's question just below can match the check that
    // follows.
    LastSaved.clear();
    New();
    if (!List.NewDone) {
        return;
    }
    RenameCurrent(name);
    // The changed flowchart, saved first, may have gone into this very file: it shows as saved.
    std::error_code error;
    // equivalent compares files, not spellings, so another path to the same file matches; a
    // failure lands in error and gives false. SelectDocument then loads the content just saved,
    // instead of the earlier reading.
    if (!LastSaved.empty() && std::filesystem::equivalent(PathFromUtf8(LastSaved), path, error)) {
        SelectDocument(List.CurrentDocument);
        return;
    }
    Work.ShowFlowchart(std::move(opened));
    if (Files) {
        // Records the file as it is now, so that a later Save can tell whether someone else wrote
        // it since.
        Files->Stamp(name);
    }
    Ui.FlowchartReplaced();
    Ui.FileUsed(name);
    Ui.UpdateDocumentUi();
}

void DocumentCommands::OpenRecovered(Flowchart chart, const std::string& file) {
    // An empty file name means an unnamed document, so NewFrom gives it a placeholder name.
    if (file.empty()) {
        NewFrom(std::move(chart));
    } else {
        New();
        if (!List.NewDone) {
            return;
        }
        RenameCurrent(file);
        Work.ShowFlowchart(std::move(chart));
        Ui.FlowchartReplaced();
        Ui.UpdateDocumentUi();
    }
    // Set after either path (NewFrom clears the flag), so that "Zapisz" has something to write.
    if (List.NewDone) {
        Work.Document.SetModified(true);
    }
}

namespace {

// Nobody may write it: the user made it so, and a save would replace it without a word.
bool IsReadOnlyFile(const std::filesystem::path& path) {
    // Any status error, such as a missing file, counts as not read-only, so a new file is saved
    // without a question. Only a regular file with all three write bits clear asks.
    std::error_code error;
    const std::filesystem::file_status file = std::filesystem::status(path, error);
    using std::filesystem::perms;
    return !error && std::filesystem::is_regular_file(file) &&
           (file.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) ==
               perms::none;
}

} // namespace

bool DocumentCommands::SaveTo(const std::string& name) {
    if (IsReadOnlyFile(PathFromUtf8(name)) &&
        !Ui.Confirm("Zapisz", "Plik jest tylko do odczytu. Zapisać mimo to?")) {
        return false;
    }
    // A non-zero error code means the write failed; SaveFailureText turns it into the reason
    // shown.
    if (const std::error_code why = Work.SaveAlgFile(PathFromUtf8(name))) {
        Ui.ShowNotice("Błąd zapisu", "Nie można zapisać pliku: " + name +
                                         "\rPowód: " + SaveFailureText(why) + ".");
        return false;
    }
    // LastSaved, the stamp and FileUsed change only after a successful write.
    LastSaved = name;
    if (Files) {
        Files->Stamp(name);
    }
    Ui.FileUsed(name);
    return true;
}

bool DocumentCommands::Save() {
    if (RefusedDuringRun()) {
        return false;
    }
    const std::string& name = List.CurrentName();
    // Only a full path says where the file is; a placeholder or a relative name asks.
    if (!PathFromUtf8(name).is_absolute()) {
        return SaveAs();
    }
    // Another program, or another copy of this one, wrote the file since: its work is not
    // overwritten unasked.
    if (Files && Files->ChangedOnDisk(name)) {
        // Choosing SaveAs here writes under a new name and leaves the changed file as it is.
        switch (Ui.AskSaveOverChanged(name)) {
        case DocumentUi::ChangedFileAnswer::SaveOver:
            break;
        case DocumentUi::ChangedFileAnswer::SaveAs:
            return SaveAs();
        case DocumentUi::ChangedFileAnswer::Cancel:
            return false;
        }
    }
    return SaveTo(name);
}

bool DocumentCommands::SaveAs() {
    if (RefusedDuringRun()) {
        return false;
    }
    auto name = Ui.AskFileToSave();
    if (!name) {
        return false;
    }
    // Example: the name "plan" becomes "plan.alg".
    if (!ContainsAlgExtension(*name)) {
        *name += ".alg";
    }
    // The entry takes the new name only once the file exists under it.
    if (!SaveTo(*name)) {
        return false;
    }
    RenameCurrent(*name);
    return true;
}

bool DocumentCommands::Close() {
    if (RefusedDuringRun()) {
        return false;
    }
    const SaveAnswer answer = AskToSave(SaveQuestion);
    if (answer == SaveAnswer::Anuluj || (answer == SaveAnswer::Tak && !Save())) {
        return false;
    }
    // After the removal, the last entry is loaded, not a neighbour of the closed one; with the
    // list empty, the run and code windows are hidden.
    RemoveEntry(List.CurrentDocument);
    // Cleared before loading, because the next document comes fresh from disk.
    Work.Document.SetModified(false);
    SelectDocument(List.DocumentCount());
    if (!List.IsOpen()) {
        Ui.HideRunAndCodeWindows();
    }
    return true;
}

void DocumentCommands::SwitchTo(int32_t entry) {
    if (RefusedDuringRun() || entry == List.CurrentDocument || entry < 1 ||
        entry > List.DocumentCount()) {
        return;
    }
    // Copied by value, because Close below erases entries and shifts the indexes.
    const std::string chosen = List.DocumentFiles[static_cast<size_t>(entry - 1)];
    const SaveAnswer answer = AskToSave(SwitchQuestion);
    if (answer == SaveAnswer::Anuluj) {
        return;
    }
    // Tak saves and keeps the current entry, while Nie closes it. Example: with 3 entries and
    // current 1, choosing 3 and answering Nie removes entry 1, and the chosen file is then found
    // at position 2.
    if (answer == SaveAnswer::Tak ? !Save() : !Close()) {
        return;
    }
    // Closing removed entries, so the chosen one is looked up again.
    const auto found = std::find(List.DocumentFiles.begin(), List.DocumentFiles.end(), chosen);
    if (found == List.DocumentFiles.end()) {
        // The chosen entry can be gone when Close's SelectDocument dropped it because its file
        // would not load.
        Ui.UpdateDocumentUi();
        return;
    }
    SelectDocument(static_cast<int32_t>(found - List.DocumentFiles.begin()) + 1);
}

void DocumentCommands::SwitchTab(int32_t entry) {
    if (RefusedDuringRun() || entry == List.CurrentDocument || !ValidEntry(entry)) {
        return;
    }
    const SaveAnswer answer = AskToSave(SwitchQuestion);
    if (answer == SaveAnswer::Anuluj || (answer == SaveAnswer::Tak && !Save())) {
        return;
    }
    // Either the flowchart was just saved or its changes are given up, so nothing is left to save.
    Work.Document.SetModified(false);
    std::error_code error;
    // An entry with no regular file behind it, such as a placeholder or a deleted file, could not
    // be reloaded later, so it leaves the list. Example: with 3 entries, current 1 a placeholder
    // and tab 3 chosen, entry 1 goes and the target becomes 2.
    if (!std::filesystem::is_regular_file(PathFromUtf8(List.CurrentName()), error)) {
        const int32_t left = List.CurrentDocument;
        RemoveEntry(left);
        entry -= entry > left ? 1 : 0;
    }
    SelectDocument(entry);
}

void DocumentCommands::CloseEntry(int32_t entry) {
    // Only the current entry is in memory, so only it gets a save question; any other entry simply
    // leaves the list.
    if (entry == List.CurrentDocument) {
        Close();
        return;
    }
    if (RefusedDuringRun() || !ValidEntry(entry)) {
        return;
    }
    RemoveEntry(entry);
    Ui.UpdateDocumentNames();
}

void DocumentCommands::MoveEntry(int32_t from, int32_t to) {
    // No run check is made here: a reorder touches neither the flowchart nor any file.
    if (!ValidEntry(from) || !ValidEntry(to) || from == to) {
        return;
    }
    auto& files = List.DocumentFiles;
    // Erasing and then inserting at to-1 matches the tab bar's own move: moving 1 to 3 turns
    // [A,B,C,D] into [B,C,A,D].
    std::string moved = std::move(files[static_cast<size_t>(from - 1)]);
    files.erase(files.begin() + (from - 1));
    files.insert(files.begin() + (to - 1), std::move(moved));
    int32_t& current = List.CurrentDocument;
    // Example: with current 2 (B) and a move from 1 to 3, from < current and to >= current, so
    // current becomes 1, which is still B.
    if (current == from) {
        current = to;
    } else if (from < current && to >= current) {
        --current;
    } else if (from > current && to <= current) {
        ++current;
    }
    Ui.UpdateDocumentNames();
}

void DocumentCommands::SelectDocument(int32_t entry) {
    List.CurrentDocument = entry;
    // An entry whose file has gone or changed meanwhile leaves the list; the next one is tried.
    while (List.IsOpen()) {
        const std::string name = List.CurrentName();
        if (Work.LoadAlgFile(PathFromUtf8(name)) == AlgFileStatus::Ok) {
            if (Files) {
                Files->Stamp(name);
            }
            Ui.FlowchartReplaced();
            Ui.FileUsed(name);
            break;
        }
        Ui.ShowNotice(FileErrorCaption,
                      "Nie można otworzyć pliku: " + name + "\rPozycja została usunięta z listy.");
        RemoveEntry(List.CurrentDocument);
        List.CurrentDocument = List.DocumentCount();
    }
    Ui.UpdateDocumentUi();
}

bool DocumentCommands::CanCloseProgram() {
    if (Gate.RunActive()) {
        Ui.ShowNotice(RunCaption, CloseDuringRunText);
        Gate.RunNoticeBlink();
        return false;
    }
    // With no documents, nothing can be lost. Otherwise an unmodified flowchart answers Nie and
    // the program closes without a question.
    if (List.DocumentCount() == 0) {
        return true;
    }
    const SaveAnswer answer = AskToSave(SaveQuestion);
    return answer == SaveAnswer::Nie || (answer == SaveAnswer::Tak && Save());
}
