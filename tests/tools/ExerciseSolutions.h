#pragma once

#include "ExampleFlowcharts.h"

#include <vector>

// The flowcharts of the exercises in examples/zadania/: for each a correct solution and a wrong
// one that fails some of its tests, and the starter of one, named by their paths in examples/.
std::vector<Example> BuildExerciseSolutions();
