#pragma once

#include "core/Flowchart.h"
#include "layout/TextProgram.h"
#include "render/BlockLayout.h"

#include <optional>
#include <string_view>
#include <vector>

struct TextImport {
    Flowchart Chart;
    std::optional<TextError> Error; // no blocks then
};

// The text as a flowchart from Start to Koniec, its blocks sized by the sizer and laid out as
// "Uporządkuj schemat" lays them out. A decision leads on along "Tak" from its right corner;
// helper nodes join a decision's branches, stand before a loop's test and carry the link back.
TextImport FlowchartFromText(std::string_view utf8, const BlockSizer& sizer);

// The same for text already read without an error.
Flowchart FlowchartOfSteps(const std::vector<TextStep>& steps, const BlockSizer& sizer);
