/*
 * Replaces the drawing with the help panel and later puts everything back. Open records which side
 * windows were visible, hides them together with the menu bar, toolbar and status bar, and shows
 * the panel on the cover widget. Close reverses this from the saved Before flags. The panel is
 * created on first use by MadePanel, and its close and print signals lead back to Close and Print.
 */
#include "app/HelpMode.h"

#include "app/ApplicationTitle.h"
#include "windows/HelpPanel.h"
#include "windows/MessageDialogs.h"
#include "windows/Tcode.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBrowser>

HelpMode::HelpMode(Window window) : QObject(&window.Main), Parts(std::move(window)) {}

HelpPanel& HelpMode::MadePanel() {
    // Built only once; later calls return the same panel, which stays in the cover's layout and
    // stays hidden while unused.
    if (!View) {
        View = new HelpPanel(&Parts.Cover);
        View->hide();
        Parts.Cover.layout()->addWidget(View);
        connect(View, &HelpPanel::CloseRequested, this, &HelpMode::Close);
        connect(View, &HelpPanel::PrintRequested, this, &HelpMode::Print);
    }
    return *View;
}

bool HelpMode::Shown() const {
    return View && View->isVisibleTo(&Parts.Cover);
}

void HelpMode::Open() {
    AttachedWindows& side = Parts.Side;
    // Visibility has to be read before anything is hidden, or Close would restore every window as
    // hidden.
    Before.Tools = side.Tools->isVisible();
    Before.Run = side.Run->isVisible();
    // The code window may never have been made; it then counts as not visible and is left alone.
    Tcode* code = side.Code.IfMade();
    Before.Code = code && code->isVisible();
    side.Tools->hide();
    side.Run->hide();
    if (code) {
        code->hide();
    }
    HelpPanel& help = MadePanel();
    if (!help.LoadDocument()) {
        MessageDialogs::ShowNotice(ApplicationTitle, QStringLiteral("!"));
    }
    QMainWindow& main = Parts.Main;
    main.setWindowTitle(QStringLiteral("Pomoc dla programu ") + ApplicationTitle);
    Parts.Status.hide();
    // A hidden and disabled menu bar also takes the menus' shortcuts away.
    main.menuBar()->hide();
    main.menuBar()->setEnabled(false);
    help.show();
    Parts.Toolbar.hide();
    Parts.ShowCover(true);
    help.setFocus();
}

void HelpMode::Close() {
    if (View) {
        View->hide();
    }
    Parts.ShowCaption();
    Parts.Status.show();
    if (Parts.DocumentOpen()) {
        Parts.Toolbar.show();
        Parts.ShowCover(false);
    } else {
        // With no document the cover stays up and shows the start page instead of the drawing.
        Parts.ShowCover(true); // the start page again
    }
    QMainWindow& main = Parts.Main;
    main.menuBar()->setEnabled(true);
    main.menuBar()->show();
    AttachedWindows& side = Parts.Side;
    // Restores exactly what Open saw, so a window the user had closed stays closed.
    side.Tools->setVisible(Before.Tools);
    side.Run->setVisible(Before.Run);
    if (Tcode* code = side.Code.IfMade()) {
        code->setVisible(Before.Code);
    }
}

void HelpMode::Print() {
    QPrinter printer;
    QPrintDialog phelp(&printer, &Parts.Main);
    phelp.setObjectName(QStringLiteral("phelp"));
    if (phelp.exec() == QDialog::Accepted) {
        printer.setDocName(QStringLiteral("Pomoc dla programu ") + ApplicationTitle);
        // View is set here because Print is connected only from the panel's own signal, after
        // MadePanel created it.
        View->Document()->document()->print(&printer);
    }
}
