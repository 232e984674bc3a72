#include "core/Block.h"

#include <algorithm>

void TBlock::SetTextBytes(std::string_view bytes) {
    const size_t length = std::min<size_t>(bytes.size(), MaxTextLength);
    Text[0] = static_cast<uint8_t>(length);
    // An empty view may have no data at all, which memcpy must never be given.
    std::copy_n(bytes.data(), length, Text.data() + 1);
}
