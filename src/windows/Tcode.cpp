/*
 * The source-code side window holds a language list, Copy and Save buttons, a read-only
 * highlighted monospace view and a status bar that counts lines. Each FlowchartChanged restarts a
 * single-shot timer. When the timer fires, when the window is shown or when the language changes,
 * Regenerate asks Source for the code and replaces the text only if it differs, keeping the scroll
 * position. Copy and SaveAs both take the text as shown, and the save adds back the final newline.
 * LayOut places every child by hand and runs again on each resize.
 */
#include "windows/Tcode.h"

#include "render/qt/PictureFile.h"
#include "windows/CodeHighlighter.h"
#include "windows/SaveFileDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace {

// How long the flowchart must stay unchanged before the code is written again; each
// FlowchartChanged restarts the count.
constexpr int SettleMilliseconds = 400;

struct LanguageItem {
    CodeLanguage Language;
    const char* Caption;
    const char* Filter;
    const char* Extension;
};
// The order of these entries is the order of the language list, so a list index picks its entry
// directly; Language, SetLanguage and SaveAs all rely on that.
constexpr LanguageItem LanguageItems[] = {
    {CodeLanguage::Python, "Python 3", "Program w Pythonie (*.py)", "py"},
    {CodeLanguage::Cpp, "C++17", "Program w C++ (*.cpp)", "cpp"},
    {CodeLanguage::Pascal, "Pascal (Free Pascal)", "Program w Pascalu (*.pas)", "pas"},
};

} // namespace

Tcode::Tcode(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("code"), QStringLiteral("Kod źródłowy"), {348, 240},
                 {241, 150}),
      LanguageBox(new QComboBox(this)), CopyButton(new QPushButton(QStringLiteral("Kopiuj"), this)),
      SaveButton(new QPushButton(QStringLiteral("Zapisz jako…"), this)),
      RxRichEdit1(new QTextEdit(this)), StatusBar1(new QStatusBar(this)),
      Highlighter(new CodeHighlighter(RxRichEdit1->document(), RxRichEdit1->palette())),
      Settle(new QTimer(this)) {
    // Filled before the currentIndexChanged connection below is made, so selecting the first added
    // item neither touches the highlighter nor regenerates.
    for (const LanguageItem& item : LanguageItems) {
        LanguageBox->addItem(QString::fromUtf8(item.Caption));
    }
    LanguageBox->setObjectName(QStringLiteral("LanguageBox"));
    LanguageBox->setAccessibleName(QStringLiteral("Język"));
    LanguageBox->view()->setAccessibleName(QStringLiteral("Język"));
    RxRichEdit1->setAccessibleName(QStringLiteral("Kod źródłowy"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    RxRichEdit1->setObjectName(QStringLiteral("RxRichEdit1"));
    RxRichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RxRichEdit1->setReadOnly(true);
    RxRichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RxRichEdit1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    Settle->setSingleShot(true);
    Settle->setInterval(SettleMilliseconds);

    // Regenerate stops the timer itself, so a regeneration from show or from a language change
    // also cancels a pending one.
    connect(Settle, &QTimer::timeout, this, &Tcode::Regenerate);
    // The highlighter gets the new language before the text is regenerated, so the new code is
    // coloured for its own language.
    connect(LanguageBox, &QComboBox::currentIndexChanged, this, [this] {
        Highlighter->SetLanguage(Language());
        Regenerate();
    });
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Code()); });
    connect(SaveButton, &QPushButton::clicked, this, &Tcode::SaveAs);
    // Lays out once at the constructor's size; resizeEvent keeps the layout up to date after that.
    LayOut();
}

