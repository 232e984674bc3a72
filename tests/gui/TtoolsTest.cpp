/*
 * Drives the block-properties window Ttools through QtTest, with RecordingHost standing in for the
 * main window, and checks what the window shows and which host calls it makes, in order. Before
 * every slot, init() builds a fresh, exposed window and empties the host's log; cleanup() destroys
 * the window. Each test feeds a block through ShowBlockProperties(kind, text, altIsYes), then
 * types or clicks in child controls found by object name. It then compares the text passed to
 * StoreBlockText, the sequence in Calls, or pixels grabbed from the preview against a word painted
 * alone.
 */
#include "windows/Ttools.h"

#include "core/Block.h"
#include "windows/BlockPropertiesHost.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

namespace {

// The main window's side, reduced to a log of what the window asked for.
class RecordingHost final : public BlockPropertiesHost {
public:
    // Each callback logs its name in Calls for order checks, and text stores also keep the raw
    // bytes in Texts, so a test can compare exactly what was stored last.
    void StoreBlockText(std::string win1250) override {
        Calls << QStringLiteral("text");
        Texts.push_back(std::move(win1250));
    }
    // The flag is printed as a number, so the swap test expects exactly "alt 0" and then "alt 1".
    void StoreAltIsYes(uint8_t altIsYes) override {
        Calls << QStringLiteral("alt %1").arg(altIsYes);
    }
    void ClearEditAnchor() override { Calls << QStringLiteral("clear"); }
    void SetEditAnchorFromSelection() override { Calls << QStringLiteral("anchor"); }

