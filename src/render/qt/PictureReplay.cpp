#include "render/qt/PictureReplay.h"

#include "render/TextMetrics.h"
#include "render/qt/QtTextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <variant>

namespace {

QColor ToQColor(Color c) {
    return {c.R, c.G, c.B};
}

QPointF ToQPoint(Point p) {
    return {static_cast<double>(p.X), static_cast<double>(p.Y)};
}

QRectF ToQRect(Point topLeft, Point bottomRight) {
    return QRectF(ToQPoint(topLeft), ToQPoint(bottomRight));
}

QRectF ToQRect(Point topLeft, Size size) {
    return {ToQPoint(topLeft), QSizeF(size.Width, size.Height)};
}

class Replayer {
public:
    Replayer(QPainter& painter, double pixelsPerInch) : Painter(painter), Ppi(pixelsPerInch) {
        operator()(SetPenOp{});
        operator()(SetBrushOp{});
        operator()(SetFontOp{});
    }

    void operator()(const SetPenOp& op) {
        QPen pen(ToQColor(op.Value.Colour), op.Value.Width,
                 op.Value.Style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
        Painter.setPen(pen);
        Painter.setCompositionMode(op.Value.Mode == PenMode::Invert
                                       ? QPainter::RasterOp_NotDestination
                                       : QPainter::CompositionMode_SourceOver);
    }

    void operator()(const SetBrushOp& op) {
        const QColor colour = ToQColor(op.Value.Colour);
        switch (op.Value.Style) {
        case BrushStyle::Solid:
            Painter.setBrush(colour);
            break;
        case BrushStyle::Transparent:
            Painter.setBrush(Qt::NoBrush);
            break;
        case BrushStyle::ForwardDiagonalHatch:
            Painter.setBrush(QBrush(colour, Qt::FDiagPattern));
            break;
        }
    }

    void operator()(const SetFontOp& op) {
        const QFont font = ToQFont(op.Value, Ppi);
        Painter.setFont(font);
        Ascent = QFontMetricsF(font).ascent();
    }

    void operator()(const RectangleOp& op) {
        Painter.drawRect(ToQRect(op.TopLeft, op.BottomRight));
    }

    void operator()(const RoundRectangleOp& op) {
        Painter.drawRoundedRect(ToQRect(op.TopLeft, op.BottomRight), op.Corner.Width / 2.0,
                                op.Corner.Height / 2.0);
    }

    void operator()(const PolygonOp& op) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(op.Points.size()));
        for (const Point p : op.Points) {
            polygon << ToQPoint(p);
        }
        Painter.drawPolygon(polygon);
    }

    void operator()(const MoveToOp& op) { Current = ToQPoint(op.To); }

    void operator()(const LineToOp& op) {
        const QPointF to = ToQPoint(op.To);
        Painter.drawLine(Current, to);
        Current = to;
    }

    void operator()(const FillRectangleOp& op) {
        Painter.fillRect(ToQRect(op.TopLeft, op.BottomRight), Painter.brush());
    }

    void operator()(const TextOp& op) {
        FillTextBackground(op.TopLeft, op.Extent);
        DrawTextLine(ToQPoint(op.TopLeft), FromWindows1250(op.Text));
    }

    void operator()(const MultiLineTextOp& op) {
        const std::vector<std::string> lines = DisplayLines(op.Text);
        if (lines.empty()) {
            return;
        }
        FillTextBackground(op.TopLeft, op.Extent);
        // Every line is as high as the font, so the measured height splits evenly.
        const double lineHeight = static_cast<double>(op.Extent.Height) / lines.size();
        QPointF at = ToQPoint(op.TopLeft);
        for (const std::string& line : lines) {
            DrawTextLine(at, FromWindows1250(line));
            at.ry() += lineHeight;
        }
    }

private:
    QPainter& Painter;
    double Ppi;
    double Ascent = 0;
    QPointF Current;

    void FillTextBackground(Point topLeft, Size extent) {
        if (Painter.brush().style() != Qt::NoBrush) {
            Painter.fillRect(ToQRect(topLeft, extent), Painter.brush().color());
        }
    }

    // Text has the window-text colour whatever the pen says.
    void DrawTextLine(QPointF topLeft, const QString& text) {
        const QPen pen = Painter.pen();
        Painter.setPen(Qt::black);
        Painter.drawText(QPointF(topLeft.x(), topLeft.y() + Ascent), text);
        Painter.setPen(pen);
    }
};

} // namespace

void ReplayPicture(const Picture& picture, QPainter& painter, const PictureTransform& transform,
                   double pixelsPerInch) {
    painter.save();
    painter.setTransform(
        QTransform(transform.Scale, 0, 0, transform.Scale, transform.OffsetX, transform.OffsetY),
        true);
    Replayer replayer(painter, pixelsPerInch);
    for (const PictureOp& op : picture.Ops) {
        std::visit(replayer, op);
    }
    painter.restore();
}

void ShowOnBitmap(QImage& bitmap, const Picture& picture, ScreenUpdate update,
                  const ViewState& view, double pixelsPerInch) {
    if (update == ScreenUpdate::None) {
        return;
    }
    if (update == ScreenUpdate::ClearBitmap) {
        bitmap.fill(Qt::white);
    }
    QPainter painter(&bitmap);
    ReplayPicture(picture, painter, ScreenTransform(view), pixelsPerInch);
}
