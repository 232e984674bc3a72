#include "app/headless/HeadlessShared.h"

#include "core/AlgFile.h"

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
