/*
 * Qt tests of the About box. One part tests the AboutAnimation that turns a picture frame by
 * frame: each Step moves it on, after which Frame, Angle and Index report the new state. The other
 * tests the Tinfo window that shows the animation with the program's title, version and an
 * optional e-mail address.
 */
#include "TrelindoVersion.h"
#include "windows/AboutAnimation.h"
#include "windows/Tinfo.h"

#include <QLabel>
#include <QtTest>

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void FirstFrameShowsThePictureUnchanged() {
        const QImage picture = AboutPicture();
        // The frame is 105 by 105 pixels and, on the first step, is the top-left corner of the
        // picture.
        AboutAnimation effect(picture, QSize(105, 105));
        effect.Step();
        QCOMPARE(effect.Frame(), picture.copy(0, 0, 105, 105));
        effect.Step();
        // From the second step on, the frame changes.
        QVERIFY(effect.Frame() != picture.copy(0, 0, 105, 105));
    }

    void AngleSweepsUpAndBack() {
        AboutAnimation effect(AboutPicture(), QSize(105, 105));
        QList<int> angles, indexes;
        for (int tick = 0; tick < 62; ++tick) {
            effect.Step();
            angles << effect.Angle();
            indexes << effect.Index();
        }
        // The angle starts at 7 and rises by 6 each step, so step 58 reaches 7 + 58 × 6 = 355. It
        // then turns back and falls by 6.
        QCOMPARE(angles.mid(0, 3), (QList<int>{7, 13, 19}));
        QCOMPARE(angles[58], 355);
        QCOMPARE(angles[59], 355); // the turn: up to 361, at once back to 355
        QCOMPARE(indexes[59], 5);
        QCOMPARE(angles[60], 349);
        QCOMPARE(indexes[60], 11);
    }

    // The box shows the picture in a smaller frame than the picture itself: every line of it
    // must lie inside, with a pixel to spare.
    void PictureFitsWhereTheBoxShowsIt() {
        // An empty address string.
        const Tinfo box(nullptr, "Trelindo", QString());
        const auto* shown = box.findChild<QWidget*>("PaintBox1");
        QVERIFY(shown);
        const QImage picture = AboutPicture();
        QRect drawn;
        // Grows drawn to the bounding box of every pixel that is not pure white.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != qRgb(255, 255, 255)) {
                    drawn |= QRect(x, y, 1, 1);
                }
            }
        }
        // The frame shown is the animation's frame cut down to the widget's size where that is
        // smaller. The drawing must lie inside it with one pixel of margin on each side.
        const QSize frame = box.Animation().Frame().size().boundedTo(shown->size());
        QVERIFY2(QRect(QPoint(1, 1), frame - QSize(2, 2)).contains(drawn),
                 qPrintable(QStringLiteral("drawn %1,%2 to %3,%4")
                                .arg(drawn.left())
                                .arg(drawn.top())
                                .arg(drawn.right())
                                .arg(drawn.bottom())));
    }

    void BoxShowsTitleVersionAndAddressOnlyWhenGiven() {
        Tinfo plain(nullptr, "Trelindo", QString());
        QCOMPARE(plain.findChild<QLabel*>("Label1")->text(), QStringLiteral("Trelindo"));
        // The same version as `trelindo --version` prints.
        QCOMPARE(plain.findChild<QLabel*>("Label3")->text(),
                 QStringLiteral("wersja ") + QString::fromLatin1(TrelindoVersion));
        // With no address, the e-mail label is not created at all.
        QCOMPARE(plain.findChild<QLabel*>("RxLabel1"), nullptr);
        QCOMPARE(plain.windowTitle(), QStringLiteral("O programie ..."));
        Tinfo withAddress(nullptr, "Trelindo", "szkola@example.org");
        QCOMPARE(withAddress.findChild<QLabel*>("RxLabel1")->text(),
                 QStringLiteral("e-mail: szkola@example.org"));
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
