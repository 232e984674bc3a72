/*
 * Every toolbar picture is drawn with QPainter on a square grid of Size units, so no image files
 * are needed. DrawPicture holds one drawing per ToolbarIcon. DrawnIcon, a QIconEngine, scales its
 * painter so that the same coordinates fill whatever pixmap size is asked for. It chooses the line
 * colour from how dark the palette is, and lets the style derive the looks for modes other than
 * Normal. MakeToolbarIcon wraps a new engine in a QIcon.
 */
#include "app/ToolbarIcons.h"

#include "windows/WindowColours.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace {

// All coordinates in DrawPicture are in these units. A pixmap scales them by its size over Size,
// so at 48 pixels the factor is 2 and the point (12, 12) lands on (24, 24).
constexpr int Size = 24;
const QColor RunGreen(40, 160, 60);

void DrawArrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    // d is the unit direction of the line and n is perpendicular to it. The head's base sits 4
    // units back from the tip and spreads 3 units to each side. For example, from (12, 12) to (12,
    // 2) gives d = (0, -1) and n = (1, 0), so the head is (12, 2), (15, 6), (9, 6).
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    const QPolygonF head{to, to - d * 4 + n * 3, to - d * 4 - n * 3};
    // The head is filled in the pen's colour so that it matches its line.
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

// A half turn ending in an arrowhead, to the left for undo and mirrored for redo.
void DrawTurnBack(QPainter& p, bool mirrored) {
    QPainterPath turn;
    turn.moveTo(8, 9);
    turn.lineTo(14, 9);
    turn.cubicTo(22, 9, 22, 19, 14, 19);
    turn.lineTo(9, 19);
    // The save and restore keep the mirroring, the blue pen and the brush out of anything drawn
    // afterwards. Mirroring maps x to Size - x, so the arrowhead's tip moves from x = 3 to x = 21.
    p.save();
    if (mirrored) {
        p.translate(Size, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(30, 100, 200), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(turn);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 200));
    p.drawPolygon(QPolygonF{{3, 9}, {9, 4}, {9, 14}});
    p.restore();
}

