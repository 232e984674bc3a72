#pragma once

#include "app/DocumentUi.h"
#include "app/Workspace.h"
#include "core/DocumentList.h"
#include "core/RunGate.h"

#include <string>

// The "Plik" commands over the document list. A command whose save question is answered Tak goes
// on only when the flowchart was really saved, so a cancelled dialog or a failed write never
// loses the flowchart in memory.
class DocumentFiles;

class DocumentCommands {
public:
    DocumentCommands(DocumentList& list, Workspace& work, DocumentUi& ui, RunGate& gate)
        : List(list), Work(work), Ui(ui), Gate(gate) {}

    // Other running copies of the program and changes on disk are watched through files.
    void WatchFiles(DocumentFiles& files) { Files = &files; }
    // A flowchart recovered after a crash: under its own file name (or unnamed when file is
    // empty), modified, so that "Zapisz" writes it where it belongs.
    void OpenRecovered(Flowchart chart, const std::string& file);

    void New();
    // New, with this flowchart in place of an empty one: a starting point that has no file yet
    // and nothing to save until it is changed.
    void NewFrom(Flowchart chart);
    void Open();
    void OpenDocumentFile(const std::string& name);
    bool Save();
    bool SaveAs();
    bool Close();
    // The item of entry k (1-based) of the document list was chosen.
    void SwitchTo(int32_t entry);
    // The tab of entry k was chosen: unlike the list's item, the document left stays in the
    // list, unless it has no file to come back to.
    void SwitchTab(int32_t entry);
    // The close box of entry k's tab: the current entry closes as Close does; another one,
    // which is not in memory, just leaves the list.
    void CloseEntry(int32_t entry);
    // Entry `from` moved to position `to`; the current document stays current.
    void MoveEntry(int32_t from, int32_t to);
    void SelectDocument(int32_t entry);
    // The close checks of the main window, after the help panel's own.
    bool CanCloseProgram();
    // Shows why the "Plik" menu is refused while a run is active; true when it is.
    bool RefusedDuringRun();

private:
    // Asks only when the flowchart is modified; otherwise the answer is Nie.
    SaveAnswer AskToSave(const std::string& question);
    // An empty flowchart in place of the one shown.
    void ResetDocument();
    std::string FreePlaceholderName() const;
    void RenameCurrent(const std::string& name);
    void RemoveEntry(int32_t entry);
    bool ValidEntry(int32_t entry) const { return entry >= 1 && entry <= List.DocumentCount(); }
    void AppendEntry(const std::string& name);
    bool SaveTo(const std::string& name);

    DocumentList& List;
    Workspace& Work;
    DocumentUi& Ui;
    RunGate& Gate;
    std::string LastSaved; // the file the latest successful save wrote
    DocumentFiles* Files = nullptr;
};
