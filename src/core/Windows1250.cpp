/*
 * Converts between Windows-1250 bytes and UTF-8 through one table of the upper 128 bytes, with
 * bytes below 0x80 passing unchanged both ways. Decoding looks each byte up and writes the code
 * point as UTF-8; encoding reads UTF-8 one sequence at a time and searches the table for the byte.
 * Characters without a byte, including U+FFFD from malformed input, become '?' in FromUtf8 and
 * make FromUtf8Exactly return nothing.
 */
#include "core/Windows1250.h"

#include <array>
#include <optional>

namespace Windows1250 {
namespace {

// Bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Only values up to 0xFFFF arrive from ToUnicode, so three bytes are enough; e.g. 0x3A9 gives 0xCE
// 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at pos; a malformed byte is taken as U+FFFD and skipped alone.
char32_t NextUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<uint8_t>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    // Lead bytes 0x80..0xBF are stray continuations; pos is already past them, so each is skipped
    // on its own.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || pos + static_cast<size_t>(extra) > text.size()) {
        return 0xFFFD;
    }
    // The lead keeps 5, 4 or 3 payload bits for 1, 2 or 3 continuation bytes; e.g. 0xCE 0xA9 gives
    // 0x0E, then (0x0E << 6) | 0x29 = 0x3A9.
    char32_t c = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<uint8_t>(text[pos]);
        if ((next & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
        ++pos;
    }
    return c;
}

} // namespace

char16_t ToUnicode(uint8_t byte) {
    return byte < 0x80 ? byte : UpperHalf[byte - 0x80];
}

uint8_t FromUnicode(char32_t character) {
    if (character < 0x80) {
        return static_cast<uint8_t>(character);
    }
    // A linear search over 128 entries; a code point above 0xFFFF never matches a char16_t entry.
    for (size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == character) {
            return static_cast<uint8_t>(0x80 + i);
        }
    }
    return 0;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    // Each byte takes at most three UTF-8 bytes; the reserve is only a size hint.
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        AppendUtf8(out, ToUnicode(static_cast<uint8_t>(byte)));
    }
    return out;
}

namespace {

// The bytes of the text; a character the code page lacks becomes replacement, or with none
// there is no text.
std::optional<std::string> Encoded(std::string_view utf8, std::optional<char> replacement) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = NextUtf8(utf8, pos);
        const uint8_t byte = FromUnicode(c);
        // Zero from FromUnicode means no byte, except for U+0000 itself, which is kept as a zero
        // byte.
        if (byte == 0 && c != 0) {
            if (!replacement) {
                return std::nullopt;
            }
            out += *replacement;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

} // namespace

std::string FromUtf8(std::string_view utf8) {
    // With a replacement given, Encoded never returns nothing, so the dereference always has a
    // value.
    return *Encoded(utf8, '?');
}

std::optional<std::string> FromUtf8Exactly(std::string_view utf8) {
    return Encoded(utf8, std::nullopt);
}

} // namespace Windows1250
