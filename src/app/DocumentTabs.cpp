/*
 * Keeps a QTabBar in step with the DocumentList. Show sets the tab count, texts, tooltips and
 * selection from the list, with the bar's signals blocked. User clicks, close boxes and drags turn
 * 0-based tab indexes into 1-based entries and go to DocumentCommands. After a switch or a close,
 * Show sets the bar back to whatever the list now says.
 */
#include "app/DocumentTabs.h"

#include "app/DocumentCommands.h"
#include "core/DocumentList.h"
#include "editor/FlowchartDocument.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QTabBar>

DocumentTabs::DocumentTabs(const Parts& parts) : QObject(&parts.Bar), Ui(parts) {
    QTabBar& bar = Ui.Bar;
    bar.setObjectName(QStringLiteral("DocumentTabs"));
    bar.setTabsClosable(true);
    bar.setMovable(true);
    bar.setExpanding(false);
    bar.setDocumentMode(true);
    bar.setElideMode(Qt::ElideNone);
    bar.setUsesScrollButtons(false);
    connect(&bar, &QTabBar::currentChanged, this, [this](int index) {
        Ui.Commands.SwitchTab(index + 1);
        Show(); // a refused switch leaves the current tab chosen
    });
    connect(&bar, &QTabBar::tabCloseRequested, this, [this](int index) {
        Ui.Commands.CloseEntry(index + 1);
        Show();
    });
    connect(&bar, &QTabBar::tabMoved, this,
            [this](int from, int to) { Ui.Commands.MoveEntry(from + 1, to + 1); });
}

void DocumentTabs::Show() {
    QTabBar& bar = Ui.Bar;
    // Without the blocker, removeTab and setCurrentIndex would emit currentChanged and run
    // SwitchTab from inside Show.
    const QSignalBlocker quiet(bar);
    const DocumentList& documents = Ui.Documents;
    while (bar.count() > documents.DocumentCount()) {
        bar.removeTab(bar.count() - 1);
    }
    while (bar.count() < documents.DocumentCount()) {
        bar.addTab(QString());
    }
    for (int32_t entry = 1; entry <= documents.DocumentCount(); ++entry) {
        const int index = entry - 1;
        const QString name =
            QString::fromStdString(documents.DocumentFiles[static_cast<size_t>(index)]);
        // Only the current document can carry a star; the others are not in memory, so they have
        // nothing unsaved.
        const bool modified = entry == documents.CurrentDocument && Ui.Document.Modified();
        QString caption = QFileInfo(name).fileName();
        // The ampersand is doubled so it shows as itself instead of marking a shortcut letter.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        bar.setTabText(index, modified ? caption + QLatin1Char('*') : caption);
        bar.setTabToolTip(index, name);
    }
    // With no documents, the index is -1: no tab is chosen, and the bar is hidden.
    bar.setCurrentIndex(documents.CurrentDocument - 1);
    bar.setVisible(documents.IsOpen());
}
