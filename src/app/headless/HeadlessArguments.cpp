#include "app/headless/HeadlessArguments.h"

#include "core/AlgFile.h"
#include "interp/Integer.h"

#include <ostream>

namespace {

constexpr std::string_view NotAlgorithmText =
    "Wybrany plik nie zawiera algorytmu.\rPlik nie został utworzony za pomocą tego programu. ";

} // namespace

std::string ForTerminal(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            result += text[i];
        }
    }
    return result;
}

std::optional<Arguments> ParseArguments(int argc, char** argv, int first, std::ostream& err) {
    Arguments arguments;
    arguments.RunOptions.HighlightBlocks = false;
    bool haveFile = false;
    for (int i = first; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--no-dynamic-arrays") {
            arguments.RunOptions.DynamicArrays = false;
        } else if (argument == "--vars") {
            arguments.ListVariables = true;
        } else if (argument == "--initial-value") {
            const auto value = i + 1 < argc ? ParseInteger(argv[i + 1]) : std::nullopt;
            if (!value || std::string_view(argv[i + 1]).empty()) {
                err << "Opcja --initial-value wymaga liczby całkowitej.\n";
                return std::nullopt;
            }
            arguments.RunOptions.InitialValue = *value;
            ++i;
        } else if (!haveFile && !argument.starts_with("--")) {
            arguments.File = argument;
            haveFile = true;
        } else {
            err << "Nieznany argument: " << argument << "\nOpis wywołania: trelindo --help\n";
            return std::nullopt;
        }
    }
    if (!haveFile) {
        err << "Brak nazwy pliku algorytmu.\nOpis wywołania: trelindo --help\n";
        return std::nullopt;
    }
    return arguments;
}

bool LoadFlowchart(const std::filesystem::path& file, Flowchart& chart, std::ostream& err) {
    switch (ReadAlgFile(file, chart)) {
    case AlgFileStatus::Ok:
        return true;
    case AlgFileStatus::NotAlgorithm:
    case AlgFileStatus::Damaged:
        err << ForTerminal(NotAlgorithmText) << '\n';
        return false;
    default:
        err << "Nie można otworzyć pliku: " << file.string() << '\n';
        return false;
    }
}
