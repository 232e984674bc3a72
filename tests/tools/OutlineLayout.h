#pragma once

#include "ExampleFlowcharts.h"
#include "FlowchartOutline.h"
#include "render/BlockLayout.h"

// Lays an outline out from the top down, Start to Koniec in one column: a decision's "Tak" to
// its right, "Nie" to its left, a loop's body to the right of its condition with the way back
// beyond it. Links turn only at helper nodes, so every one runs straight across or down; centres
// and tops of blocks lie on a 10-pixel grid, and blocks are sized by `sizer`.
Example LayOutOutline(std::string fileName, const std::vector<OutlineStep>& steps,
                      const BlockSizer& sizer);
