/*
 * The about box shows the title, the makers, the version and an animated picture. AboutPicture
 * draws a small flowchart into a white 109-pixel image, which the dialog hands to an
 * AboutAnimation; a FrameView paints the animation's current frame. Every child sits at a fixed
 * position in a fixed-size window. Once shown, the dialog centres itself on the primary screen,
 * draws one step at once, and then a 100 ms timer steps the animation and repaints the view. The
 * e-mail line exists only for a non-empty address and opens a mailto link when clicked.
 */
#include "windows/Tinfo.h"

#include "TrelindoVersion.h"
#include "windows/WindowFont.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// Shows the animation's current frame.
class FrameView : public QWidget {
public:
    // Holds a reference to the animation, not a copy, so each repaint shows the frame that Step
    // last produced.
    FrameView(QWidget* parent, const AboutAnimation& effect) : QWidget(parent), Effect(effect) {}

protected:
    // Drawn unscaled at 0,0; the view shows as much of the frame as its own size allows.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, Effect.Frame()); }

private:
    const AboutAnimation& Effect;
};

// A label that turns blue under the pointer and opens the mail program when clicked.
class MailLabel : public QLabel {
public:
    MailLabel(QWidget* parent, const QString& address)
        : QLabel(QStringLiteral("e-mail: ") + address, parent), Address(address) {
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignCenter);
    }

protected:
    // While the pointer is over the label, its text takes the palette's link colour.
    void enterEvent(QEnterEvent*) override {
        QPalette link = palette();
        link.setColor(QPalette::WindowText, link.color(QPalette::Link));
        setPalette(link);
    }
    // A default palette takes the link colour off again.
    void leaveEvent(QEvent*) override { setPalette(QPalette()); }
    void mouseReleaseEvent(QMouseEvent*) override {
        // The address is handed to the desktop as a mailto URL, which opens the mail program.
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Address));
    }

private:
    QString Address;
};

// A sunken box frame at a fixed place; one surrounds the text area and one the picture.
QFrame* Bevel(QWidget* parent, const QRect& place) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(place);
    return bevel;
}

} // namespace

QImage AboutPicture() {
    // A white 109 by 109 image; the shapes below stay between about x 4 and 100 and y 6 and 100.
    QImage picture(109, 109, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn about the middle of the 104 pixels the box shows, a little inside them.
    p.setPen(QPen(QColor(20, 40, 90), 2));
    p.setBrush(QColor(120, 200, 120));
    // A green rounded start box, 44 by 18, with a line down to the diamond's top at y 36.
    p.drawRoundedRect(QRectF(30, 6, 44, 18), 9, 9);
    p.drawLine(52, 24, 52, 36);
    p.setBrush(QColor(250, 210, 90));
    // A diamond 48 pixels wide, centred at (52, 54); lines from its left and right corners run
    // down to two blue boxes at y 84.
    p.drawPolygon(QPolygonF{{52, 36}, {76, 54}, {52, 72}, {28, 54}});
    p.drawLine(28, 54, 14, 54);
    p.drawLine(14, 54, 14, 84);
    p.drawLine(76, 54, 90, 54);
    p.drawLine(90, 54, 90, 84);
    p.setBrush(QColor(110, 160, 230));
    p.drawRect(QRectF(4, 84, 20, 16));
    p.drawRect(QRectF(80, 84, 20, 16));
    return picture;
}

Tinfo::Tinfo(QWidget* parent, const QString& title, const QString& contactAddress)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      Effect(AboutPicture(), QSize(105, 105)), PaintBox1(new FrameView(this, Effect)),
      Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("info"));
    setWindowTitle(QStringLiteral("O programie ..."));
    setFont(WindowFont());
    // A fixed size, since every child below is placed by absolute coordinates within 327 by 177.
    setFixedSize(327, 177);
    Bevel(this, {4, 4, 313, 130});
    // This 109-pixel bevel at 14,14 frames the 104-pixel picture view placed at 16,16.
    Bevel(this, {14, 14, 109, 109});

    auto* label1 = new QLabel(title, this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(12);
    label1->setFont(bold);
    label1->setAlignment(Qt::AlignCenter);
    label1->setGeometry(129, 17, 180, 16);

    auto* label2 =
        new QLabel(QStringLiteral("Program do nauki algorytmów\nza pomocą schematów blokowych\n\n"
                                  "Zespół programu Trelindo"),
                   this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label2->setGeometry(129, 43, 180, 79);

    // An empty address leaves the e-mail line out altogether.
    if (!contactAddress.isEmpty()) {
        auto* mail = new MailLabel(this, contactAddress);
        mail->setObjectName(QStringLiteral("RxLabel1"));
        mail->setGeometry(129, 109, 183, 13);
    }

    auto* version =
        new QLabel(QStringLiteral("wersja ") + QString::fromLatin1(TrelindoVersion), this);
    version->setObjectName(QStringLiteral("Label3"));
    version->move(264, 152);

    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(16, 16, 104, 104);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(128, 144, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &Tinfo::AnimationStep);
}

void Tinfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // primaryScreen may be null when there is no screen; the dialog then stays where it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        // The frame, title bar included, is centred rather than the client area.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // One step before the timer starts, so the picture appears at once rather than after 100 ms.
    AnimationStep();
    // Each show restarts the 100 ms timer from zero.
    Timer1->start();
}

void Tinfo::AnimationStep() {
    Effect.Step();
    PaintBox1->update();
}
