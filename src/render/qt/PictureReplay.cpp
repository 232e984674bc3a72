/*
 * Turns a Picture's list of drawing operations into QPainter calls, and uses that to paint the
 * screen bitmap. Replay sets the view transform on the painter. It then walks the ops with a Pass,
 * which tracks four things: the pen and brush the ops asked for, the pen and brush the painter
 * really holds, the current point for lines, and the visible area. A figure reaches the painter
 * only after Prepare finds it on the target. Text layouts live in the replayer and are kept from
 * one replay to the next only while a replay still uses them. ShowOnBitmap and RepaintOnBitmap
 * fill the bitmap with white, set the grid dots pixel by pixel and replay the picture over them.
 */
#include "render/qt/PictureReplay.h"

#include "render/DrawingColours.h"
#include "render/GridDots.h"
#include "render/TextMetrics.h"
#include "render/qt/QtTextMetrics.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace {

QColor ToQColor(Color c) {
    return {c.R, c.G, c.B};
}

QPointF ToQPoint(Point p) {
    return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

// Normalized, so corners given in either order still give a rectangle with positive width and
// height.
QRectF ToQRect(Point topLeft, Point bottomRight) {
    return QRectF(ToQPoint(topLeft), ToQPoint(bottomRight)).normalized();
}

QRectF ToQRect(Point topLeft, Size size) {
    return {ToQPoint(topLeft), QSizeF(size.Width, size.Height)};
}

// A hatched brush takes the pattern in the brush colour; Transparent, and any style not listed,
// gives no fill.
QBrush ToQBrush(const Brush& brush) {
    switch (brush.Style) {
    case BrushStyle::Solid:
        return ToQColor(brush.Colour);
    case BrushStyle::ForwardDiagonalHatch:
        return {ToQColor(brush.Colour), Qt::FDiagPattern};
    case BrushStyle::Transparent:
        break;
    }
    return Qt::NoBrush;
}

// Text has the window-text colour whatever the picture's pen says.
constexpr Pen TextPen{DrawingColours::Text};

} // namespace

// One pass over a picture. Pen and brush reach the painter only when a figure that is drawn
// needs them, as most of a large flowchart lies outside the target.
class PictureReplayer::Pass {
public:
    Pass(QPainter& painter, PictureReplayer& replayer, double pixelsPerInch)
        : Painter(painter), Replayer(replayer), Ppi(pixelsPerInch) {
        // The viewport is mapped back through the inverse of the full transform, so Visible is in
        // drawing units and compares directly with the figures' coordinates.
        Visible = painter.combinedTransform().inverted().mapRect(QRectF(painter.viewport()));
        if (painter.hasClipping()) {
            // With a clip set, as RepaintOnBitmap does, only the clipped part counts as visible,
            // which lets a partial repaint skip most ops.
            Visible = Visible.intersected(painter.clipBoundingRect());
        }
        // Applies the default Font, so text met before the picture's first font op still has a
        // sized font.
        operator()(SetFontOp{});
    }

    // Pen and brush ops only record what is wanted; Prepare hands them to the painter once a
    // visible figure needs them.
    void operator()(const SetPenOp& op) { WantedPen = op.Value; }
    void operator()(const SetBrushOp& op) { WantedBrush = op.Value; }
    void operator()(const SetFontOp& op) { Painter.setFont(ToQFont(op.Value, Ppi)); }

    void operator()(const RectangleOp& op) {
        const QRectF rect = ToQRect(op.TopLeft, op.BottomRight);
        if (Prepare(rect, WantedPen)) {
            Painter.drawRect(rect);
        }
    }

    void operator()(const RoundRectangleOp& op) {
        const QRectF rect = ToQRect(op.TopLeft, op.BottomRight);
        if (Prepare(rect, WantedPen)) {
            // Qt takes radii, so the corner size is halved: a 20 by 10 corner gives radii 10 and
            // 5.
            Painter.drawRoundedRect(rect, op.Corner.Width / 2.0, op.Corner.Height / 2.0);
        }
    }

