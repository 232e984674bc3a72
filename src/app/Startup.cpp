#include "app/Startup.h"

#include "app/Tmain.h"
#include "windows/Tcode.h"
#include "windows/TinputEdit.h"
#include "windows/Tlupa.h"
#include "windows/Trun.h"
#include "windows/Ttools.h"
#include "windows/WindowFont.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void ConfigureApplication(QApplication& application) {
    // The resources live in a static library, whose initialiser the linker may otherwise drop.
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QStringLiteral("Trelindo"));
    // Fonts that the program names but this system may not have: metric-compatible or close ones.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitution(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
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
    auto* tools = new Ttools(main.get());
    auto* code = new Tcode(main.get());
    auto* run = new Trun(main.get());
    main->AttachSideWindows(tools, code, run);
    main->OpenCommandLineFile();
    auto* lupa = new Tlupa(main.get());
    auto* inputEdit = new TinputEdit(main.get());
    main->AttachRunDialogs(lupa, inputEdit);
    main->UpdateDocumentUi();
    main->RestoreSettings();
    return main;
}
