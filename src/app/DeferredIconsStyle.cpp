/*
 * A proxy style that gives the two toolbar extension-button pixmaps an icon whose engine asks the
 * base style for the real icon only when that icon is first painted, sized or listed. Every other
 * standard icon goes to QProxyStyle unchanged. Each engine holds a guarded pointer to the base
 * style and caches the fetched icon, so the style is asked at most once per engine.
 */
#include "app/DeferredIconsStyle.h"

#include <QIconEngine>
#include <QPointer>
#include <optional>

namespace {

// Draws the style's icon, asked for at the first need.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(QPointer<QStyle> style, QStyle::StandardPixmap which)
        : Style(std::move(style)), Which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The scale goes to the QIcon::pixmap overload that takes a device pixel ratio, so
        // high-density screens get a sharp image.
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    // The copy takes Style, Which and Fetched, so a clone made after the first fetch does not ask
    // the style again.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // If the base style has been destroyed, the guarded pointer is null and an empty icon is
    // cached, so later calls draw nothing instead of touching a dead style.
    const QIcon& Real() {
        if (!Fetched) {
            Fetched = Style ? Style->standardIcon(Which) : QIcon();
        }
        return *Fetched;
    }

    QPointer<QStyle> Style;
    QStyle::StandardPixmap Which;
    std::optional<QIcon> Fetched;
};

} // namespace

DeferredIconsStyle::DeferredIconsStyle(QStyle* style) : QProxyStyle(style) {}

QIcon DeferredIconsStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        // baseStyle() goes into a QPointer, so the engine notices if that style is deleted before
        // the button is ever drawn.
        return QIcon(new DeferredIconEngine(baseStyle(), which));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}