    void operator()(const PolygonOp& op) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(op.Points.size()));
        for (const Point p : op.Points) {
            polygon << ToQPoint(p);
        }
        // Visibility is tested on the polygon's bounding box, so a polygon whose box reaches the
        // visible area is drawn even if its edges miss it.
        if (Prepare(polygon.boundingRect(), WantedPen)) {
            Painter.drawPolygon(polygon);
        }
    }

    void operator()(const MoveToOp& op) { Current = ToQPoint(op.To); }

    void operator()(const LineToOp& op) {
        const QPointF to = ToQPoint(op.To);
        if (Prepare(QRectF(Current, to).normalized(), WantedPen)) {
            Painter.drawLine(Current, to);
        }
        // The current point advances even when the segment is skipped, so the next LineTo starts
        // from the right place.
        Current = to;
    }

    void operator()(const FillRectangleOp& op) {
        const QRectF rect = ToQRect(op.TopLeft, op.BottomRight);
        // fillRect paints with the brush passed here; Prepare runs for its visibility test.
        if (Prepare(rect, WantedPen)) {
            Painter.fillRect(rect, ToQBrush(WantedBrush));
        }
    }

    void operator()(const TextOp& op) {
        // Passing TextPen makes the painter's pen the text colour, which drawStaticText draws
        // with; PainterPen then records it, so the next figure sets its own pen again.
        if (Prepare(TextArea(op.TopLeft, op.Extent), TextPen)) {
            FillTextBackground(op.TopLeft, op.Extent);
            Painter.drawStaticText(ToQPoint(op.TopLeft), Replayer.TextLayout(op.Text));
        }
    }

    void operator()(const MultiLineTextOp& op) {
        if (!Prepare(TextArea(op.TopLeft, op.Extent), TextPen)) {
            return;
        }
        // Empty text has no lines, and then neither background nor text is drawn.
        const std::vector<std::string> lines = DisplayLines(op.Text);
        if (lines.empty()) {
            return;
        }
        FillTextBackground(op.TopLeft, op.Extent);
        // Every line is as high as the font, so the measured height splits evenly.
        const double lineHeight = static_cast<double>(op.Extent.Height) / lines.size();
        // For example, an extent 48 high holding three lines puts them 16 units apart.
        QPointF at = ToQPoint(op.TopLeft);
        for (const std::string& line : lines) {
            Painter.drawStaticText(at, Replayer.TextLayout(line));
            at.ry() += lineHeight;
        }
    }

private:
    QPainter& Painter;
    PictureReplayer& Replayer;
    double Ppi;
    QRectF Visible; // drawing units
    // Current point of MoveTo and LineTo, in drawing units; (0, 0) until the first MoveTo.
    QPointF Current;
    Pen WantedPen;
    Brush WantedBrush;
    // What the painter really holds; empty until the first visible figure, so that figure always
    // sets both.
    std::optional<Pen> PainterPen;
    std::optional<Brush> PainterBrush;

    static QRectF TextArea(Point topLeft, Size extent) {
        // Glyphs may reach a little past the measured box.
        const double overhang = extent.Height / 2.0;
        // For example, a text 16 units high is tested with a box 8 units larger on every side.
        return ToQRect(topLeft, extent).adjusted(-overhang, -overhang, overhang, overhang);
    }

    // Whether a figure covering area shows on the target; if so the painter gets the pen and
    // the brush it is drawn with.
    bool Prepare(const QRectF& area, const Pen& pen) {
        // The pen's width plus one unit, so an outline straddling the area's edge still counts:
        // with width 2 the area grows by 3 on every side.
        const double margin = pen.Width + 1;
        if (!area.adjusted(-margin, -margin, margin, margin).intersects(Visible)) {
            return false;
        }
        // Comparing with the optional also catches the first call, when nothing has been set yet.
        if (PainterPen != pen) {
            QPen qtPen(ToQColor(pen.Colour), pen.Width,
                       pen.Style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap,
                       Qt::MiterJoin);
            // Never thinner than one pixel of the target, or lines fade when zoomed out.
            const QTransform& toTarget = Painter.worldTransform();
            // The smaller axis scale decides. A width-1 pen at 50 % zoom gives 0.5, so it becomes
            // a cosmetic pen of width 0, one target pixel wide.
            if (pen.Width * std::min(std::abs(toTarget.m11()), std::abs(toTarget.m22())) < 1) {
                qtPen.setWidth(0);
            }
            Painter.setPen(qtPen);
            // Invert uses a raster operation that flips the pixels already on the target.
            Painter.setCompositionMode(pen.Mode == PenMode::Invert
                                           ? QPainter::RasterOp_NotDestination
                                           : QPainter::CompositionMode_SourceOver);
            PainterPen = pen;
        }
        if (PainterBrush != WantedBrush) {
            Painter.setBrush(ToQBrush(WantedBrush));
            PainterBrush = WantedBrush;
        }
        return true;
    }

    void FillTextBackground(Point topLeft, Size extent) {
        // The box is filled with the brush's plain colour, so a hatched brush gives a solid
        // background under text.
        if (WantedBrush.Style != BrushStyle::Transparent) {
            Painter.fillRect(ToQRect(topLeft, extent), ToQColor(WantedBrush.Colour));
        }
    }
};

