/*
 * Keeps a chosen block in sight. When the selection changes or a run step enters a block, it
 * measures the block in pixels and collects the frames of the visible floating side windows as
 * covers. It then asks RevealPan for a pixel shift and moves the view's origin by that shift.
 * Selected and Running remember the last block followed, so a repeated notice for the same block
 * does nothing. A selection made while a mouse button is held is remembered but never revealed.
 */
#include "app/BlockReveal.h"

#include "app/WindowActions.h"
#include "app/WorkArea.h"
#include "app/Workspace.h"
#include "core/Rounding.h"
#include "core/Saturating.h"
#include "render/RevealPan.h"
#include "windows/SideWindow.h"

#include <QGuiApplication>
#include <cmath>

namespace {

// Room around the block for its outline and the selection's marks.
constexpr double Margin = 4;

// The block with the count a run may draw above it.
Rect PixelsOf(const ViewState& view, const TBlock& block) {
    // The top is raised by RoomAbove so that the count a run draws above the block is inside the
    // rectangle.
    const PointF topLeft = view.ToPixel(block.Left, double(block.Top) - view.RoomAbove);
    const PointF bottomRight =
        view.ToPixel(double(block.Left) + block.Width, double(block.Top) + block.Height);
    // Floor on the top-left and ceiling on the bottom-right widen the rectangle outward, so a
    // fractional edge never cuts off part of the block.
    return {RoundHalfEven(std::floor(topLeft.X - Margin)),
            RoundHalfEven(std::floor(topLeft.Y - Margin)),
            RoundHalfEven(std::ceil(bottomRight.X + Margin)),
            RoundHalfEven(std::ceil(bottomRight.Y + Margin))};
}

// QRect's right and bottom are inclusive, so adding 1 gives the edge just past the rectangle; for
// example, left 0 with width 10 gives right 10.
Rect RectOf(const QRect& r) {
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

} // namespace

BlockReveal::BlockReveal(Parts parts) : Ui(std::move(parts)) {
    Ui.Work.Document.Notices().Listen([this](ChangeSet what) {
        if (what.Has(Change::Selection)) {
            SelectionChanged();
        }
    });
}

void BlockReveal::SelectionChanged() {
    const int32_t block = Ui.Work.Editor.SelectedBlock;
    if (block == Selected) {
        return;
    }
    Selected = block;
    if (QGuiApplication::mouseButtons() == Qt::NoButton && Reveal(block)) {
        Ui.Window.Redraw(Ui.Window.RunActive() ? rmRunStep : rmNormal);
    }
}

bool BlockReveal::RunEntered(int32_t block) {
    if (block == Running) {
        return false;
    }
    Running = block;
    return Reveal(block);
}

bool BlockReveal::Reveal(int32_t block) {
    const Flowchart& chart = Ui.Work.Chart();
    if (!chart.IsBlock(block) || !Ui.Area.isVisible()) {
        return false;
    }
    std::vector<Rect> covers;
    for (const SideWindow* window : Ui.Windows()) {
        if (window && !window->Dock() && window->isVisible()) {
            const QRect frame = window->frameGeometry();
            covers.push_back(RectOf({Ui.Area.mapFromGlobal(frame.topLeft()), frame.size()}));
        }
    }
    ViewState& view = Ui.Work.View;
    const Point pan = RevealPan(PixelsOf(view, chart[block]), RectOf(Ui.Area.rect()), covers);
    if (pan == Point{}) {
        return false;
    }
    // The pan is in screen pixels, and dividing by Scale/100 turns it into origin units; for
    // example, a 50-pixel pan at scale 200 moves the origin by 25.
    const double factor = view.Scale / 100.0;
    view.OriginX = SaturatingAdd(view.OriginX, RoundHalfEven(pan.X / factor));
    view.OriginY = SaturatingAdd(view.OriginY, RoundHalfEven(pan.Y / factor));
    return true;
}
