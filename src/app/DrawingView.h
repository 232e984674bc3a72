#pragma once

#include "core/Options.h"
#include "core/RedrawMode.h"
#include "core/RunGate.h"
#include "editor/ChangeNotices.h"
#include "render/Picture.h"
#include "render/Renderer.h"
#include "render/qt/PictureReplay.h"

#include <QImage>
#include <QMetaObject>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class TextMetrics;
class UserOptions;
class WorkArea;
class Workspace;

// The flowchart on the screen: the picture the last redraw recorded and the bitmap the work
// area shows. It follows the document's change notices; what else changes the drawing (options,
// zoom, the run's steps) asks it to redraw.
class DrawingView {
public:
    struct Parts {
        Workspace& Work;
        const UserOptions& Options;
        const TextMetrics& Metrics;
        const RunGate& Gate;
        // The run's position and marks; none while no run was made.
        std::function<RunPosition()> RunAt;
        std::function<RunMarks()> Marks;
    };
    // Makes the work area that shows this view's bitmap, a child of parent.
    DrawingView(const Parts& parts, QWidget& parent);
    ~DrawingView();
    DrawingView(const DrawingView&) = delete;
    DrawingView& operator=(const DrawingView&) = delete;

    WorkArea& Area() const { return *Shown; }
    const QImage& Bitmap() const { return Screen; }
    // The drawing as the last redraw or export recorded it.
    const Picture& LastPicture() const { return Recorded; }

    // Called before the redraw that follows a change of the flowchart itself.
    void OnChartChanged(std::function<void()> follower) {
        ChartFollowers.push_back(std::move(follower));
    }
    void Redraw(RedrawMode mode);
    // The run's current block and line, drawing anew only what moved since the last step shown.
    void ShowRunStep();
    const Picture& RecordExport(const Options& options);
    Picture PictureOf(const Flowchart& chart) const;
    // The inverted drag outline on the screen is stale; the next redraw must not erase it.
    void ForgetDragOutline() { Rendering.LastOutlineValid = false; }
    // While covered, redraws leave the bitmap alone; uncovered, it is drawn whole.
    void SetCovered(bool covered);
    // The bitmap is as large as the screen, which may have changed.
    void FitScreen();

private:
    void Follow(ChangeSet what);
    // The blocks' extent, widened to the links when they go round the blocks.
    void FindExtent(const Flowchart& chart, const Options& options, ViewState& view);
    ScreenUpdate Record(RedrawMode mode, const Options& options);
    bool KeysOnDrawing() const;

    Parts Ui;
    PictureReplayer Replayer;
    QImage Screen;
    Picture Recorded;
    RendererState Rendering;
    WorkArea* Shown;
    std::vector<std::function<void()>> ChartFollowers;
    bool Covered = false;
    bool ExtentHoldsRoutes = false; // the extent was last found with links going round blocks
    bool BitmapBehindCover = false; // redraws were left out while the cover hid the bitmap
    bool RingDrawn = false;         // the last screen redraw showed the keys on the drawing
    QMetaObject::Connection RingFollow;
    // The run step the bitmap shows, while nothing else changed since it was drawn whole.
    std::optional<RunPosition> ShownRunStep;
};
