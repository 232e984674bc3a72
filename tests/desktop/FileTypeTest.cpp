// The installed file type, as desktops and file managers read it from shared-mime-info: a
// flowchart is recognised by its name and, renamed, by its first four bytes; an exercise by its
// name.
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

class FileTypeTest : public QObject {
    Q_OBJECT

private slots:
    void FlowchartsAreOurTypeByNameOrContent_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("by its extension") << QStringLiteral("suma.alg");
        QTest::newRow("in capitals") << QStringLiteral("SUMA.ALG");
        QTest::newRow("without an extension") << QStringLiteral("praca_ucznia");
        QTest::newRow("with an unknown extension") << QStringLiteral("praca.kopia");
    }

    void FlowchartsAreOurTypeByNameOrContent() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QStringLiteral(TRELINDO_EXAMPLES "/suma.alg"), dir.filePath(name)));
        const QMimeType type = QMimeDatabase().mimeTypeForFile(dir.filePath(name));
        QCOMPARE(type.name(), QStringLiteral("application/x-trelindo-algorithm"));
    }

    // A desktop opens an exercise with the program, whatever other TOML types it knows.
    void ExercisesAreOurTypeByName() {
        const QMimeType type = QMimeDatabase().mimeTypeForFile(
            QStringLiteral(TRELINDO_EXAMPLES "/zadania/3-petle/suma.zadanie.toml"));
        QCOMPARE(type.name(), QStringLiteral("application/x-trelindo-exercise"));
        QVERIFY(type.inherits(QStringLiteral("text/plain")));
    }

    void TheTypeHasItsPolishNameAndIcon() {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        const QMimeType type =
            QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-trelindo-algorithm"));
        QVERIFY(type.isValid());
        QCOMPARE(type.comment(), QStringLiteral("Schemat blokowy algorytmu Trelindo"));
        QCOMPARE(type.iconName(), QStringLiteral("trelindo"));
    }

    // Any other file called .alg is still ours by name; contents decide only without one.
    void OtherFilesAreNotFlowcharts() {
        QTemporaryDir dir;
        QFile text(dir.filePath(QStringLiteral("notatki")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("to nie jest schemat\n");
        text.close();
        QVERIFY(QMimeDatabase().mimeTypeForFile(text.fileName()).name() !=
                QStringLiteral("application/x-trelindo-algorithm"));
    }
};

QTEST_GUILESS_MAIN(FileTypeTest)
#include "FileTypeTest.moc"
