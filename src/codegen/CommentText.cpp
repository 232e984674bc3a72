#include "codegen/CommentText.h"

#include "codegen/ControlCharacter.h"

#include <algorithm>
#include <array>

namespace {

// The line breaks outside ASCII, as UTF-8.
constexpr std::array<std::string_view, 3> WideBreaks = {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

// The length of the well-formed UTF-8 character at the start of text; 0 for a stray byte.
size_t CharacterLength(std::string_view text) {
    const auto byte = [&](size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // The allowed range of the second byte keeps out overlong forms and surrogates.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string CommentText(std::string_view utf8, bool backslashJoinsLines) {
    std::string text;
    for (size_t at = 0; at < utf8.size();) {
        const std::string_view rest = utf8.substr(at);
        const size_t length = CharacterLength(rest);
        const std::string_view character = rest.substr(0, length);
        if (length == 0) {
            text += '?'; // a file name need not be UTF-8, the program must
        } else if ((length == 1 && IsControl(character[0])) ||
                   std::find(WideBreaks.begin(), WideBreaks.end(), character) != WideBreaks.end()) {
            text += ' ';
        } else {
            text += character;
        }
        at += length == 0 ? 1 : length;
    }
    // The compiler also joins when only blanks follow the "\".
    const size_t last = text.find_last_not_of(' ');
    if (backslashJoinsLines && last != std::string::npos && text[last] == '\\') {
        text.erase(last + 1);
        text += '.';
    }
    return text;
}
