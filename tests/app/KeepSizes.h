#pragma once

#include "render/BlockLayout.h"

// Blocks keep the sizes they have in the file: no fonts are measured here.
struct KeepSizes : BlockSizer {
    Size SizeFor(const TBlock& block) const override { return {block.Width, block.Height}; }
};
