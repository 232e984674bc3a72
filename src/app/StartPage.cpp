/*
 * Builds the page that covers the drawing area while nothing is open. It is a centred column with
 * a title, buttons for a new flowchart and for opening a file, a list of recent files and one
 * button for each example. Clicks only emit the page's signals; the owner decides what to open.
 * The constructor lays everything out once and leaves an empty layout for the recent files, which
 * ShowRecent empties and refills on each call.
 */
#include "app/StartPage.h"

#include "app/Examples.h"
#include "windows/WindowColours.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// At most this many recent files get a button; later entries in the list are ignored.
constexpr int ShownRecentFiles = 8;

// The label's own font is copied, so only its size and weight change; the colour comes from the
// cover's text colour.
QLabel* Heading(const QString& text, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(WindowColours::CoverText.name()));
    return label;
}

// The hint, which is a shortcut or a full path, becomes the tooltip.
QPushButton* Choice(const QString& caption, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumWidth(320);
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 6px 12px;"));
    return button;
}

} // namespace

// Stretches on both sides and above and below keep the column in the middle of the page, whatever
// its size.
StartPage::StartPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StartPage"));
    auto* outer = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    outer->addStretch();
    outer->addLayout(column);
    outer->addStretch();
    column->addStretch();
    column->addWidget(Heading(QStringLiteral("Trelindo"), 20, this));
    column->addSpacing(12);

    QPushButton* fresh = Choice(QStringLiteral("Nowy schemat"), QStringLiteral("Ctrl+N"), this);
    fresh->setObjectName(QStringLiteral("StartNew"));
    connect(fresh, &QPushButton::clicked, this, &StartPage::NewChosen);
    QPushButton* open = Choice(QStringLiteral("Otwórz..."), QStringLiteral("Ctrl+O"), this);
    open->setObjectName(QStringLiteral("StartOpen"));
    connect(open, &QPushButton::clicked, this, &StartPage::OpenChosen);
    column->addWidget(fresh);
    column->addWidget(open);

    column->addSpacing(12);
    column->addWidget(Heading(QStringLiteral("Ostatnio otwierane"), 11, this));
    Recent = new QVBoxLayout;
    column->addLayout(Recent);

    column->addSpacing(12);
    column->addWidget(Heading(QStringLiteral("Przykłady"), 11, this));
    for (const QString& name : Examples::Names()) {
        QPushButton* example = Choice(Examples::Title(name), QFileInfo(name).fileName(), this);
        // Each button's lambda keeps its own copy of the example's name and passes it to
        // ExampleChosen.
        connect(example, &QPushButton::clicked, this, [this, name] { emit ExampleChosen(name); });
        column->addWidget(example);
    }
    column->addStretch();
}

void StartPage::ShowRecent(const std::vector<std::string>& paths) {
    // Later: the button whose click brought the page back may still be in its handler.
    while (QLayoutItem* item = Recent->takeAt(0)) {
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    // shown is tested before it grows. With 10 paths the first 8 get buttons, and the ninth finds
    // shown equal to 8 and stops the loop. With no paths shown stays 0, and a single quiet label
    // takes the list's place.
    int shown = 0;
    for (const std::string& path : paths) {
        if (shown++ == ShownRecentFiles) {
            break;
        }
        const QString name = QString::fromStdString(path);
        QPushButton* file = Choice(QFileInfo(name).fileName(), name, this);
        // A file gone from disk keeps its greyed button, so the list still shows it in its place.
        file->setEnabled(QFileInfo(name).isFile());
        connect(file, &QPushButton::clicked, this, [this, path] { emit RecentChosen(path); });
        Recent->addWidget(file);
    }
    if (shown == 0) {
        auto* none = new QLabel(QStringLiteral("Brak"), this);
        none->setStyleSheet(QStringLiteral("color: %1;").arg(WindowColours::CoverQuietText.name()));
        Recent->addWidget(none);
    }
}
