#pragma once

#include "core/Block.h"
#include "render/Geometry.h"
#include "render/TextMetrics.h"

#include <string_view>

// Space between a block's outline and its text.
inline constexpr int32_t BlockTextMargin = 15;
inline constexpr int32_t NodeSize = 15;

// The text a block shows: the words of the two ends, the block's own text otherwise.
std::string_view ShownText(const TBlock& block);

// The rectangle a block covers; far corners past the ends of 32 bits stop at them.
Rect BlockRect(const TBlock& block);

// The block whose properties were last loaded into the properties window, as it was then;
// while its text is typed it grows and shrinks about that centre. -1 everywhere: none.
struct BlockAnchor {
    int32_t Left = -1;
    int32_t Top = -1;
    int32_t Width = -1;
    int32_t Height = -1;
    int32_t Block = -1;
};

// The size a block needs, before the rule that a decision takes its width for its height too.
class BlockSizer {
public:
    virtual ~BlockSizer() = default;
    virtual Size SizeFor(const TBlock& block) const = 0;
};

// Around the block's text in the drawing font; a kind without text keeps the size it has.
class TextSizer final : public BlockSizer {
public:
    explicit TextSizer(const TextMetrics& metrics) : Metrics(metrics) {}
    Size SizeFor(const TBlock& block) const override;

private:
    const TextMetrics& Metrics;
};

// Gives block number to the size the sizer asks for: a decision stays square by its width, and
// the anchored block keeps the anchor's centre.
void FitBlock(TBlock& block, int32_t number, const BlockSizer& sizer, const BlockAnchor& anchor);
