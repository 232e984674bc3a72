/*
 * Lays out grade rows as an aligned text table or as CSV. Both turn every row, and the header,
 * into the same seven cells through RowCells, so the two formats carry the same columns.
 */
#include "exercise/GradeReport.h"

#include "exercise/ResultTexts.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

namespace {

constexpr size_t Columns = 7;
using Cells = std::array<std::string, Columns>;

const Cells Header = {"plik", "zaliczone", "testy", "punkty", "maks", "procent", "status"};

Cells RowCells(const GradeRow& row) {
    return {row.File,
            std::to_string(row.Passed),
            std::to_string(row.Total),
            DecimalText(row.Points),
            DecimalText(row.MaxPoints),
            DecimalText(row.Percent()),
            std::string(row.Status())};
}

// Characters, not bytes: a Polish letter takes two bytes and one column.
size_t Width(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each encoded
        // character counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void PutCsvCell(std::ostream& out, std::string_view cell) {
    // Only a cell with a comma, quote or line break is quoted; inside the quotes each quote is
    // doubled, so a"b becomes "a""b".
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << cell;
        return;
    }
    out << '"';
    for (const char c : cell) {
        out << c;
        if (c == '"') {
            out << '"';
        }
    }
    out << '"';
}

} // namespace

void WriteGradeTable(std::ostream& out, const std::vector<GradeRow>& rows) {
    // All cells are built first because a column's width is that of its widest cell, the header
    // included.
    std::vector<Cells> table{Header};
    for (const GradeRow& row : rows) {
        table.push_back(RowCells(row));
    }
    std::array<size_t, Columns> widths{};
    for (const Cells& cells : table) {
        for (size_t i = 0; i < Columns; ++i) {
            widths[i] = std::max(widths[i], Width(cells[i]));
        }
    }
    for (const Cells& cells : table) {
        for (size_t i = 0; i < Columns; ++i) {
            out << cells[i];
            if (i + 1 < Columns) {
                // Pads each cell to its column's width plus two separating blanks: a width of 10
                // and a 5-character cell give 7 blanks. The last column gets no padding.
                out << std::string(widths[i] - Width(cells[i]) + 2, ' ');
            }
        }
        out << '\n';
    }
}

void WriteGradeCsv(std::ostream& out, const std::vector<GradeRow>& rows) {
    const auto putRow = [&out](const Cells& cells) {
        for (size_t i = 0; i < Columns; ++i) {
            if (i > 0) {
                out << ',';
            }
            PutCsvCell(out, cells[i]);
        }
        out << "\r\n";
    };
    putRow(Header);
    for (const GradeRow& row : rows) {
        putRow(RowCells(row));
    }
}
