#include "app/headless/HeadlessShared.h"

#include "app/headless/HeadlessHelp.h"
#include "core/AlgFile.h"

#include <ostream>

// Piece by piece: a written array can be the largest text of a run, so no copy of it is made.
void PutForTerminal(std::ostream& out, std::string_view text) {
    for (size_t end = text.find('\r'); end != std::string_view::npos; end = text.find('\r')) {
        out.write(text.data(), static_cast<std::streamsize>(end)) << '\n';
        text.remove_prefix(end + (end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1));
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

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