// ink: the lines, dark on a light toolbar and light on a dark one.
void DrawPicture(QPainter& p, ToolbarIcon icon, const QColor& ink) {
    const QColor paper(255, 255, 255);
    const QColor accent(30, 100, 200);
    // This thin pen and the paper brush are the defaults for each shape. Each pixmap uses a fresh
    // painter, so a case that changes them affects only its own icon.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paper);
    switch (icon) {
    case ToolbarIcon::New:
        p.drawPolygon(QPolygonF{{6, 3}, {15, 3}, {19, 7}, {19, 21}, {6, 21}});
        p.drawLine(QPointF(15, 3), QPointF(15, 7));
        p.drawLine(QPointF(15, 7), QPointF(19, 7));
        break;
    case ToolbarIcon::Open:
        p.setBrush(QColor(240, 200, 90));
        p.drawPolygon(QPolygonF{{3, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 19}, {3, 19}});
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(QPolygonF{{3, 19}, {6, 11}, {22, 11}, {20, 19}});
        break;
    case ToolbarIcon::Save:
        p.setBrush(accent);
        p.drawRect(QRectF(4, 4, 16, 16));
        p.setBrush(paper);
        p.drawRect(QRectF(7, 4, 10, 6));
        p.drawRect(QRectF(7, 13, 10, 7));
        break;
    case ToolbarIcon::Undo:
    case ToolbarIcon::Redo:
        DrawTurnBack(p, icon == ToolbarIcon::Redo);
        break;
    case ToolbarIcon::Pan:
        for (const QPointF to :
             {QPointF(12, 2), QPointF(12, 22), QPointF(2, 12), QPointF(22, 12)}) {
            DrawArrow(p, {12, 12}, to);
        }
        break;
    case ToolbarIcon::Select:
        p.setBrush(paper);
        p.drawPolygon(QPolygonF{{7, 3}, {7, 19}, {11, 15}, {14, 21}, {16, 20}, {13, 14}, {18, 14}});
        break;
    case ToolbarIcon::Start:
    case ToolbarIcon::End:
        p.setBrush(icon == ToolbarIcon::Start ? QColor(200, 240, 200) : QColor(250, 210, 210));
        p.drawRoundedRect(QRectF(2, 7, 20, 10), 5, 5);
        break;
    case ToolbarIcon::Process:
        p.drawRect(QRectF(3, 6, 18, 12));
        break;
    case ToolbarIcon::Decision:
        p.drawPolygon(QPolygonF{{12, 3}, {21, 12}, {12, 21}, {3, 12}});
        break;
    case ToolbarIcon::InputOutput:
        p.drawPolygon(QPolygonF{{2, 18}, {17, 18}, {22, 6}, {7, 6}});
        break;
    case ToolbarIcon::Node:
        // A diagonal hatch marks a node.
        p.setBrush(QBrush(QColor(128, 128, 128), Qt::FDiagPattern));
        p.drawEllipse(QRectF(6, 6, 12, 12));
        break;
    case ToolbarIcon::ShowNodes:
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
        p.setBrush(QBrush(QColor(128, 128, 128), Qt::FDiagPattern));
        // The opaque background mode fills the gaps in the hatch with paper, so the vertical line
        // does not show through the circle.
        p.setBackground(paper);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.drawEllipse(QRectF(7, 7, 10, 10));
        break;
    case ToolbarIcon::Grid:
        // There is no pen here, only filled 1.5-unit squares centred at 4, 8, 12, 16 and 20 on
        // each axis: 25 dots.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int x = 4; x <= 20; x += 4) {
            for (int y = 4; y <= 20; y += 4) {
                p.drawRect(QRectF(x - 0.75, y - 0.75, 1.5, 1.5));
            }
        }
        break;
    case ToolbarIcon::CentreVertically:
        // The dashed centre line uses the accent colour. The ink pen is set back before the two
        // boxes are drawn.
        p.setPen(QPen(accent, 1, Qt::DashLine));
        p.drawLine(QPointF(12, 1), QPointF(12, 23));
        p.setPen(QPen(ink, 1.2));
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRect(QRectF(4, 14, 16, 6));
        break;
    case ToolbarIcon::CentreHorizontally:
        p.setPen(QPen(accent, 1, Qt::DashLine));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        p.setPen(QPen(ink, 1.2));
        p.drawRect(QRectF(3, 7, 6, 10));
        p.drawRect(QRectF(14, 4, 6, 16));
        break;
    case ToolbarIcon::ToolsWindow:
        p.drawRect(QRectF(3, 4, 18, 16));
        p.setBrush(accent);
        p.drawRect(QRectF(3, 4, 18, 4));
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        p.drawLine(QPointF(6, 16), QPointF(14, 16));
        break;
    case ToolbarIcon::AnalysisWindow:
        // A window holding a table of names and values: where variables are watched.
        p.drawRect(QRectF(3, 4, 18, 16));
        p.setBrush(accent);
        p.drawRect(QRectF(3, 4, 18, 4));
        // A thinner pen draws the table's rules, so they stay lighter than the window's frame.
        p.setPen(QPen(ink, 0.8));
        for (const qreal y : {12.0, 16.0}) {
            p.drawLine(QPointF(3, y), QPointF(21, y));
        }
        p.drawLine(QPointF(11, 8), QPointF(11, 20));
        break;
    case ToolbarIcon::Run:
        p.setBrush(RunGreen);
        // The outline is the same green made darker, so the triangle keeps a visible edge on any
        // toolbar.
        p.setPen(QPen(RunGreen.darker(130), 1));
        p.drawPolygon(QPolygonF{{7, 4}, {19, 12}, {7, 20}});
        break;
    case ToolbarIcon::RunStepByStep:
        p.setBrush(RunGreen);
        p.setPen(QPen(RunGreen.darker(130), 1));
        p.drawPolygon(QPolygonF{{4, 5}, {14, 12}, {4, 19}});
        // The bar after the triangle is drawn in ink with no outline.
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(16, 5, 3, 14));
        break;
    case ToolbarIcon::CodeWindow:
        p.drawRect(QRectF(3, 4, 18, 16));
        p.setPen(QPen(accent, 1.5));
        p.drawPolyline(QPolygonF{{10, 8}, {6, 12}, {10, 16}});
        p.drawPolyline(QPolygonF{{14, 8}, {18, 12}, {14, 16}});
        break;
    }
}

// Drawn at whatever size and pixel ratio is asked for, so that the pictures are as sharp at an
// interface scale of 125 % as at 200 %.
class DrawnIcon final : public QIconEngine {
public:
    explicit DrawnIcon(ToolbarIcon icon) : Icon(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rect is in logical pixels, so it is multiplied by the device pixel ratio. A 24 by 24
        // rect at ratio 2 asks for a 48 by 48 pixmap, which is then drawn back into the rect.
        painter->drawPixmap(
            rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / double(Size), size.height() / double(Size));
        // Without an application object, the default palette is used and the style step below is
        // skipped.
        const QPalette scheme = qApp ? QApplication::palette() : QPalette();
        // On a dark palette the ink is the palette's button text colour; otherwise it is a fixed
        // dark grey.
        DrawPicture(painter, Icon,
                    WindowColours::IsDark(scheme) ? scheme.color(QPalette::ButtonText)
                                                  : QColor(40, 40, 40));
        painter.end();
        // Modes other than Normal, such as Disabled, go through the style's generatedIconPixmap,
        // which gives them the style's own greyed or highlighted look.
        if (mode == QIcon::Normal || !qApp) {
            return drawn;
        }
        const QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    // QIcon calls clone when it needs its own copy of the engine. The copy only has to carry the
    // icon kind.
    QIconEngine* clone() const override { return new DrawnIcon(Icon); }

private:
    ToolbarIcon Icon;
};

} // namespace

// The QIcon takes ownership of the engine.
QIcon MakeToolbarIcon(ToolbarIcon icon) {
    return QIcon(new DrawnIcon(icon));
}
