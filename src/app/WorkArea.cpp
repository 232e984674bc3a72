/*
 * This widget shows the drawing's bitmap and turns Qt mouse, wheel and key events into its own
 * signals for the editor. It also filters the top window's keys, so the drawing gets them while no
 * widget has focus. Keys and the wheel reach the drawing only while no direct child widget is
 * visible. FollowFocus tells assistive technology which block has focus, announcing each change
 * only once.
 */
#include "app/WorkArea.h"

#include "app/DrawingAccessible.h"
#include "windows/BlockTextField.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Qt reports 120 per wheel notch, so one notch scrolls 40 pixels and a turn of 240 scrolls 80.
constexpr int Notch = 120;      // the angle of one step of a mouse wheel
constexpr int NotchPixels = 40; // how far one step scrolls

MouseInput ToInput(const QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Any other button counts as the left one, including no button at all during a move.
    const MouseButton button = event->button() == Qt::RightButton    ? MouseButton::Right
                               : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                     : MouseButton::Left;
    return {at.x(), at.y(), button, (event->modifiers() & Qt::ControlModifier) != 0,
            (event->modifiers() & Qt::ShiftModifier) != 0};
}

std::optional<KeyInput> ToKey(const QKeyEvent& event) {
    // The keypad flag is dropped so that keypad arrows and Enter count as plain keys. Any modifier
    // left other than Shift means the key is not for the editor.
    const Qt::KeyboardModifiers keys = event.modifiers() & ~Qt::KeypadModifier;
    if (keys & ~Qt::ShiftModifier) {
        return std::nullopt; // with Ctrl or Alt it is a shortcut
    }
    const bool shift = keys != Qt::NoModifier;
    switch (event.key()) {
    case Qt::Key_Left:
        return KeyInput{EditorKey::Left, shift};
    case Qt::Key_Right:
        return KeyInput{EditorKey::Right, shift};
    case Qt::Key_Up:
        return KeyInput{EditorKey::Up, shift};
    case Qt::Key_Down:
        return KeyInput{EditorKey::Down, shift};
    case Qt::Key_Tab:
        return KeyInput{EditorKey::Tab, shift};
    case Qt::Key_Backtab:
        // Shift+Tab arrives as Backtab, so it becomes Tab with Shift.
        return KeyInput{EditorKey::Tab, true};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyInput{EditorKey::Enter, shift};
    case Qt::Key_Escape:
        return KeyInput{EditorKey::Escape, shift};
    default:
        return std::nullopt;
    }
}

} // namespace

