/*
 * Serves a run's `read` and `write` through streams. AskOrShowValue sends a read to Read, which
 * feeds input lines to the ValueEntry until one is stored. A write goes to out as "name=value".
 * The public flags record why a run stopped, for the caller to inspect.
 */
#include "interp/StreamRunHost.h"

#include "interp/TerminalText.h"

#include <istream>
#include <ostream>
#include <string>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

void StreamRunHost::ShowRunError(std::string_view message) {
    ErrorShown = true;
    PutForTerminal(Err, message);
    Err << '\n' << std::flush;
}

IoStatus StreamRunHost::AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                                       ValueEntry* entry) {
    if (mode == IoMode::Ask) {
        return Read(entry);
    }
    // Two extra bytes are the '=' and the line feed. The count is taken before writing, so a write
    // that would pass the limit is not shown at all.
    Written += name.size() + text.size() + 2;
    if (OutputLimit > 0 && Written > OutputLimit) {
        OutputOverflowed = true;
        return ioEnded;
    }
    Out << name << '=';
    PutForTerminal(Out, text);
    Out << '\n' << std::flush;
    return ioDone;
}

IoStatus StreamRunHost::Read(ValueEntry* entry) {
    std::string line;
    // A refused line has its notice printed and the next line is tried; only a stored value, a
    // failed store, a refusal that ended the run, or end of input leave the loop.
    while (std::getline(In, line)) {
        // Notepad begins the answer files it saves with a byte-order mark.
        if (AtStart && line.starts_with(ByteOrderMark)) {
            line.erase(0, ByteOrderMark.size());
        }
        // Cleared after the first line, so only the stream's very first line is checked for the
        // mark.
        AtStart = false;
        const ValueEntry::Result result = entry->Enter(line);
        if (result.Kind == ValueEntry::Stored) {
            return ioDone;
        }
        if (result.Kind == ValueEntry::StoreFailed) {
            return ioStoreFailed;
        }
        PutForTerminal(Err, result.Notice);
        Err << '\n' << std::flush;
        if (result.Kind == ValueEntry::RefusedRunEnded) {
            return ioEnded;
        }
    }
    // Running out of input ends the run and leaves InputEnded set for the caller.
    InputEnded = true;
    return ioEnded;
}
