/*
 * Keeps the window caption and the Okna1 menu's per-document items in step with the document list.
 * ShowCaption writes the application title, then the current name and a star while modified.
 * RebuildMenu replaces every document item with one checkable item per entry, also registered in
 * the menu's DocumentList. Triggering an item asks DocumentCommands to switch.
 */
#include "app/DocumentTitles.h"

#include "app/ApplicationTitle.h"
#include "app/DocumentCommands.h"
#include "app/MainMenu.h"
#include "core/DocumentList.h"
#include "editor/FlowchartDocument.h"

#include <QMenu>
#include <QWidget>

DocumentTitles::DocumentTitles(const Parts& parts) : QObject(&parts.Window), Ui(parts) {}

void DocumentTitles::ShowCaption() {
    if (Ui.HelpShown()) {
        return; // the help's own caption stays; closing the help asks again
    }
    if (!Ui.Documents.IsOpen()) {
        Ui.Window.setWindowTitle(ApplicationTitle);
        return;
    }
    const QString star = Ui.Document.Modified() ? QStringLiteral("*") : QString();
    Ui.Window.setWindowTitle(ApplicationTitle + QStringLiteral(" - ") +
                             QString::fromStdString(Ui.Documents.CurrentName()) + star);
}

void DocumentTitles::RebuildMenu() {
    MainMenu& menu = Ui.Menu;
    // Old items leave both the menu and DocumentList, and deleteLater is used because one of them
    // may be the action whose triggered handler is running this rebuild.
    for (QAction* item : menu.Okna1->actions()) {
        menu.DocumentList->Remove(item);
        menu.Okna1->removeAction(item);
        item->deleteLater();
    }
    const DocumentList& documents = Ui.Documents;
    for (int32_t entry = 1; entry <= documents.DocumentCount(); ++entry) {
        QString caption =
            QString::fromStdString(documents.DocumentFiles[static_cast<size_t>(entry - 1)]);
        // The ampersand is doubled so it shows as itself instead of marking a shortcut letter.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = menu.Okna1->addAction(caption);
        item->setCheckable(true);
        item->setChecked(entry == documents.CurrentDocument);
        // entry is captured by value, so each item stays bound to its position at build time; any
        // change to the list needs a rebuild.
        connect(item, &QAction::triggered, this, [this, entry] {
            Ui.Commands.SwitchTo(entry);
            RebuildMenu(); // a refused switch must not leave the clicked item checked
        });
        menu.DocumentList->Add(item);
    }
}
