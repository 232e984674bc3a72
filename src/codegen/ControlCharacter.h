#pragma once

#include <string>
#include <string_view>

// Characters that may not stand raw in a generated program's text.
inline bool IsControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

// The character as a three-digit octal escape, which C++ and Python read alike.
inline std::string OctalEscape(char c) {
    const auto code = static_cast<unsigned char>(c);
    return {'\\', static_cast<char>('0' + (code >> 6)), static_cast<char>('0' + ((code >> 3) & 7)),
            static_cast<char>('0' + (code & 7))};
}

// A text between double quotes as C++ and Python write it: a "\" before each of the characters
// named, LF as "\n", the other control characters in octal (Python refuses a source holding NUL,
// CR would end the line; octal stops after three digits, so a digit after it stays a digit).
inline std::string BackslashQuoted(std::string_view utf8, std::string_view escaped) {
    std::string text = "\"";
    for (const char c : utf8) {
        if (escaped.find(c) != std::string_view::npos) {
            text += '\\';
        }
        if (c == '\n') {
            text += "\\n";
        } else if (IsControl(c)) {
            text += OctalEscape(c);
        } else {
            text += c;
        }
    }
    return text + "\"";
}
