#include "core/Block.h"

#include <algorithm>
#include <cstring>

void TBlock::SetTextBytes(std::string_view bytes) {
    const size_t length = std::min<size_t>(bytes.size(), MaxTextLength);
    Text[0] = static_cast<uint8_t>(length);
    std::memcpy(Text.data() + 1, bytes.data(), length);
}