WorkArea::WorkArea(QWidget* parent, const QImage& bitmap) : QWidget(parent), Bitmap(bitmap) {
    setObjectName(QStringLiteral("WorkArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The top window's keys are watched so that the drawing gets them while nothing has focus.
    if (QWidget* top = window(); top != this) {
        top->installEventFilter(this);
    }
    InstallDrawingAccessibility();
}

void WorkArea::FollowFocus() {
    // Nothing is done while no assistive technology is listening or no chart is loaded.
    if (!QAccessible::isActive() || !Blocks.Chart) {
        return;
    }
    const int32_t block = Blocks.FocusedBlock();
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* focused = drawing ? drawing->focusChild() : nullptr;
    const QString name = focused ? focused->text(QAccessible::Name) : QString();
    if (block == AnnouncedBlock && name == AnnouncedName) {
        return;
    }
    // A new block is announced as a focus change; a new name on the same block is announced as a
    // name change.
    const bool moved = block != AnnouncedBlock;
    AnnouncedBlock = block;
    AnnouncedName = name;
    // The block and name are recorded even when nothing is announced, so the same state is not
    // announced again later.
    if (!focused || !hasFocus()) {
        return;
    }
    QAccessibleEvent event(this, moved ? QAccessible::Focus : QAccessible::NameChanged);
    // The child index is one less than the block number.
    event.setChild(block - 1);
    QAccessible::updateAccessibility(&event);
}

void WorkArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Clearing the block forces an announcement even if the same block still has focus.
    AnnouncedBlock = 0; // the block is said again on coming back to the drawing
    FollowFocus();
}

bool WorkArea::DrawingShown() const {
    // The drawing counts as shown only while none of its direct child widgets is visible.
    const QList<QWidget*> panels = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::none_of(panels.begin(), panels.end(),
                        [](const QWidget* panel) { return panel->isVisible(); });
}

bool WorkArea::PassKey(const QKeyEvent& event) {
    if (!DrawingShown()) {
        return false;
    }
    if (const std::optional<KeyInput> key = ToKey(event)) {
        emit KeyPressed(*key);
        return true;
    }
    if (BlockTextField::TypesText(event)) {
        emit TextTyped(event.text());
        return true;
    }
    return false;
}

bool WorkArea::event(QEvent* event) {
    // Ahead of QWidget, which would hand Tab to the focus chain.
    if (event->type() == QEvent::KeyPress && PassKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::event(event);
}

bool WorkArea::eventFilter(QObject* watched, QEvent* event) {
    // With no widget focused the window gets the keys itself; they are meant for the drawing.
    if (watched == window() && event->type() == QEvent::KeyPress && !window()->focusWidget()) {
        return PassKey(*static_cast<QKeyEvent*>(event));
    }
    // Delete acts whenever the window itself has the keys; the drawing's own Delete stops there.
    if (watched == window() && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat()) {
            emit DeleteReleased();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WorkArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // WA_OpaquePaintEvent means Qt does not clear the area first. The grey fill covers whatever
    // part of the exposed rect the bitmap does not reach.
    painter.fillRect(event->rect(), QColor(100, 100, 100));
    painter.drawImage(event->rect().topLeft(), Bitmap, event->rect());
}

void WorkArea::mousePressEvent(QMouseEvent* event) {
    // Each press clears the flag, so the release that follows is reported unless the flag is set
    // again before it.
    ReleaseDropped = false;
    // Ctrl with the right button opens the block menu at the pointer instead of starting a press;
    // false marks it as not coming from the keyboard.
    if (event->button() == Qt::RightButton && (event->modifiers() & Qt::ControlModifier)) {
        const QPoint at = event->position().toPoint();
        emit BlockMenuRequested(at.x(), at.y(), event->globalPosition().toPoint(), false);
        return;
    }
    emit Pressed(ToInput(event));
}

void WorkArea::contextMenuEvent(QContextMenuEvent* event) {
    // Only the keyboard's menu key opens the menu here. It opens at the widget's centre, with
    // coordinates 0, 0 and true, while mouse requests are ignored.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    emit BlockMenuRequested(0, 0, mapToGlobal(rect().center()), true);
}

void WorkArea::mouseMoveEvent(QMouseEvent* event) {
    emit Moved(ToInput(event));
}

void WorkArea::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is cleared whichever way the check goes.
    if (!std::exchange(ReleaseDropped, false)) {
        emit Released(ToInput(event));
    }
}

// The second press of a double click is a press as well, then the double click itself.
void WorkArea::mouseDoubleClickEvent(QMouseEvent* event) {
    ReleaseDropped = false;
    emit Pressed(ToInput(event));
    emit DoubleClicked(ToInput(event));
}

void WorkArea::leaveEvent(QEvent* event) {
    emit PointerLeft();
    QWidget::leaveEvent(event);
}

void WorkArea::wheelEvent(QWheelEvent* event) {
    if (!DrawingShown()) {
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const QPoint at = event->position().toPoint();
        // A sideways turn with Ctrl is swallowed without zooming or scrolling.
        if (angle.y() != 0) {
            emit ZoomTurned(at.x(), at.y(), angle.y());
        }
        return;
    }
    // A touchpad tells pixels, on both axes at once; a wheel tells its notches.
    QPoint pixels =
        event->pixelDelta().isNull() ? angle * NotchPixels / Notch : event->pixelDelta();
    // Shift turns a plain wheel sideways, unless the system did so already.
    if ((event->modifiers() & Qt::ShiftModifier) && pixels.x() == 0) {
        // With Shift, (0, -40) becomes (-40, 0).
        pixels = {pixels.y(), 0};
    }
    if (!pixels.isNull()) {
        emit Scrolled(pixels.x(), pixels.y());
    }
}

void WorkArea::keyReleaseEvent(QKeyEvent* event) {
    // Delete acts on release, and repeats are skipped, so holding the key deletes only once.
    if (event->key() == Qt::Key_Delete) {
        if (!event->isAutoRepeat()) {
            emit DeleteReleased();
        }
        return; // handled here, not again by the window
    }
    QWidget::keyReleaseEvent(event);
}
