#pragma once

#include <string>
#include <string_view>

// A text of the flowchart or a file name made safe to stand in a one-line comment of generated
// code: every line break (CR, LF, VT, FF, NEL, U+2028, U+2029 and the other control characters)
// and NUL becomes a blank, so nothing after it turns into code; a byte that is no UTF-8 becomes
// "?", so that the program still decodes. backslashJoinsLines: the language joins a line ending
// in "\" with the next (C++), so such an ending is closed off.
std::string CommentText(std::string_view utf8, bool backslashJoinsLines);
