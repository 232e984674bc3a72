#pragma once

#include "editor/EditorHost.h"
#include "editor/MouseInput.h"

#include <cstdint>

// The highest-numbered block strictly containing the drawing point (x, y), or 0.
int32_t BlockAt(const Flowchart& chart, int32_t x, int32_t y);

// The work area's mouse tools: select and move, rubber band and group move, insertion and
// panning. The window feeds it every press, motion, release and double click of the work area.
class MouseTools {
public:
    // toolbarHeight: pixels between the top of the client area and the top of the drawing.
    MouseTools(EditorContext context, int32_t toolbarHeight)
        : Context(context), ToolbarHeight(toolbarHeight) {}

    void Press(const MouseInput& input);
    void Move(const MouseInput& input);
    void Release(const MouseInput& input);
    void DoubleClick(const MouseInput& input);

    // The pointer left the work area: no block shows its exit handles.
    void Leave();

    // A toolbar button or "Edycja" menu item chose the tool (tmSelect, tmPan or a block kind).
    // With one block selected, outside a run, an insertion tool puts its block in after that
    // one at once (InsertAfter) and the select tool stays.
    void ChooseTool(int32_t toolMode);
    // Enter with an insertion tool chosen and no block selected: the keyboard has no point to
    // click, so the block goes near the top-left corner of what the work area shows, selected
    // and ready for typing. False when there was nothing to place.
    bool PlaceByKey();
    // An item of the "Wstaw blok" popup: a block of that kind at the double-clicked point.
    void InsertFromPopup(int32_t kind);
    // An item of the popup of a link dropped on empty space: a block of that kind centred
    // there, linked from the dragged exit.
    void InsertAtDrop(int32_t kind);
    // The block under pixel (x, y) of the work area, or 0.
    int32_t BlockUnder(int32_t x, int32_t y) const;

private:
    const Flowchart& Chart() const { return Context.Document.Chart(); }
    Point ToDrawing(const MouseInput& input) const;
    void PressAt(const MouseInput& input, Point point);
    void ReleaseAt(const MouseInput& input, Point point);
    void MoveGroup();
    void ConfirmSelected(int32_t block);
    void InsertBlock();
    void CatchByRubberBand();
    void ShowBlock(int32_t block);
    // Hovering shows the exit handles of the block under the pointer.
    void FollowPointer(Point at);
    // True when the press at is on an exit handle: a link is dragged from it.
    bool StartLinkDrag(Point at);
    void DropLink(const MouseInput& input, Point at);
    bool InsertAfterSelected(int32_t kind);
    // The block is selected and shown in the properties window.
    void Select(int32_t block);
    // A block just inserted: selected, shown and, when it has a text, ready for typing.
    void PresentInserted(int32_t block);
    void ClearBlockProperties();

    EditorContext Context;
    int32_t ToolbarHeight;
    // The selection before the last press changed it: what undoing that press's step restores.
    SelectionSnapshot PressSelection;
};