    // One entry per host call, in call order; hostCallsWhileFilling compares the whole list, so an
    // extra or reordered call fails it.
    QStringList Calls;
    // Grows with every StoreBlockText; tests read back(), so only the latest store is checked.
    std::vector<std::string> Texts;
};

// '\n' stands for a press of Enter.
void Type(QPlainTextEdit* field, const QString& keys) {
    // Splitting "a<\nb" gives "a<" and "b", and Return is sent only between parts. A trailing
    // Enter therefore needs a trailing "\n", which yields an empty last part.
    const QStringList lines = keys.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(field, Qt::Key_Return);
        }
        // keyClicks() knows only ASCII; the field inserts whatever text a key press carries.
        for (const QChar character : lines[i]) {
            // A key event with an unknown key code but a text payload makes the field insert that
            // character, so letters such as "ł" arrive as a real key press.
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

// Below the exit lines and clear of the diamond.
constexpr QSize WordSize(16, 14);

// The pixels of one exit word as the preview would show it alone on white.
QImage Word(const QWidget& preview, const QString& text, QSize size = WordSize) {
    // RGB32 matches the format Shown() converts to, so QCOMPARE on the two images compares like
    // pixels.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The preview's own font gives the same glyphs and metrics that the preview paints with.
    painter.setFont(preview.font());
    painter.setPen(Qt::black);
    // The rectangle is larger than the image, so the word is clipped to the image size, not
    // wrapped. Because it is drawn from the top-left, Shown() must be given the point where the
    // preview draws the word's top-left.
    painter.drawText(QRect(0, 0, 100, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

// Past the preview's edge the copy is black, so a cut word never matches.
QImage Shown(QWidget& preview, QPoint at, QSize size = WordSize) {
    return preview.grab().toImage().convertToFormat(QImage::Format_RGB32).copy({at, size});
}

} // namespace

class TtoolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Ttools> Tools;
    // Reset by assignment in init(), so logs never carry over between slots.
    RecordingHost Host;

    // qFatal stops the whole run, not just one slot, so a renamed control shows up at once in
    // every test that uses it.
    template <typename T> T* Find(const char* name) const {
        T* found = Tools->findChild<T*>(QLatin1String(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }

private slots:
    void init() {
        Host = {};
        // With no parent, the window is top-level and owned only by Tools, so reset() in cleanup()
        // destroys it.
        Tools = std::make_unique<Ttools>(nullptr);
        Tools->SetHost(&Host);
        Tools->show();
        // Visibility checks and grab() below assume the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(Tools.get()));
    }

    void cleanup() { Tools.reset(); }

    void startsWithNoOptions() {
        // Checked before any block is shown, so this is the empty state.
        QCOMPARE(Tools->size(), QSize(241, 265)); // the block, then its breakpoint
        QVERIFY(!Find<QWidget>("Panel1")->isVisible());
        QVERIFY(!Find<QWidget>("Panel2")->isVisible());
        QCOMPARE(Find<QLabel>("Label4")->text(),
                 QStringLiteral("Brak opcji dla\nwybranego bloku."));
    }

    void twoLinesShowOnTwoLines() {
        // "\r" separates lines in the block text; the field shows them as two paragraphs joined by
        // "\n".
        Tools->ShowBlockProperties(bkProcess, "a=1\rb=2", 0);
        auto* memo2 = Find<QPlainTextEdit>("memo2");
        QCOMPARE(memo2->blockCount(), 2);
        QCOMPARE(memo2->toPlainText(), QStringLiteral("a=1\nb=2"));

        QTextCursor cursor = memo2->textCursor();
        cursor.setPosition(memo2->document()->findBlockByNumber(1).position());
        memo2->setTextCursor(cursor);
        // The space indents "b=2" in the field, yet the stored text has no indent, because blanks
        // opening a later line are dropped on storing.
        QTest::keyClick(memo2, Qt::Key_Space);
        QCOMPARE(memo2->toPlainText(), QStringLiteral("a=1\n b=2"));
        QCOMPARE(Host.Texts.back(), "a=1\rb=2");
    }

    void instructionsStored_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        // Backspacing the only character stores a single blank, not an empty string.
        QTest::newRow("emptied") << QByteArray("x") << QStringLiteral("\b") << QByteArray(" ");
        // Blanks opening the second and later lines are dropped; the first line keeps its blanks,
        // as a later row shows.
        QTest::newRow("indented lines")
            << QByteArray() << QStringLiteral("a=1\n   b=2\n  c=3") << QByteArray("a=1\rb=2\rc=3");
        QTest::newRow("line of blanks")
            << QByteArray() << QStringLiteral("a=1\n   \nb=2") << QByteArray("a=1\r\rb=2");
        QTest::newRow("first line keeps its blanks")
            << QByteArray() << QStringLiteral("  a=1") << QByteArray("  a=1");
        // Each non-ASCII character must be stored as the single byte listed in the row.
        QTest::newRow("Polish letters") << QByteArray() << QStringLiteral("write żółć, Ś")
                                        << QByteArray("write \xBF\xF3\xB3\xE6, \x8C");
        // The literal is split because a hex escape keeps reading hex digits, so "\xA0b" would be
        // one escape, not A0 followed by 'b'.
        QTest::newRow("non-breaking space") << QByteArray() << QStringLiteral("a\u00A0b")
                                            << QByteArray("a\xA0"
                                                          "b");
    }

    void instructionsStored() {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        Tools->ShowBlockProperties(bkInputOutput, before.toStdString(), 0);
        auto* memo2 = Find<QPlainTextEdit>("memo2");
        // Moving to the end makes typed keys append to the loaded text.
        memo2->moveCursor(QTextCursor::End);
        // The "\b" marker stands for one Backspace, which Type() cannot send.
        if (typed == QStringLiteral("\b")) {
            QTest::keyClick(memo2, Qt::Key_Backspace);
        } else {
            Type(memo2, typed);
        }
        QVERIFY(!Host.Texts.empty());
        QCOMPARE(QByteArray::fromStdString(Host.Texts.back()), stored);
    }

    void conditionStored_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("stored");
        // Each row checks that the field keeps exactly what was typed, except that Enter shows as
        // a blank, while the stored text is tidied as listed.
        QTest::newRow("two blanks each side")
            << QStringLiteral("a  <  b") << QStringLiteral("a  <  b") << QByteArray("a<b");
        QTest::newRow("three blanks leave one")
            << QStringLiteral("a   <b") << QStringLiteral("a   <b") << QByteArray("a <b");
        QTest::newRow("leading blanks")
            << QStringLiteral("   x>1") << QStringLiteral("   x>1") << QByteArray("x>1");
        QTest::newRow("Enter is a blank")
            << QStringLiteral("a<\nb") << QStringLiteral("a< b") << QByteArray("a< b");
        QTest::newRow("Polish letters")
            << QStringLiteral("ł<ą") << QStringLiteral("ł<ą") << QByteArray("\xB3<\xB9");
    }

    void conditionStored() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, stored);
        // A decision starts empty here, so the typed text alone is what gets stored.
        Tools->ShowBlockProperties(bkDecision, "", 1);
        auto* memo1 = Find<QPlainTextEdit>("Memo1");
        Type(memo1, typed);
        QCOMPARE(memo1->toPlainText(), shown);
        QCOMPARE(QByteArray::fromStdString(Host.Texts.back()), stored);
    }

    void pastedLineBreakInConditionStoredAsBlank() {
        Tools->ShowBlockProperties(bkDecision, "", 1);
        auto* memo1 = Find<QPlainTextEdit>("Memo1");
        // insertPlainText bypasses key handling; a pasted line break must still be stored as a
        // blank.
        memo1->insertPlainText(QStringLiteral("a<\nb"));
        QCOMPARE(Host.Texts.back(), "a< b");
    }

    void swapFlipsTheExitWords() {
        Tools->ShowBlockProperties(bkDecision, "a<b", 1);
        auto* preview = Find<QWidget>("PaintBox1");
        // With altIsYes at 1, "Nie" is drawn left of the diamond and "Tak" right of it.
        QCOMPARE(Shown(*preview, {3, 52}), Word(*preview, QStringLiteral("Nie")));
        QCOMPARE(Shown(*preview, {80, 52}), Word(*preview, QStringLiteral("Tak")));

        // Cleared so the comparison sees only the calls caused by the click.
        Host.Calls.clear();
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        // The click turns 1 into 0 with exactly one host call and no text store.
        QCOMPARE(Host.Calls, QStringList{QStringLiteral("alt 0")});
        QCOMPARE(Shown(*preview, {3, 52}), Word(*preview, QStringLiteral("Tak")));
        QCOMPARE(Shown(*preview, {80, 52}), Word(*preview, QStringLiteral("Nie")));

        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        // A second click restores 1; only the newest call is checked.
        QCOMPARE(Host.Calls.last(), QStringLiteral("alt 1"));
    }

    // The words right of the diamond are the ones the box's edge can cut.
    void previewShowsTheRightHandWordsWhole_data() {
        QTest::addColumn<int>("altIsYes");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("word");
        QTest::newRow("Shift") << 1 << QPoint(80, 35) << QStringLiteral("Shift");
        QTest::newRow("Tak") << 1 << QPoint(80, 52) << QStringLiteral("Tak");
        QTest::newRow("Nie") << 0 << QPoint(80, 52) << QStringLiteral("Nie");
    }
    void previewShowsTheRightHandWordsWhole() {
        QFETCH(int, altIsYes);
        QFETCH(QPoint, at);
        QFETCH(QString, word);
        Tools->ShowBlockProperties(bkDecision, "a<b", static_cast<uint8_t>(altIsYes));
        auto* preview = Find<QWidget>("PaintBox1");
        // The width is the word's full advance plus one pixel, so the whole word must match, not
        // just a 16-pixel slice.
        const QSize whole(preview->fontMetrics().horizontalAdvance(word) + 1, WordSize.height());
        QCOMPARE(Shown(*preview, at, whole), Word(*preview, word, whole));
        // The preview itself must also end inside its parent.
        QVERIFY(preview->geometry().right() < preview->parentWidget()->width());
    }

    void panelsByKind_data() {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("panel"); // the visible panel, empty for none
        QTest::addColumn<QString>("field"); // the block's text field, which Enter enters
        QTest::newRow("process") << int(bkNone) << int(bkProcess) << QStringLiteral("Panel1")
                                 << QStringLiteral("memo2");
        QTest::newRow("input/output") << int(bkNone) << int(bkInputOutput)
                                      << QStringLiteral("Panel1") << QStringLiteral("memo2");
        QTest::newRow("decision") << int(bkProcess) << int(bkDecision) << QStringLiteral("Panel2")
                                  << QStringLiteral("Memo1");
        QTest::newRow("start") << int(bkDecision) << int(bkStart) << QString() << QString();
        QTest::newRow("end") << int(bkProcess) << int(bkEnd) << QString() << QString();
        QTest::newRow("none") << int(bkProcess) << int(bkNone) << QString() << QString();
        // A node has no text: no panel of the previous block stays to edit it unseen.
        QTest::newRow("node after a decision")
            << int(bkDecision) << int(bkNode) << QString() << QString();
        QTest::newRow("node after a process")
            << int(bkProcess) << int(bkNode) << QString() << QString();
    }

    void panelsByKind() {
        QFETCH(int, previous);
        QFETCH(int, kind);
        QFETCH(QString, panel);
        QFETCH(QString, field);
        // A different block is shown first, so each row also checks that its panel is hidden again
        // when the kind changes.
        Tools->ShowBlockProperties(previous, "x=1", 1);
        Tools->ShowBlockProperties(kind, kind == bkNode ? "" : "y=2", 1);
        QCOMPARE(Find<QWidget>("Panel1")->isVisible(), panel == QStringLiteral("Panel1"));
        QCOMPARE(Find<QWidget>("Panel2")->isVisible(), panel == QStringLiteral("Panel2"));
        // Showing a block never takes the keyboard from where the user has it.
        QVERIFY(!Tools->focusWidget() || !Tools->focusWidget()->inherits("QPlainTextEdit"));
        // EnterText() reports whether the block has a text field to move to, and the block's field
        // must then hold the focus.
        QCOMPARE(Tools->EnterText(), !field.isEmpty());
        if (!field.isEmpty()) {
            QCOMPARE(Tools->focusWidget()->objectName(), field);
            const auto* shown = Find<QPlainTextEdit>(field.toLatin1().constData());
            QCOMPARE(shown->toPlainText(), QStringLiteral("y=2"));
            QCOMPARE(shown->textCursor().position(), 3); // typing goes on at the end
        }
    }

    void headingByKind_data() {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("process");
        QTest::newRow("process") << int(bkInputOutput) << int(bkProcess) << true;
        QTest::newRow("input/output") << int(bkProcess) << int(bkInputOutput) << false;
    }

    void headingByKind() {
        QFETCH(int, previous);
        QFETCH(int, kind);
        QFETCH(bool, process);
        // Shown twice so each row checks that switching kinds toggles the label and Panel3 both
        // ways.
        Tools->ShowBlockProperties(previous, "", 0);
        Tools->ShowBlockProperties(kind, "", 0);
        QCOMPARE(Find<QLabel>("Label2")->isVisible(), process);
        QCOMPARE(Find<QLabel>("Label5")->isVisible(), !process);
        QCOMPARE(Find<QWidget>("Panel3")->isVisible(), !process);
    }

    void hostCallsWhileFilling_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("calls");
        const QString clear = QStringLiteral("clear");
        const QString anchor = QStringLiteral("anchor");
        const QString text = QStringLiteral("text");
        // The tidied text is laid out about the centre the block had when it was selected.
        QTest::newRow("process with a new text")
            << int(bkProcess) << QByteArray("a=1\r b=2") << QStringList{clear, anchor, text};
        QTest::newRow("process with the shown text")
            << int(bkProcess) << QByteArray("x=1") << QStringList{clear, anchor};
        // Another block's text, already tidy, is only shown: loading it is no edit.
        QTest::newRow("process with another tidy text")
            << int(bkProcess) << QByteArray("y=2") << QStringList{clear, anchor};
        QTest::newRow("decision") << int(bkDecision) << QByteArray("a<b")
                                  << QStringList{clear, anchor};
        QTest::newRow("start") << int(bkStart) << QByteArray() << QStringList{clear, anchor};
        QTest::newRow("node") << int(bkNode) << QByteArray() << QStringList{clear, anchor};
        // With no block, only the anchor is cleared and none is set.
        QTest::newRow("none") << int(bkNone) << QByteArray() << QStringList{clear};
    }

