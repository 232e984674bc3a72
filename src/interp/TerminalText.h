#pragma once

#include <iosfwd>
#include <string_view>

// Writes text with a dialog's line breaks (CR, or CR LF) as terminal line feeds.
void PutForTerminal(std::ostream& out, std::string_view text);
