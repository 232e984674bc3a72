#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string_view>

// A character and what a format writes in its place.
struct Replacement {
    char From;
    std::string_view To;
};

// Writes text with the characters of replacements replaced, and each other control character
// (below a blank) given to control, or written as it is when control is null.
void PutReplacing(std::ostream& out, std::string_view text,
                  std::initializer_list<Replacement> replacements,
                  void (*control)(std::ostream&, char) = nullptr);
