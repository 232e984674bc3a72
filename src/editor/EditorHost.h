#pragma once

#include "core/RunGate.h"
#include "editor/EditorState.h"
#include "editor/FlowchartDocument.h"
#include "render/ViewState.h"

#include <cstdint>
#include <string_view>

// What the editor asks of the window around the flowchart. The drawing itself follows the
// document's change notices.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    // Loads the block properties window; kind 0 with an empty text clears it. The text is
    // Windows-1250 bytes.
    virtual void ShowBlockProperties(int32_t kind, std::string_view text, bool altIsYes) = 0;
    // Brings the block properties window up for the selected block.
    virtual void OpenBlockProperties() = 0;
    virtual void SetStatusText(std::string_view text) = 0;
    // The plain message box: application title as caption, one OK button.
    virtual void ShowMessage(std::string_view text) = 0;
    // "Usuń blok".
    virtual void SetDeleteEnabled(bool enabled) = 0;
    // "Wyśrodkuj w pionie" and "Wyśrodkuj w poziomie".
    virtual void SetCentringEnabled(bool enabled) = 0;
    // Presses the tool's toolbar button and sets the cursor that goes with it.
    virtual void ShowTool(int32_t toolMode) = 0;
    // Presses "Pokaż / ukryj węzły" when it is up.
    virtual void ShowNodes() = 0;
    virtual bool MagnifierVisible() const = 0;
    // Pixels of the work area where the right button was pressed.
    virtual void ShowMagnifier(int32_t x, int32_t y) = 0;
    virtual void HideMagnifier() = 0;
    // The "Wstaw blok" popup menu, at pixels of the work area.
    virtual void OpenInsertPopup(int32_t x, int32_t y) = 0;
    // The block kinds to insert where a link was dropped on empty space, at pixels of the work
    // area; the choice goes to MouseTools::InsertAtDrop.
    virtual void OpenLinkedInsertPopup(int32_t x, int32_t y) = 0;
    // The inverted drag outline on the screen is stale; the next redraw must not erase it.
    virtual void ForgetDragOutline() = 0;
    // The New command; false when the user cancelled it.
    virtual bool NewDocument() = 0;
};

// Everything the editor works on; all of it belongs to the main window.
struct EditorContext {
    FlowchartDocument& Document;
    ViewState& View;
    EditorState& State;
    EditorHost& Host;
    RunGate& Gate;

    // The selection, the group or the drag outline changed; the view follows.
    void SelectionChanged() const { Document.Notices().Announce(Change::Selection); }
};
