#pragma once

#include "interp/AnalysisView.h"
#include "windows/PacedUpdate.h"
#include "windows/SideWindow.h"

#include <QToolButton>
#include <cstdint>
#include <string>

class ArrayView;
class LiveEditGrid;
class QFrame;
class QLabel;
class QSpinBox;
class UserValueEdits;
class VariableStore;

// The program analysis window: the run buttons, the instruction being executed, the run display
// settings, the list of variables and the array view. The window only reads the store; values
// typed into the list or the array view go to the run side.
class Trun : public SideWindow, public AnalysisView {
    Q_OBJECT
public:
    explicit Trun(QWidget* mainWindow);

    // The variables shown, and where typed values go; both null shows none.
    void SetStore(const VariableStore* store, UserValueEdits* edits);

    // Block highlighting (RxSpeedButton9). The setter does not emit HighlightToggled.
    bool HighlightOn() const;
    void SetHighlight(bool on);
    // The step delay field (SpinEdit1), in tens of milliseconds.
    int StepDelay() const;
    void SetStepDelay(int delay);

    bool ShowArrayLayer(int32_t v, int32_t z);

    // AnalysisView
    void ResetVariableList() override;
    void RefreshVariableList() override;
    int32_t ShownArray() const override;
    void RefreshArrayView() override;
    void SwitchToList() override;
    void SetInstructionText(std::string_view text) override;
    // While held, the instruction is only noted; ShowHeldInstruction (or releasing) shows the
    // latest, so that a fast run sets the label once per frame instead of once per line.
    void HoldInstruction(bool hold);
    void ShowHeldInstruction();
    // A frame of a run: the rows and the array view show what the run changed since the last
    // one. During a free run the list shows its changed values once per display frame and fits
    // its value column a few times a second; measuring a long array's text costs more than a
    // frame.
    void ShowRunFrame();
    // The same whatever the pace: the values as they are before a dialog covers the run.
    void ShowRunFrameNow();
    void PaceUpdates(bool freeRun);

    // The run buttons, disabled at first. The main window connects their clicks to the run
    // commands and enables and disables them with its menu items; this window never does.
    QToolButton* RxSpeedButton5; // "Uruchom algorytm"
    QToolButton* RxSpeedButton1; // "Uruchom algorytm krok po kroku"
    QToolButton* RxSpeedButton2; // "Wznów wykonywanie"
    QToolButton* RxSpeedButton3; // "Następna instrukcja"
    QToolButton* RxSpeedButton4; // "Następny blok"
    QToolButton* RxSpeedButton6; // "Wstrzymaj"
    QToolButton* RxSpeedButton7; // "Zakończ wykonywanie algorytmu"

signals:
    // The user pressed RxSpeedButton9 up or down.
    void HighlightToggled(bool on);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();
    void CreateRunButtons();
    void CreateSettings();
    void CreateList();
    void ApplyListHeight();
    int32_t VarCount() const;
    void SetValueCell(int row, const QString& text);
    // The value column fills what the name column leaves of the list, and more for long values.
    int ValueColumnLeast() const;
    // A scroll bar shows once the widened column outgrows the list.
    void FitValueColumn();
    void StringGrid1SelectCell(int row, int column);
    void StringGrid1SetEditText(int row, int column, const QString& text);
    void OpenArrayView();
    void ShowArrayElementStored(int32_t variable);
    // The store marks what a run changes; the texts are built when a frame is shown.
    void ShowChangedRows();

    const VariableStore* Store = nullptr;
    UserValueEdits* Edits = nullptr;
    QLabel* Label3;
    QLabel* Label5;
    QSpinBox* SpinEdit1;
    QToolButton* RxSpeedButton9;
    QToolButton* RxSpeedButton8;
    QFrame* ButtonsFrame;
    QFrame* SettingsFrame;
    QFrame* ListHeading;
    QFrame* HintStrip;
    LiveEditGrid* StringGrid1;
    ArrayView* Panel1;
    uint64_t ShownChanges = 0;     // the store's change count when its changes were last shown
    bool ValueColumnStale = false; // a value cell changed since the column was last fitted
    PacedUpdate RowsPace{16, [this] { ShowRunFrameNow(); }};
    PacedUpdate FitPace{250, [this] { ShowRunFrameNow(); }};
    // Collapsed to its run buttons and settings, the window comes back as high as it was.
    bool Collapsed = false;
    int ExpandedHeight = 0;
    bool InstructionHeld = false;
    bool HeldInstructionNew = false;
    std::string HeldInstruction; // UTF-8
};
