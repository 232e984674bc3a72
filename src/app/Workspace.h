#pragma once

#include "core/AlgFile.h"
#include "editor/EditorState.h"
#include "editor/FlowchartDocument.h"
#include "render/ViewState.h"

#include <filesystem>
#include <functional>
#include <utility>

// What the workspace asks of the window that shows it; the drawing follows the document's
// change notices.
class WorkspaceView {
public:
    virtual ~WorkspaceView() = default;
    // The zoom list shows the chosen zoom again, whatever the scale came to since.
    virtual void ShowChosenZoom() = 0;
    // The block properties window shows no block: the one it showed is gone with its document.
    virtual void ClearBlockProperties() = 0;
};

// The flowchart in memory with its view and editing state: everything of the main window's
// document that is not a widget.
class Workspace {
public:
    // sizer: how large each block must be; the window's fits the blocks to their texts.
    Workspace(WorkspaceView& display, const BlockSizer& sizer)
        : Document(sizer), Display(display) {}

    FlowchartDocument Document;
    ViewState View;
    EditorState Editor;

    const Flowchart& Chart() const { return Document.Chart(); }

    // Empties the flowchart and brings the view back to the chosen zoom at the origin.
    void ResetDocument();
    // Replaces the flowchart by chart and shows it at the chosen zoom from its top-left corner
    // (ShowFromTopLeft).
    void ShowFlowchart(Flowchart chart);
    // The zoom every flowchart starts at from now on, the one in memory included.
    void ChooseZoom(int32_t percent);
    // ShowFlowchart with the file's flowchart; a file that cannot be read leaves everything as
    // it was.
    AlgFileStatus LoadAlgFile(const std::filesystem::path& path);
    // Modified is cleared only when the file was written whole. Tells why the file could not be
    // written; empty when it was.
    std::error_code SaveAlgFile(const std::filesystem::path& path);
    // How the extent follows the flowchart; the blocks' own unless the drawing needs more room.
    using ExtentRule = std::function<void(const Flowchart&, ViewState&)>;
    void SetExtentRule(ExtentRule rule) { Extent = std::move(rule); }
    void UpdateExtent() { Extent(Chart(), View); }

private:
    // The drawing's top-left corner 10 units from the work area's, so that Start shows.
    void ShowFromCorner();

    WorkspaceView& Display;
    ExtentRule Extent = [](const Flowchart& chart, ViewState& view) {
        ::UpdateExtent(chart, view);
    };
};
