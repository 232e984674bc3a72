#pragma once

#include "exercise/Exercise.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where a run's output first parts from the expected one: a line, or under Comparison::Tokens a
// word, numbered from 1; a side that has run out has no text there.
struct OutputDifference {
    bool Word = false;
    int64_t Number = 0;
    std::optional<std::string> Expected;
    std::optional<std::string> Actual;
};

// Nothing when actual passes for expected under the comparison.
std::optional<OutputDifference> CompareOutput(std::string_view expected, std::string_view actual,
                                              Comparison comparison);

// Where the difference stands in each text, as lines numbered from 0: under Comparison::Tokens
// the lines that hold the differing word, else the differing line itself.
struct DifferenceLines {
    int64_t Expected = 0;
    int64_t Actual = 0;
};
DifferenceLines LinesOfDifference(const OutputDifference& difference, std::string_view expected,
                                  std::string_view actual);

// The difference for the student: "wiersz 2: oczekiwano „max=9”, jest „max=5”".
std::string DifferenceText(const OutputDifference& difference);
