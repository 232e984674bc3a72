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
        AboutAnimation effect(picture, QSize(105, 105));
        effect.Step();
        QCOMPARE(effect.Frame(), picture.copy(0, 0, 105, 105));
        effect.Step();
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
        QCOMPARE(angles.mid(0, 3), (QList<int>{7, 13, 19}));
        QCOMPARE(angles[58], 355);
        QCOMPARE(angles[59], 355); // the turn: up to 361, at once back to 355
        QCOMPARE(indexes[59], 5);
        QCOMPARE(angles[60], 349);
        QCOMPARE(indexes[60], 11);
    }

    void BoxShowsTitleVersionAndAddressOnlyWhenGiven() {
        Tinfo plain(nullptr, "Trelindo", QString());
        QCOMPARE(plain.findChild<QLabel*>("Label1")->text(), QStringLiteral("Trelindo"));
        // The same version as `trelindo --version` prints.
        QCOMPARE(plain.findChild<QLabel*>("Label3")->text(),
                 QStringLiteral("wersja ") + QString::fromLatin1(TrelindoVersion));
        QCOMPARE(plain.findChild<QLabel*>("RxLabel1"), nullptr);
        QCOMPARE(plain.windowTitle(), QStringLiteral("O programie ..."));
        Tinfo withAddress(nullptr, "Trelindo", "szkola@example.org");
        QCOMPARE(withAddress.findChild<QLabel*>("RxLabel1")->text(),
                 QStringLiteral("e-mail: szkola@example.org"));
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
