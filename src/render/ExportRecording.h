#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"
#include "render/Picture.h"
#include "render/TextMetrics.h"

// The whole flowchart as an export records it, with nothing selected and no run shown: its
// extent's top-left corner at (0, 0), the frame as large as the extent.
Picture RecordWholeFlowchart(const Flowchart& chart, const Options& options,
                             const TextMetrics& metrics);