    void hostCallsWhileFilling() {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, calls);
        // The baseline "x=1" lets the "shown text" row reload the same text.
        Tools->ShowBlockProperties(bkProcess, "x=1", 0);
        Host.Calls.clear();
        Host.Texts.clear();
        Tools->ShowBlockProperties(kind, text.toStdString(), 1);
        QCOMPARE(Host.Calls, calls);
        if (calls.contains(QStringLiteral("text"))) {
            // Only the row with an untidy text stores anything, and what it stores is that text
            // tidied.
            QCOMPARE(Host.Texts.back(), "a=1\rb=2");
        }
    }

    void longTextPassedWhole() {
        // 300 characters, so a store that cut the text short would fail the comparison.
        const std::string text(300, 'a');
        Tools->ShowBlockProperties(bkProcess, "x=1\r " + text, 0);
        // The blank after "\r" is dropped even when loading, while the long line itself must come
        // through whole.
        QCOMPARE(Host.Texts.back(), "x=1\r" + text);
    }

    void withoutHostEditsGoNowhere() {
        // Typing, clicking and showing blocks must not reach Host once it is detached, so Calls,
        // emptied in init(), stays empty.
        Tools->SetHost(nullptr);
        Tools->ShowBlockProperties(bkDecision, "a<b", 1);
        Type(Find<QPlainTextEdit>("Memo1"), QStringLiteral(" c"));
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
        Tools->ShowBlockProperties(bkProcess, "x=1", 1);
        Type(Find<QPlainTextEdit>("memo2"), QStringLiteral("2"));
        QVERIFY(Host.Calls.isEmpty());
    }
};

// The generated moc file is included because the Q_OBJECT test class is declared in this .cpp.
QTEST_MAIN(TtoolsTest)
#include "TtoolsTest.moc"
