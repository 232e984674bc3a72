#include "interp/TerminalText.h"

#include <ostream>

// Piece by piece: a written array can be the largest text of a run, so no copy of it is made.
void PutForTerminal(std::ostream& out, std::string_view text) {
    for (size_t end = text.find('\r'); end != std::string_view::npos; end = text.find('\r')) {
        out.write(text.data(), static_cast<std::streamsize>(end)) << '\n';
        text.remove_prefix(end + (end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1));
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
