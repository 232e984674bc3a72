#pragma once

#include "core/Flowchart.h"

#include <string>
#include <vector>

// The sample flowcharts of examples/, built in code. Blocks are placed by their centre's x; the
// renderer later gives them their sizes, and then their left edges follow from the centres.
struct ExampleBlock {
    int32_t CentreX = 0;
    int32_t Top = 0;
};

struct Example {
    std::string FileName;
    Flowchart Chart;
    std::vector<ExampleBlock> Places; // index i - 1 for block i
};

// Every file is named by its path in the repository.
std::vector<Example> BuildExamples();

// Wrong solutions of the first exercises of examples/zadania/, each failing some of its tests.
std::vector<Example> BuildWrongSolutions();

// A class's work on the sum exercise, for grading a folder: right, wrong and another program.
std::vector<Example> BuildGradingDemo();
