#pragma once

#include "interp/StoreJournal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RunLines;
class VariableStore;

// One executed line as the trace table shows it (UTF-8).
struct TraceRowText {
    int64_t Number = 0; // executed lines so far, this one included
    int32_t Block = 0;
    std::string Line;
    std::string Changes; // "name = value" for each variable or element written, "; " between
    std::string Io;      // what a `read` received or a `write` showed
};

// Receives each row at once instead of the trace keeping it (the command line's CSV file).
class TraceSink {
public:
    virtual void Row(const TraceRowText& row) = 0;

protected:
    ~TraceSink() = default;
};

// The executed lines of the last run, kept compactly and worded only when shown. Keeps at
// most Cap rows; the rest of the run is not traced and Cut() says so.
class RunTrace {
public:
    static constexpr size_t DefaultCap = 100000;

    void Clear();
    void SetCap(size_t rows) {
        Cap = rows;
        MeasureRoom();
    }
    size_t Capacity() const { return Cap; }
    void SetSink(TraceSink* sink) {
        Sink = sink;
        MeasureRoom();
    }

    // A line of the run, the number-th executed, which made the changes of journal from
    // changesFrom on; step is its history step, so that going back can drop it.
    void Add(int64_t step, int64_t number, int32_t block, int32_t line, const StoreJournal& journal,
             size_t changesFrom, std::string_view io, const RunLines& lines,
             const VariableStore& store) {
        // Past the cap, on the path of every line, the trace costs a comparison.
        if (Room == 0) {
            Overflow = true;
            return;
        }
        AddRow(step, number, block, line, journal, changesFrom, io, lines, store);
    }
    // Forgets the rows of the steps after step.
    void DropAfter(int64_t step);

    size_t RowCount() const { return Rows.size(); }
    bool Cut() const { return Overflow; }
    TraceRowText Text(size_t row, const RunLines& lines, const VariableStore& store) const;

private:
    // The number-th executed line is row number - 1: rows are added for every executed line
    // until the cap and dropped from the end only.
    struct Row {
        int64_t Step = 0;
        int32_t Block = 0;
        int32_t Line = 0;
        size_t ChangesEnd = 0; // Changes[previous row's end, this end)
        size_t IoEnd = 0;      // Io[previous row's end, this end): zero or one text
    };
    void AddRow(int64_t step, int64_t number, int32_t block, int32_t line,
                const StoreJournal& journal, size_t changesFrom, std::string_view io,
                const RunLines& lines, const VariableStore& store);
    // How many more rows may be kept.
    void MeasureRoom();
    static std::string ChangesText(const StoreChange* first, const StoreChange* last,
                                   const VariableStore& store);

    std::vector<Row> Rows;
    std::vector<StoreChange> Changes;
    std::vector<std::string> Io;
    size_t Cap = DefaultCap;
    size_t Room = DefaultCap;
    bool Overflow = false;
    TraceSink* Sink = nullptr;
};

// The trace as comma-separated values (UTF-8, quoted where needed, a cell that a spreadsheet
// would take for a formula led by an apostrophe). The header opens the file
// with the byte-order mark, without which a spreadsheet reads the Polish letters in the system's
// code page, and then the line that names the columns.
std::string TraceCsvHeader();
std::string TraceCsvLine(const TraceRowText& row);
