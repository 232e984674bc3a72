// A flowchart file followed by a file name, written as code in the three languages: whatever the
// flowchart's texts and the name hold, they stay inside their comments. The same flowchart with
// the control characters of its comment lines and of the name made blanks must give the same
// lines, apart from comments; a line break that escaped a comment would add a line.
#include "FuzzInput.h"
#include "codegen/CodeGenerator.h"
#include "core/AlgFile.h"

#include <cstdlib>
#include <string>

namespace {

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string Blanked(std::string_view text) {
    std::string blanked(text);
    for (char& c : blanked) {
        if (IsControl(c)) {
            c = ' ';
        }
    }
    return blanked;
}

std::string_view Trimmed(std::string_view line) {
    const size_t start = line.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

// The block's text with its comment lines blanked: the lines mean what they meant.
std::string CommentsBlanked(std::string_view text) {
    std::string result;
    for (const std::string_view line : SplitLines(text, '\r')) {
        result += Trimmed(line).starts_with('\'') ? Blanked(line) : std::string(line);
        result += '\r';
    }
    if (!text.ends_with('\r') && !result.empty()) {
        result.pop_back();
    }
    return result;
}

bool IsComment(std::string_view line, std::string_view mark) {
    const std::string_view trimmed = Trimmed(line);
    return trimmed.starts_with(mark);
}

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// What holds of any program written: no character that ends or joins a line but LF.
void CheckCharacters(const std::string& code, CodeLanguage language) {
    for (size_t i = 0; i < code.size(); ++i) {
        Require(code[i] == '\n' || !IsControl(code[i]));
    }
    for (const std::string_view separator : {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
        Require(code.find(separator) == std::string::npos);
    }
    const std::vector<std::string_view> lines = SplitLines(code);
    if (language == CodeLanguage::Cpp) {
        for (const std::string_view line : lines) {
            Require(line.empty() || line.back() != '\\');
        }
    }
    if (language == CodeLanguage::Python) {
        // A coding declaration counts only on the first two lines.
        for (size_t i = 0; i < 2 && i < lines.size(); ++i) {
            Require(lines[i].find("coding") == std::string_view::npos);
        }
    }
}

void CompareLines(const std::string& code, const std::string& plain, std::string_view mark) {
    const std::vector<std::string_view> lines = SplitLines(code);
    const std::vector<std::string_view> plainLines = SplitLines(plain);
    Require(lines.size() == plainLines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == plainLines[i]) {
            continue;
        }
        Require(IsComment(lines[i], mark) && IsComment(plainLines[i], mark));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [loaded, rest] = SplitFlowchartFile(data, size);
    if (!loaded) {
        return 0;
    }
    const Flowchart& chart = *loaded;
    const std::string_view title = rest;
    Flowchart plain = chart;
    for (int32_t i = 1; i <= plain.Count(); ++i) {
        plain[i].SetTextBytes(CommentsBlanked(plain[i].TextBytes()));
    }
    const struct {
        CodeLanguage Language;
        std::string_view Mark;
    } languages[] = {
        {CodeLanguage::Python, "#"}, {CodeLanguage::Cpp, "//"}, {CodeLanguage::Pascal, "//"}};
    for (const auto& language : languages) {
        CodeOptions options;
        options.Title = std::string(title);
        const std::string code = GenerateCode(chart, language.Language, options);
        CheckCharacters(code, language.Language);
        options.Title = Blanked(title);
        CompareLines(code, GenerateCode(plain, language.Language, options), language.Mark);
    }
    return 0;
}
