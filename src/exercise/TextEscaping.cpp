/*
 * Copies text byte by byte. Each byte is checked first against the replacements, in their order,
 * then against the control test; bytes from 0x20 up that no replacement names, UTF-8 included,
 * pass unchanged.
 */
#include "exercise/TextEscaping.h"

#include <algorithm>
#include <ostream>

void PutReplacing(std::ostream& out, std::string_view text,
                  std::initializer_list<Replacement> replacements,
                  void (*control)(std::ostream&, char)) {
    for (const char c : text) {
        const auto replacement =
            std::find_if(replacements.begin(), replacements.end(),
                         [c](const Replacement& candidate) { return candidate.From == c; });
        if (replacement != replacements.end()) {
            out << replacement->To;
        } else if (control && static_cast<unsigned char>(c) < 0x20) {
            control(out, c);
        } else {
            out << c;
        }
    }
}
