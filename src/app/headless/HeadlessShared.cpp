#include "app/headless/HeadlessShared.h"

#include "app/headless/HeadlessHelp.h"
#include "core/AlgFile.h"

#include <ostream>

void ReportUnknownArgument(std::ostream& err, std::string_view argument) {
    err << HelpFirstLine << "\nNieznany argument: " << argument
        << "\nOpis wywołania: trelindo --help\n";
}

bool LoadFlowchart(const std::filesystem::path& file, Flowchart& chart, std::ostream& err) {
    const AlgFileStatus status = ReadAlgFile(file, chart);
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
