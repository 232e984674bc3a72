/*
 * Records the lines a run executes and words them as trace rows. It either keeps them compactly or
 * hands each row at once to a TraceSink. Kept rows share the Changes and Io arrays: each Row
 * stores only where its slice of them ends, so a row's slice runs from the previous row's end to
 * its own. Text rebuilds the words only when a row is shown. DropAfter cuts rows from the end and
 * truncates both arrays to match. MeasureRoom must follow every change to Cap, Sink or the row
 * count, since Add's cheap check trusts Room.
 */
#include "interp/RunTrace.h"

#include "core/Windows1250.h"
#include "interp/LineText.h"
#include "interp/RunLines.h"
#include "interp/VariableStore.h"

#include <algorithm>
#include <limits>

void RunTrace::Clear() {
    Rows.clear();
    Changes.clear();
    Io.clear();
    Overflow = false;
    MeasureRoom();
}

void RunTrace::MeasureRoom() {
    // A sink keeps nothing, so room is unlimited; min stops the subtraction wrapping when Cap was
    // set below the kept rows, e.g. Cap 10 with 12 rows gives Room 0.
    Room = Sink ? std::numeric_limits<size_t>::max() : Cap - std::min(Cap, Rows.size());
}

void RunTrace::AddRow(int64_t step, int64_t number, int32_t block, int32_t line,
                      const StoreJournal& journal, size_t changesFrom, std::string_view io,
                      const RunLines& lines, const VariableStore& store) {
    const size_t changesBefore = Changes.size();
    // Only element writes are traced; growth entries of the journal are skipped.
    for (size_t change = changesFrom; change < journal.Size(); ++change) {
        if (journal[change].What == StoreChange::Element) {
            Changes.push_back(journal[change]);
        }
    }
    // Changes serves as a scratch buffer here: the row's changes are appended, worded, then cut
    // off again, so Changes still holds only kept rows' data.
    if (Sink) {
        Sink->Row(
            {number, block, Windows1250::ToUtf8(StripLeadingSpaces(lines.At(block, line).Text)),
             ChangesText(Changes.data() + changesBefore, Changes.data() + Changes.size(), store),
             std::string(io)});
        Changes.resize(changesBefore);
        return;
    }
    // No entry for a row without input or output, so its IoEnd equals the previous one and Text
    // reads that as empty.
    if (!io.empty()) {
        Io.emplace_back(io);
    }
    Rows.push_back({step, block, line, Changes.size(), Io.size()});
    // Add calls this only while Room is above 0, and the sink path returned earlier, so this never
    // wraps.
    --Room;
}

void RunTrace::DropAfter(int64_t step) {
    while (!Rows.empty() && Rows.back().Step > step) {
        Rows.pop_back();
        // Freed room means the rest of the run can be traced again; if no row is dropped, a past
        // cut stays flagged.
        Overflow = false;
    }
    // The shared arrays end where the last remaining row's slices end, or are emptied with no rows
    // left.
    Changes.resize(Rows.empty() ? 0 : Rows.back().ChangesEnd);
    Io.resize(Rows.empty() ? 0 : Rows.back().IoEnd);
    MeasureRoom();
}

TraceRowText RunTrace::Text(size_t row, const RunLines& lines, const VariableStore& store) const {
    const Row& at = Rows[row];
    const size_t changesBegin = row == 0 ? 0 : Rows[row - 1].ChangesEnd;
    const size_t ioBegin = row == 0 ? 0 : Rows[row - 1].IoEnd;
    // The row number is row + 1 because the number-th executed line is kept at index number - 1; a
    // row holds at most one Io text, so its slice's first entry is all of it.
    return {static_cast<int64_t>(row) + 1, at.Block,
            Windows1250::ToUtf8(StripLeadingSpaces(lines.At(at.Block, at.Line).Text)),
            ChangesText(Changes.data() + changesBegin, Changes.data() + at.ChangesEnd, store),
            ioBegin == at.IoEnd ? std::string() : Io[ioBegin]};
}

std::string RunTrace::ChangesText(const StoreChange* first, const StoreChange* last,
                                  const VariableStore& store) {
    std::string text;
    for (const StoreChange* change = first; change != last; ++change) {
        if (change->What != StoreChange::Element) {
            continue;
        }
        if (!text.empty()) {
            text += "; ";
        }
        text += Windows1250::ToUtf8(store.VarName(change->Variable));
        const Dimensions size = store.Size(change->Variable);
        // The index shows as many coordinates as the highest dimension above 1: size 5x1x1 gives
        // "a[3] = 7", size 2x1x4 gives "a[2,1,3] = 7", a scalar gives "a = 7".
        if (size.D3 > 1) {
            text += '[' + std::to_string(change->X) + ',' + std::to_string(change->Y) + ',' +
                    std::to_string(change->Z) + ']';
        } else if (size.D2 > 1) {
            text += '[' + std::to_string(change->X) + ',' + std::to_string(change->Y) + ']';
        } else if (size.D1 > 1) {
            text += '[' + std::to_string(change->X) + ']';
        }
        text += " = " + std::to_string(change->After);
    }
    return text;
}

namespace {

bool IsPlainNumber(std::string_view text) {
    // One optional sign, then at least one digit: "-12" passes, "-" and "1.5" do not.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A spreadsheet runs a cell starting like this as a formula; the apostrophe makes it text.
// A plain number stays a number, as it runs nothing.
std::string Inert(std::string_view text) {
    // Examples: "=x" and "-a" become "'=x" and "'-a"; "-5" and "abc" pass unchanged.
    if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos ||
        IsPlainNumber(text)) {
        return std::string(text);
    }
    return '\'' + std::string(text);
}

std::string CsvField(std::string_view raw) {
    const std::string text = Inert(raw);
    // Quoted only when needed; inner quotes are doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace

std::string TraceCsvHeader() {
    return "\xEF\xBB\xBF"
           "krok,blok,instrukcja,zmiany,wejście/wyjście\r\n";
}

std::string TraceCsvLine(const TraceRowText& row) {
    // Number and Block are digits and a sign only and go unquoted; each line ends with CR LF like
    // the header.
    return std::to_string(row.Number) + ',' + std::to_string(row.Block) + ',' + CsvField(row.Line) +
           ',' + CsvField(row.Changes) + ',' + CsvField(row.Io) + "\r\n";
}
