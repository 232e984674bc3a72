#pragma once

#include <cstdint>
#include <string>

// What the block properties window asks of the main window, which owns the block table. Every
// call acts on the block that is selected at that moment.
class BlockPropertiesHost {
public:
    // The new text of the selected block, Windows-1250, lines separated by a single CR; it may be
    // longer than a block holds, and the host cuts it.
    virtual void StoreBlockText(std::string win1250) = 0;
    // The selected decision's exit flag; this changes no text and no extent.
    virtual void StoreAltIsYes(uint8_t altIsYes) = 0;

    // Loading a block's properties first forgets the anchor, so that a text stored while the
    // fields are filled is laid out without it, and only then anchors the selected block.
    virtual void ClearEditAnchor() = 0;
    virtual void SetEditAnchorFromSelection() = 0;

protected:
    ~BlockPropertiesHost() = default;
};
