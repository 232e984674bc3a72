#include "codegen/CommentText.h"

#include "codegen/ControlCharacter.h"

#include <array>

namespace {

// The line breaks outside ASCII, as UTF-8.
constexpr std::array<std::string_view, 3> WideBreaks = {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};

size_t WideBreakAt(std::string_view text, size_t at) {
    for (const std::string_view mark : WideBreaks) {
        if (text.substr(at, mark.size()) == mark) {
            return mark.size();
        }
    }
    return 0;
}

} // namespace

std::string CommentText(std::string_view utf8, bool backslashJoinsLines) {
    std::string text;
    for (size_t at = 0; at < utf8.size(); ++at) {
        if (const size_t length = WideBreakAt(utf8, at); length != 0) {
            text += ' ';
            at += length - 1;
        } else {
            text += IsControl(utf8[at]) ? ' ' : utf8[at];
        }
    }
    // The compiler also joins when only blanks follow the "\".
    const size_t last = text.find_last_not_of(' ');
    if (backslashJoinsLines && last != std::string::npos && text[last] == '\\') {
        text.erase(last + 1);
        text += '.';
    }
    return text;
}
