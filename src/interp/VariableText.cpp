/*
 * Turns a variable's values into the text of the analysis window's value cell and of `write`.
 * VariableRowText chooses among a plain number, one parenthesised row and a size description.
 * ArrayText builds the full text row by row through AppendRowText, which adds one row's elements
 * to a shared string.
 */
#include "interp/VariableText.h"

#include <charconv>
#include <string_view>

std::string VariableRowText(const VariableStore& store, int32_t index) {
    // Only a variable with a single element (1×1×1) shows as a bare number, and only a single row
    // (D2 = D3 = 1) shows its elements; any larger array shows its size.
    const Dimensions size = store.Size(index);
    if (size.D1 == 1 && size.D2 == 1 && size.D3 == 1) {
        return std::to_string(store.FirstElement(index));
    }
    if (size.D2 == 1 && size.D3 == 1) {
        std::string text;
        AppendRowText(text, store, index, 1, 1);
        return text;
    }
    return ArraySizeText(size);
}

void AppendRowText(std::string& text, const VariableStore& store, int32_t index, int32_t y,
                   int32_t z) {
    text += '(';
    char digits[16];
    // Indices run from 1, so a row of D1 = 3 appends elements [1..3] as "(a,b,c)".
    const int32_t length = store.Size(index).D1;
    for (int32_t x = 1; x <= length; ++x) {
        if (x > 1) {
            text += ',';
        }
        const auto end =
            std::to_chars(digits, digits + sizeof digits, store.Element(index, x, y, z)).ptr;
        text.append(digits, end);
    }
    text += ')';
}

// Built in place: a large array's text is the biggest thing a run makes.
std::string ArrayText(const VariableStore& store, int32_t index) {
    const Dimensions size = store.Size(index);
    // A 2-D array puts each row on a line of its own after a comma, a line break and a blank;
    // inside a 3-D layer, rows are joined by a comma alone.
    const std::string_view rowSeparator = size.D3 == 1 ? ",\r\n " : ",";
    const bool layered = size.D3 > 1;
    std::string text;
    // This assumes about four characters per element, plus room for the parentheses; the string
    // still grows if the text is longer.
    text.reserve(static_cast<size_t>(size.D1) * size.D2 * size.D3 * 4 + 16);
    // A single row has no outer parentheses: D1=2, D2=2, D3=1 holding 1,2 / 3,4 gives "((1,2),\r\n
    // (3,4))".
    if (layered || size.D2 > 1) {
        text += '(';
    }
    for (int32_t z = 1; z <= size.D3; ++z) {
        if (z > 1) {
            text += ',';
        }
        if (layered) {
            text += '(';
        }
        for (int32_t y = 1; y <= size.D2; ++y) {
            if (y > 1) {
                text += rowSeparator;
            }
            AppendRowText(text, store, index, y, z);
        }
        if (layered) {
            text += ')';
        }
    }
    if (layered || size.D2 > 1) {
        text += ')';
    }
    return text;
}
