/*
 * Runs --tidy: it checks the two names, loads the flowchart, and moves every block to the place
 * TidyPlaces computes for all blocks. The result is saved under the second name.
 */
#include "app/headless/HeadlessTidy.h"

#include "app/headless/HeadlessShared.h"
#include "layout/TidyLayout.h"

#include <ostream>

int TidyHeadless(int argc, char** argv, std::ostream& err) {
    Flowchart chart;
    if (!HasTwoNames(argc, argv, "nazwy pliku algorytmu i nazwy pliku wyniku", err) ||
        !LoadFlowchart(argv[2], chart, err)) {
        return exBadInput;
    }
    MoveToPlaces(chart, TidyPlaces(chart, AllBlocks(chart)));
    return SaveFlowchart(argv[3], chart, err) ? exReachedEnd : exOutputLost;
}