void PictureReplayer::Replay(const Picture& picture, QPainter& painter,
                             const PictureTransform& transform) {
    // Layouts this replay does not ask for are dropped at the end of the next one.
    UnusedTexts = std::move(Texts);
    // Moving leaves Texts in a valid but unspecified state, so it is cleared before lookups start
    // filling it again.
    Texts.clear();
    // save and restore give the caller back the painter's transform, pen, brush and composition
    // mode as they were, since the pass changes all of them.
    painter.save();
    // Combined with the painter's own transform. Scale 2 and offset (10, 0) put drawing point (5,
    // 5) at (20, 10) before the painter's transform applies.
    painter.setTransform(
        QTransform(transform.Scale, 0, 0, transform.Scale, transform.OffsetX, transform.OffsetY),
        true);
    Pass pass(painter, *this, Ppi);
    for (const PictureOp& op : picture.Ops) {
        // std::visit calls the Pass overload for each op's type, in the picture's order, which
        // pen, brush, font and current point depend on.
        std::visit(pass, op);
    }
    painter.restore();
}

// Three steps: a layout already used in this replay; else one from the previous replay, moved over
// by its node so nothing is laid out again; else a new one.
const QStaticText& PictureReplayer::TextLayout(const std::string& text) {
    if (const auto found = Texts.find(text); found != Texts.end()) {
        return found->second;
    }
    if (auto unused = UnusedTexts.extract(text)) {
        return Texts.insert(std::move(unused)).position->second;
    }
    QStaticText layout(FromWindows1250(text));
    // Plain text format keeps markup-like characters literal.
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    return Texts.emplace(text, std::move(layout)).first->second;
}

QRectF PictureCanvas(const Picture& picture) {
    // For example, a 200 by 100 frame gives a canvas at (-0.5, -0.5), 201 wide and 101 high.
    return {-0.5, -0.5, picture.Frame.Width + 1.0, picture.Frame.Height + 1.0};
}

namespace {

// The dots that fall inside area, which lies inside the bitmap. Each dot is placed from its own
// index, so that a part drawn alone puts its dots where drawing the whole bitmap does.
void DrawGridDots(QImage& bitmap, const GridDots& dots, const QRect& area) {
    if (!dots.Visible) {
        return;
    }
    const QRgb colour = ToQColor(GridDotColour).rgb();
    const auto firstIndex = [&dots](double first, int edge) {
        // Starts one step before the first index the edge gives, so a dot that rounding pulls onto
        // the edge is not missed. For example, FirstY 3, Step 10 and top 50 give floor(4.7) - 1 =
        // 3; rows 33 and 43 are skipped and 53 is the first drawn.
        return std::max(0.0, std::floor((edge - first) / dots.Step) - 1);
    };
    for (double j = firstIndex(dots.FirstY, area.top());; ++j) {
        const int row = static_cast<int>(std::lround(dots.FirstY + j * dots.Step));
        if (row > area.bottom()) {
            break;
        }
        if (row < area.top()) {
            continue;
        }
        for (double i = firstIndex(dots.FirstX, area.left());; ++i) {
            const int column = static_cast<int>(std::lround(dots.FirstX + i * dots.Step));
            if (column > area.right()) {
                break;
            }
            if (column >= area.left()) {
                bitmap.setPixel(column, row, colour);
            }
        }
    }
}

} // namespace

void ShowOnBitmap(QImage& bitmap, const Picture& picture, ScreenUpdate update,
                  const ViewState& view, PictureReplayer& replayer) {
    // None leaves the bitmap as it is; ClearBitmap starts from white with grid dots; any other
    // value replays the picture over what the bitmap already shows.
    if (update == ScreenUpdate::None) {
        return;
    }
    if (update == ScreenUpdate::ClearBitmap) {
        bitmap.fill(Qt::white);
        DrawGridDots(bitmap, ScreenGridDots(view), bitmap.rect());
    }
    QPainter painter(&bitmap);
    replayer.Replay(picture, painter, ScreenTransform(view));
}

void RepaintOnBitmap(QImage& bitmap, const Picture& picture, const QRegion& area,
                     const ViewState& view, PictureReplayer& replayer) {
    // Parts of area off the bitmap are dropped, so fills and dots stay within its pixels.
    const QRegion inside = area.intersected(bitmap.rect());
    {
        QPainter blank(&bitmap);
        for (const QRect& part : inside) {
            blank.fillRect(part, Qt::white);
        }
    }
    const GridDots dots = ScreenGridDots(view);
    for (const QRect& part : inside) {
        DrawGridDots(bitmap, dots, part);
    }
    QPainter painter(&bitmap);
    // The clip limits painting to the cleared parts and also shrinks the pass's visible area to
    // them.
    painter.setClipRegion(inside);
    replayer.Replay(picture, painter, ScreenTransform(view));
}
