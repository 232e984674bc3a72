#include "app/Startup.h"

#include "TrelindoVersion.h"
#include "app/DeferredIconsStyle.h"
#include "app/Tmain.h"
#include "render/qt/FontSubstitutes.h"
#include "windows/WindowFont.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void ConfigureApplication(QApplication& application) {
    // The resources live in a static library, whose initialiser the linker may otherwise drop.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(lessons);
    QApplication::setApplicationName(QStringLiteral("Trelindo"));
    QApplication::setApplicationVersion(QString::fromLatin1(TrelindoVersion));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("trelindo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/trelindo.svg")));
    if (!qobject_cast<DeferredIconsStyle*>(QApplication::style())) {
        QApplication::setStyle(new DeferredIconsStyle(QApplication::style()));
    }
    SubstituteMissingFonts();
    FollowDesktopFont(QApplication::font());
    QApplication::setFont(WindowFont());

    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

std::unique_ptr<Tmain> CreateWindows(const QStringList& parameters) {
    auto main = std::make_unique<Tmain>(parameters);
    // The remembered options first: how the flowchart is drawn decides where it is shown from.
    main->RestoreSettings();
    main->OpenCommandLineFile();
    main->UpdateDocumentUi();
    return main;
}
