#include "app/DrawingView.h"

#include "app/ScreenBitmap.h"
#include "app/WorkArea.h"
#include "app/Workspace.h"
#include "core/UserOptions.h"
#include "render/ExportRecording.h"
#include "render/LinkRoutes.h"
#include "render/qt/QtTextMetrics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

namespace {

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

QRect PixelsOf(const ViewState& view, const RectF& area, const QRect& bitmap) {
    const PointF topLeft = view.ToPixel(area.TopLeft.X, area.TopLeft.Y);
    const PointF bottomRight = view.ToPixel(area.BottomRight.X, area.BottomRight.Y);
    // Cut to the bitmap first, so that far-away blocks give no huge integers.
    const QRectF shown =
        QRectF(QPointF(topLeft.X, topLeft.Y), QPointF(bottomRight.X, bottomRight.Y))
            .intersected(QRectF(bitmap));
    // Smoothed edges may reach a pixel past the figure.
    return shown.isEmpty() ? QRect() : shown.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace

DrawingView::DrawingView(const Parts& parts, QWidget& parent)
    : Ui(parts), Replayer(ScreenPixelsPerInch()), Shown(new WorkArea(&parent, Screen)) {
    FitScreen();
    Ui.Work.SetExtentRule([this](const Flowchart& chart, ViewState& view) {
        FindExtent(chart, Ui.Options.Current(), view);
    });
    Ui.Work.Document.Notices().Listen([this](ChangeSet what) { Follow(what); });
    // The focus ring comes and goes with the keyboard; a dialog over the window leaves it.
    RingFollow = QObject::connect(qApp, &QApplication::focusChanged, Shown, [this] {
        if (KeysOnDrawing() != RingDrawn) {
            Redraw(Ui.Gate.RunActive() ? rmRunStep : rmNormal);
        }
    });
}

// The work area outlives the view and gives up the focus as it goes.
DrawingView::~DrawingView() {
    QObject::disconnect(RingFollow);
}

// The window hands keys nobody else takes to the drawing.
bool DrawingView::KeysOnDrawing() const {
    const QWidget* focused = Shown->window()->focusWidget();
    return !focused || focused == Shown;
}

void DrawingView::Follow(ChangeSet what) {
    // The extent is the chart's alone: a drag, a selection or a pan leaves it as it was.
    if (what.ChartChanged()) {
        for (const auto& follower : ChartFollowers) {
            follower();
        }
        Ui.Work.UpdateExtent();
    }
    Redraw(Ui.Gate.RunActive() ? rmRunStep : rmNormal);
}

void DrawingView::Redraw(RedrawMode mode) {
    if (Ui.Options.Current().OrthogonalLinks != ExtentHoldsRoutes) {
        Ui.Work.UpdateExtent();
    }
    const ScreenUpdate update = Record(mode, Ui.Options.Current());
    ShownRunStep.reset();
    if (update == ScreenUpdate::None) {
        return;
    }
    // Nothing of the bitmap shows behind the cover; it is drawn whole when the cover goes.
    if (Covered) {
        BitmapBehindCover = true;
        return;
    }
    ShowOnBitmap(Screen, Recorded, BitmapBehindCover ? ScreenUpdate::ClearBitmap : update,
                 Ui.Work.View, Replayer);
    BitmapBehindCover = false;
    if (mode == rmRunStep && update == ScreenUpdate::ClearBitmap) {
        ShownRunStep = Ui.RunAt();
    }
    Shown->update();
    Shown->FollowFocus();
}

// A run step changes only the highlight of the block left and the block entered; the counts,
// when shown, change everywhere.
void DrawingView::ShowRunStep() {
    const Options& options = Ui.Options.Current();
    const RunPosition now = Ui.RunAt();
    if (!ShownRunStep || !options.HighlightBlocks || options.ShowCounts) {
        Redraw(rmRunStep);
        return;
    }
    if (*ShownRunStep == now) {
        return;
    }
    QRegion changed;
    for (const int32_t block : {ShownRunStep->CurrentBlock, now.CurrentBlock}) {
        for (const RectF& area : RunHighlightAreas(Ui.Work.Chart(), options, Ui.Metrics, block)) {
            changed += PixelsOf(Ui.Work.View, area, Screen.rect());
        }
    }
    Record(rmRunStep, options);
    RepaintOnBitmap(Screen, Recorded, changed, Ui.Work.View, Replayer);
    Shown->update(changed);
    ShownRunStep = now;
    Shown->FollowFocus();
}

const Picture& DrawingView::RecordExport(const Options& options) {
    FindExtent(Ui.Work.Chart(), options, Ui.Work.View);
    Record(rmExport, options);
    return Recorded;
}

Picture DrawingView::PictureOf(const Flowchart& chart) const {
    return RecordWholeFlowchart(chart, Ui.Options.Current(), Ui.Metrics);
}

void DrawingView::FindExtent(const Flowchart& chart, const Options& options, ViewState& view) {
    ::UpdateExtent(chart, view);
    IncludeRoutedLinks(chart, options, Ui.Metrics, view);
    ExtentHoldsRoutes = options.OrthogonalLinks;
}

ScreenUpdate DrawingView::Record(RedrawMode mode, const Options& options) {
    EditOverlay overlay = OverlayOf(Ui.Work.Editor, Ui.Work.Chart(), Ui.Work.View);
    overlay.KeyboardFocus = KeysOnDrawing();
    if (mode != rmExport) {
        RingDrawn = overlay.KeyboardFocus;
    }
    const RedrawInputs inputs{Ui.Work.View, overlay, Ui.RunAt(), options, Ui.Metrics, Ui.Marks()};
    return ::Redraw(mode, Ui.Work.Chart(), inputs, Rendering, Recorded);
}

void DrawingView::SetCovered(bool covered) {
    Covered = covered;
    if (!covered && BitmapBehindCover) {
        Redraw(rmNormal);
    }
}

void DrawingView::FitScreen() {
    const QSize size = ScreenSize();
    if (Screen.size() != size) {
        // Left unfilled: every caller redraws at once, and that clears it.
        Screen = MakeScreenBitmap(size);
    }
}
