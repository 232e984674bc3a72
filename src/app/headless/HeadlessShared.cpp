/*
 * Helpers shared by the command-line modes. They report an unknown argument, check that a mode got
 * exactly two file names, and load or save a flowchart, explaining any failure on err. Callers
 * turn a false result into exBadInput or exOutputLost.
 */
#include "app/headless/HeadlessShared.h"

#include "app/headless/HeadlessHelp.h"
#include "core/AlgFile.h"
#include "core/FileSaving.h"

#include <ostream>

void ReportUnknownArgument(std::ostream& err, std::string_view argument) {
    err << HelpFirstLine << "\nNieznany argument: " << argument
        << "\nOpis wywołania: trelindo --help\n";
}

bool HasTwoNames(int argc, char** argv, std::string_view need, std::ostream& err) {
    // Any argument not starting with "--" is a name. `--tidy a.alg b.alg` passes, while `--tidy
    // a.alg --vars` and `--tidy a.alg` fail.
    const auto isName = [](std::string_view argument) { return !argument.starts_with("--"); };
    if (argc == 4 && isName(argv[2]) && isName(argv[3])) {
        return true;
    }
    err << "Tryb " << argv[1] << " wymaga " << need << ".\nOpis wywołania: trelindo --help\n";
    return false;
}

bool LoadFlowchart(const std::filesystem::path& file, Flowchart& chart, std::ostream& err) {
    const AlgFileStatus status = ReadAlgFile(file, chart);
    // A file that was read but rejected gets a message for its status. Every other status is
    // reported as a file that could not be opened.
    switch (status) {
    case AlgFileStatus::Ok:
        return true;
    case AlgFileStatus::NotAlgorithm:
    case AlgFileStatus::Damaged:
    case AlgFileStatus::TooLarge:
        PutForTerminal(err, UnreadableAlgText(status));
        err << '\n';
        return false;
    default:
        err << "Nie można otworzyć pliku: " << file.string() << '\n';
        return false;
    }
}

bool SaveFlowchart(const std::filesystem::path& file, const Flowchart& chart, std::ostream& err) {
    // A refused target skips the save, and either error code is then reported the same way.
    std::error_code why = RefuseIrregularTarget(file);
    if (!why) {
        why = SaveAlgFileTellingWhy(file, chart);
    }
    if (why) {
        err << "Nie można zapisać pliku: " << file.string() << "\nPowód: " << SaveFailureText(why)
            << '\n';
        return false;
    }
    return true;
}
