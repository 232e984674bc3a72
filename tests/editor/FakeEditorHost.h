/*
 * FakeEditorHost answers the editor's questions from public switches and logs each request it gets
 * as a counter, a last value or a list, so tests can check what the window was asked to do.
 * BenchSizer lets a test fix block sizes with a rule. EditorBench wires one FlowchartDocument,
 * ViewState, EditorState and host into an EditorContext that MouseTools drives. The bench's
 * members must stay in their declared order, since each is built from those above it. Its helpers
 * feed mouse events in drawing units and build a starting chart that counts as unmodified.
 */
#pragma once

#include "editor/EditorHost.h"
#include "editor/FlowchartDocument.h"
#include "editor/MouseTools.h"

#include <optional>
#include <string>
#include <vector>

// Records what the editor asked of the window; the switches answer its questions.
class FakeEditorHost : public EditorHost, public RunGate {
public:
    // Answers
    bool Run = false;
    // Reported by MagnifierVisible; ShowMagnifier sets it and HideMagnifier clears it, so it
    // tracks what the editor last showed.
    bool Magnifier = false;
    // Returned by NewDocument, so a test can refuse a new document.
    bool NewAnswer = true;

    // Records
    struct Properties {
        int32_t Kind;
        std::string Text;
        bool AltIsYes;
        // Defaulted equality lets a test compare a whole recorded call in one EXPECT_EQ.
        friend bool operator==(const Properties&, const Properties&) = default;
    };
    std::vector<Properties> ShownProperties;
    int PropertiesOpened = 0;
    // Only the last status text is kept, and it stays empty until the editor sets one.
    std::optional<std::string> Status;
    std::vector<std::string> Messages;
    // Stays empty until the editor first enables or disables deleting, so a test can tell a call
    // with false from no call.
    std::optional<bool> DeleteEnabled;
    std::optional<bool> CentringEnabled;
    std::vector<int32_t> ToolsShown;
    int NodesShown = 0;
    int Blinks = 0;
    std::optional<Point> MagnifierAt;
    int MagnifierHidden = 0;
    std::optional<Point> PopupAt;
    std::optional<Point> LinkedPopupAt;
    int OutlinesForgotten = 0;
    int NewRequests = 0;

    void ShowBlockProperties(int32_t kind, std::string_view text, bool altIsYes) override {
        ShownProperties.push_back({kind, std::string(text), altIsYes});
    }
    void OpenBlockProperties() override { ++PropertiesOpened; }
    void SetStatusText(std::string_view text) override { Status = std::string(text); }
    void ShowMessage(std::string_view text) override { Messages.emplace_back(text); }
    void SetDeleteEnabled(bool enabled) override { DeleteEnabled = enabled; }
    void SetCentringEnabled(bool enabled) override { CentringEnabled = enabled; }
    void ShowTool(int32_t toolMode) override { ToolsShown.push_back(toolMode); }
    void ShowNodes() override { ++NodesShown; }
    bool RunActive() const override { return Run; }
    void RunNoticeBlink() override { ++Blinks; }
    bool MagnifierVisible() const override { return Magnifier; }
    void ShowMagnifier(int32_t x, int32_t y) override {
        Magnifier = true;
        MagnifierAt = Point{x, y};
    }
    void HideMagnifier() override {
        Magnifier = false;
        ++MagnifierHidden;
    }
    void OpenInsertPopup(int32_t x, int32_t y) override { PopupAt = Point{x, y}; }
    void OpenLinkedInsertPopup(int32_t x, int32_t y) override { LinkedPopupAt = Point{x, y}; }
    void ForgetDragOutline() override { ++OutlinesForgotten; }
    bool NewDocument() override {
        ++NewRequests;
        return NewAnswer;
    }
};

// Blocks keep the sizes they are given, so that the editor's own geometry shows, unless a
// test gives a rule.
class BenchSizer : public BlockSizer {
public:
    std::function<Size(const TBlock&)> Rule;
    Size SizeFor(const TBlock& block) const override {
        // An empty Rule keeps the stored Width and Height.
        return Rule ? Rule(block) : Size{block.Width, block.Height};
    }
};

// A flowchart with its view and editor state, a recording host, and the mouse tools on them.
struct EditorBench {
    BenchSizer Sizes;
    // Takes Sizes by reference, so it must stay declared after Sizes.
    FlowchartDocument Document{Sizes};
    ViewState View;
    EditorState State;
    FakeEditorHost Host;
    // Host is passed twice because it is both the EditorHost and the RunGate, so the Run switch
    // reaches the editor through the context.
    EditorContext Context{Document, View, State, Host, Host};
    MouseTools Tools{Context, 0};
    // The notices the drawing would follow, keeping the extent as the drawing does.
    std::vector<ChangeSet> Notices;

    EditorBench() {
        // Each notice is logged in order, and a chart change recomputes the view extent, so tests
        // can read View's extent as the drawing would see it.
        Document.Notices().Listen([this](ChangeSet what) {
            Notices.push_back(what);
            if (what.ChartChanged()) {
                UpdateExtent(Document.Chart(), View);
            }
        });
    }
    const Flowchart& Chart() const { return Document.Chart(); }

    // A block of the starting flowchart, which counts as unchanged.
    int32_t Add(int32_t kind, int32_t left, int32_t top, int32_t width, int32_t height) {
        TBlock block;
        block.Kind = kind;
        block.Left = left;
        block.Top = top;
        block.Width = width;
        block.Height = height;
        // Every added block has AltIsYes set, which is why the properties shown for these blocks
        // report true.
        block.AltIsYes = 1;
        const int32_t number = Document.Insert(block);
        // Inserting marks the document modified; clearing the flag here lets a test check that
        // only its own edit counts.
        Document.SetModified(false);
        return number;
    }
    // Links of the starting flowchart.
    void SetLinks(int32_t block, int32_t next, int32_t nextAlt) {
        Document.Link(block, BlockExit::Next, next);
        Document.Link(block, BlockExit::NextAlt, nextAlt);
        // Linking also marks the document modified, so the flag is cleared again.
        Document.SetModified(false);
    }

    // At scale 100 and origin (0, 0) client pixels are drawing units.
    void Press(int32_t x, int32_t y, bool ctrl = false, bool shift = false,
               MouseButton button = MouseButton::Left) {
        Tools.Press({x, y, button, ctrl, shift});
    }
    void MoveTo(int32_t x, int32_t y) { Tools.Move({x, y, MouseButton::Left, false, false}); }
    void Release(int32_t x, int32_t y, MouseButton button = MouseButton::Left) {
        Tools.Release({x, y, button, false, false});
    }
    void Click(int32_t x, int32_t y, bool ctrl = false, bool shift = false) {
        // A press and a release at one point, with no move between them.
        Press(x, y, ctrl, shift);
        Release(x, y);
    }
    void Drag(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        // Only one move between press and release, so the tools see no intermediate points.
        Press(x1, y1);
        MoveTo(x2, y2);
        Release(x2, y2);
    }
};
