#pragma once

#include "exercise/Exercise.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// One student's flowchart checked against an exercise, as a row of the grades table.
struct GradeRow {
    std::string File; // the file's name in its folder
    bool Loaded = false;
    size_t Passed = 0;
    size_t Total = 0;
    double Points = 0;
    double MaxPoints = 0;

    // "zaliczone" (every test passed), "niezaliczone" or "błędny plik".
    std::string_view Status() const;
    // The points as a share of the most, in percent; tests worth nothing count all or nothing.
    double Percent() const;
};

// The *.alg files directly in folder, sorted by name; error says why the folder could not be
// read.
std::vector<std::filesystem::path> FlowchartsIn(const std::filesystem::path& folder,
                                                std::error_code& error);

// Checks each file on jobs threads at once (a run shares nothing with another), one row a file
// in the order given.
std::vector<GradeRow> GradeFiles(const Exercise& exercise,
                                 const std::vector<std::filesystem::path>& files, unsigned jobs);
