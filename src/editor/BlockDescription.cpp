/*
 * Builds the spoken description of a block: its kind name, its text flattened onto one line for
 * kinds that carry text, then its exit targets, as Tak and Nie for a decision, none for an end,
 * and "dalej" otherwise.
 */
#include "editor/BlockDescription.h"

#include "core/Windows1250.h"

namespace {

// The kind is taken as an integer, so a value outside the known kinds reads as "blok".
const char* KindName(int32_t kind) {
    switch (kind) {
    case bkStart:
        return "start";
    case bkEnd:
        return "koniec";
    case bkProcess:
        return "przetwarzanie";
    case bkDecision:
        return "warunek";
    case bkNode:
        return "węzeł";
    case bkInputOutput:
        return "wejście/wyjście";
    default:
        return "blok";
    }
}

// The lines of the text as one, without the blanks a block's text often starts with.
std::string OneLineText(const TBlock& block) {
    std::string text;
    for (const char c : Windows1250::ToUtf8(block.TextBytes())) {
        // CR and LF are ASCII, so scanning the UTF-8 bytes one by one cannot split a character; CR
        // LF yields two separators.
        if (c == '\r' || c == '\n') {
            text += ", ";
        } else {
            text += c;
        }
    }
    const size_t first = text.find_first_not_of(" ,");
    const size_t last = text.find_last_not_of(" ,");
    // " a\rb" becomes " a, b" and then "a, b"; commas at either end of the text itself are trimmed
    // too.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string Target(const Flowchart& chart, int32_t block) {
    // A zero or out-of-range link reads as "brak".
    return chart.IsBlock(block) ? "blok " + std::to_string(block) : "brak";
}

} // namespace

std::string DescribeBlock(const Flowchart& chart, int32_t number) {
    const TBlock& block = chart[number];
    std::string said = "Blok " + std::to_string(number) + ", " + KindName(block.Kind);
    if (const std::string text = OneLineText(block);
        !text.empty() && block.Kind != bkStart && block.Kind != bkEnd && block.Kind != bkNode) {
        said += ": " + text;
    }
    if (block.Kind == bkEnd) {
        return said;
    }
    if (block.Kind == bkDecision) {
        const bool altIsYes = block.AltIsYes != 0;
        const int32_t yes = altIsYes ? block.NextAlt : block.Next;
        const int32_t no = altIsYes ? block.Next : block.NextAlt;
        return said + "; Tak: " + Target(chart, yes) + ", Nie: " + Target(chart, no);
    }
    return said + "; dalej: " + Target(chart, block.Next);
}
