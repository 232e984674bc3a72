#pragma once

#include "core/Flowchart.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Flowcharts of every shape the code generator meets, for the tests that run and read the code.

Flowchart NestedDecisions();   // read a, b; ifs inside ifs, one with AltIsYes clear
Flowchart CountUpDoWhile();    // the test after the body, looping back along "Tak"
Flowchart ExitInTheMiddle();   // statements before the loop's test, leaving along "Tak"
Flowchart JumpIntoLoop();      // a decision before the loop leads into its body
Flowchart LoopWithTwoExits();  // two decisions leave the loop for the same block
Flowchart KoniecInsideLoop();  // a second Koniec block reached from within the loop
Flowchart MissingLinks();      // a decision whose "Nie" exit leads nowhere
Flowchart RandomExpressions(); // reproducible random expressions on a, b, c, d read in
// read n; its "Tak" branch only comments, its "Nie" branch writes a text that is no variable
Flowchart QuietBranches();
// After the prelude, "read k" picks the k-th block (kind, text) to run before "write x": one
// flowchart for many lines that each stop the run.
Flowchart ChosenLine(const std::string& prelude,
                     const std::vector<std::pair<int32_t, std::string>>& choices);
// A loop whose test reads two elements, one index on each side of the array: both fail at once.
Flowchart LoopTestWithTwoReads();
// A reproducible random flowchart, often unstructured: each processing block counts, its
// decision's "Nie" exit only leads further on, "Tak" anywhere, now and then through a block with
// nothing to run. It reaches Koniec unless a rare line the code has no variable for stops it.
Flowchart RandomFlowchart(uint32_t seed);
