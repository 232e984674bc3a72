#pragma once

#include "core/Flowchart.h"

#include <optional>
#include <string>
#include <string_view>

// The flowchart as a program in another language that prints what `trelindo --run` prints.

enum class CodeLanguage { Python, Cpp, Pascal };

struct CodeOptions {
    bool DynamicArrays = true;
    int32_t InitialValue = 0;
    std::string Title; // the file name shown in the first comment; may be empty
};

// The language for a command-line word (python, cpp, pascal), and back.
std::optional<CodeLanguage> LanguageNamed(std::string_view word);
std::string_view LanguageWord(CodeLanguage language);

// The program, UTF-8. A flowchart that cannot be run or translated gives only a comment that
// says why.
std::string GenerateCode(const Flowchart& chart, CodeLanguage language, const CodeOptions& options);
