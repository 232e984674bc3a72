#pragma once

#include "core/Flowchart.h"
#include "render/BlockLayout.h"

#include <cstdint>
#include <string_view>

enum class BlockExit { Next, NextAlt };

// The open flowchart and the one way to change it. Every change to the block table goes
// through here, so that the blocks always have the size the sizer gives and Modified follows
// the changes. Marks and the exit swap are not changes of the document.
class FlowchartDocument {
public:
    explicit FlowchartDocument(const BlockSizer& sizer) : Sizer(sizer) {}

    const Flowchart& Chart() const { return Blocks; }
    bool Modified() const { return IsModified; }
    void SetModified(bool modified) { IsModified = modified; }

    // A freshly read flowchart: the blocks take the sizes their texts need, lose their marks,
    // and the document counts as unchanged.
    void Load(const Flowchart& chart);
    // Another flowchart in place of this one, as a change (the starter templates).
    void ReplaceAll(const Flowchart& chart);
    // No blocks; the storage stays.
    void Clear();

    // Appends the block at the size its text needs and returns its number.
    int32_t Insert(const TBlock& block);
    // Every call is a change, even one that puts the block where it was.
    void SetGeometry(int32_t block, int32_t left, int32_t top, int32_t width, int32_t height);
    void MoveTo(int32_t block, int32_t left, int32_t top);
    // Stores the first 255 bytes (Windows-1250) and fits the block to them.
    void SetText(int32_t block, std::string_view bytes);
    void SetAltIsYes(int32_t block, bool altIsYes);
    void SetMarked(int32_t block, bool marked);
    void ClearMarks();
    // to 0 removes the link.
    void Link(int32_t from, BlockExit exit, int32_t to);
    // Removes the block; the links into it go, the later blocks move down one number.
    void Delete(int32_t block);

    // A click on a block, a dragged outline and an export count as changes although the
    // table stays as it was.
    void MarkModified() { IsModified = true; }

    // Text typed into this block keeps the anchor's centre.
    void SetTextAnchor(const BlockAnchor& anchor) { Anchor = anchor; }
    void ClearTextAnchor() { Anchor = {}; }

private:
    TBlock& At(int32_t block) { return Blocks[block]; }
    void FitToText(int32_t block);
    void FitAllToText();

    const BlockSizer& Sizer;
    Flowchart Blocks;
    bool IsModified = false;
    BlockAnchor Anchor;
};
