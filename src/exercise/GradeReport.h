#pragma once

#include "exercise/FolderGrading.h"

#include <iosfwd>
#include <vector>

// The grades of a folder as a table for the terminal, aligned in columns.
void WriteGradeTable(std::ostream& out, const std::vector<GradeRow>& rows);

// The same as RFC 4180 CSV (UTF-8, commas, CRLF, a header row) with the columns plik,
// zaliczone, testy, punkty, maks, procent, status.
void WriteGradeCsv(std::ostream& out, const std::vector<GradeRow>& rows);
