#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A flowchart written as indented text in the blocks' own line language:
//
//   jeżeli WARUNEK:           dopóki WARUNEK:           powtarzaj:
//       ...                       ...                       ...
//   w przeciwnym razie:                                 dopóki WARUNEK
//       ...
//
// Every other line is an instruction; instructions in a row make one block (`read` and `write`
// lines an input/output block, the others a processing block), which an empty line, a change
// of kind or the 255 characters a block holds ends.

struct TextStep {
    enum class Form { Block, If, While, Repeat };
    Form Shape = Form::Block;
    int32_t Line = 0; // where it begins in the text, from 1
    int32_t Kind = 0; // Block: bkProcess or bkInputOutput
    std::string Text; // Block: its lines, "\r" between them; else the condition (Windows-1250)
    std::vector<TextStep> Body; // If: the "Tak" part
    std::vector<TextStep> Else;
};

struct TextError {
    int32_t Line = 0;
    std::string Message; // UTF-8
};

struct TextProgram {
    std::vector<TextStep> Steps;
    std::optional<TextError> Error; // the first one; no steps then
};

// Reads UTF-8 text (a byte-order mark, CR LF and tabs to the next multiple of four allowed).
TextProgram ReadTextProgram(std::string_view utf8);
