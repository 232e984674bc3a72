#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Windows-1250 code page that block texts and the file format use. The five bytes the code
// page leaves undefined map to the C1 control of the same value, so every byte survives a round
// trip; characters outside the code page become '?'.
namespace Windows1250 {
char16_t ToUnicode(uint8_t byte);
// The byte for a character, or 0 when the code page has none (only U+0000 maps to 0 itself).
uint8_t FromUnicode(char32_t character);

std::string ToUtf8(std::string_view bytes);
std::string FromUtf8(std::string_view utf8);
// Nothing when a character has no byte in the code page or the UTF-8 is malformed.
std::optional<std::string> FromUtf8Exactly(std::string_view utf8);
} // namespace Windows1250