// The code takes what the window grows by. Where the language list would get narrow, the
// buttons shrink to their captions.
void Tcode::LayOut() {
    const int w = width();
    const int h = height();
    constexpr int LeastListWidth = 120;
    // The margins 8, 4, 4 and 11 and the buttons 70 and 101 take 198 pixels, so with the list's
    // 120 the full-width buttons need a window at least 318 wide; at the least width of 241 the
    // buttons fall back to their size hints, capped at 70 and 101.
    const bool roomy = w - 8 - 4 - 70 - 4 - 101 - 11 >= LeastListWidth;
    const int save = roomy ? 101 : std::min(101, SaveButton->sizeHint().width());
    const int copy = roomy ? 70 : std::min(70, CopyButton->sizeHint().width());
    const int saveLeft = w - 11 - save;
    const int copyLeft = saveLeft - 4 - copy;
    // The list gets everything left of the Copy button; at w = 348 the Save button starts at 236,
    // Copy at 162, and the list is 162 − 12 = 150 wide.
    LanguageBox->setGeometry(8, 2, copyLeft - 4 - 8, 20);
    CopyButton->setGeometry(copyLeft, 2, copy, 20);
    SaveButton->setGeometry(saveLeft, 2, save, 20);
    // The text fills the area below the button row, with 8- and 11-pixel side margins, and leaves
    // the bottom 19 pixels to the status bar.
    RxRichEdit1->setGeometry(8, 24, w - 19, h - 47);
    StatusBar1->setGeometry(0, h - 19, w, 19);
}

void Tcode::resizeEvent(QResizeEvent* event) {
    SideWindow::resizeEvent(event);
    LayOut();
}

void Tcode::SetSource(std::function<std::string(CodeLanguage)> source) {
    Source = std::move(source);
    // A new source may give different code, so a regeneration is scheduled just as after an edit.
    FlowchartChanged();
}

void Tcode::FlowchartChanged() {
    // Only a shown window keeps up; a hidden one catches up when it is shown.
    if (isVisible()) {
        Settle->start();
    }
}

CodeLanguage Tcode::Language() const {
    // currentIndex is −1 while the list is empty; max falls back to the first entry then.
    return LanguageItems[std::max(0, LanguageBox->currentIndex())].Language;
}

void Tcode::SetLanguage(CodeLanguage language) {
    // A language not in the table leaves the selection as it is; selecting a different index fires
    // the currentIndexChanged handler, which updates the highlighter and regenerates.
    for (int i = 0; i < static_cast<int>(std::size(LanguageItems)); ++i) {
        if (LanguageItems[i].Language == language) {
            LanguageBox->setCurrentIndex(i);
        }
    }
}

QString Tcode::Code() const {
    return RxRichEdit1->toPlainText();
}

void Tcode::showEvent(QShowEvent* event) {
    SideWindow::showEvent(event);
    // A hidden window skipped the timer, so showing it brings the text up to date at once.
    Regenerate();
}

void Tcode::Regenerate() {
    // Stopped first, so a pending settle does not run the same regeneration again just afterwards.
    Settle->stop();
    if (!Source) {
        return;
    }
    const QString code = QString::fromStdString(Source(Language()));
    // The shown text has its final newline dropped below, so the comparison adds one back; equal
    // code leaves the text, the selection and the scroll position untouched.
    if (code == RxRichEdit1->toPlainText() + QLatin1Char('\n')) {
        return; // unchanged: the reader keeps their place
    }
    // setPlainText resets the scroll bar, so its value is saved and restored; a shorter text makes
    // the scroll bar clamp the value to its new maximum.
    const int scrolled = RxRichEdit1->verticalScrollBar()->value();
    // One trailing newline is chopped, so the view has no empty last line and blockCount counts
    // only code lines; for example "a\nb\n" shows as "a\nb", which is 2 lines.
    RxRichEdit1->setPlainText(code.chopped(code.endsWith(QLatin1Char('\n')) ? 1 : 0));
    RxRichEdit1->verticalScrollBar()->setValue(scrolled);
    StatusBar1->showMessage(
        QStringLiteral("Wierszy: %1").arg(RxRichEdit1->document()->blockCount()));
}

void Tcode::SaveAs() {
    // The entry's filter and extension go to the save dialog, so the suggested file type matches
    // the language shown.
    const LanguageItem& item = LanguageItems[LanguageBox->currentIndex()];
    const QString name =
        AskSaveFileName(this, QStringLiteral("Zapisz kod jako"), QString::fromUtf8(item.Filter),
                        QString::fromLatin1(item.Extension));
    // An empty name is taken as no choice: nothing is written and the status bar keeps its
    // message.
    if (name.isEmpty()) {
        return;
    }
    // The newline removed for display is added back, so the saved file ends with one; the text is
    // written as UTF-8.
    if (!SaveWholeFile(name, (Code() + QLatin1Char('\n')).toUtf8())) {
        StatusBar1->showMessage(QStringLiteral("Nie można zapisać pliku."));
        return;
    }
    StatusBar1->showMessage(QStringLiteral("Zapisano: %1").arg(name));
}
