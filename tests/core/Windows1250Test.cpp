/*
 * Tests the Windows1250 conversions between UTF-8 and single-byte code page 1250. It covers Polish
 * letters both ways, a round trip of all 256 byte values, '?' for unmappable or malformed input,
 * and agreement of ToUnicode with iconv's CP1250 converter for every byte iconv defines.
 */
#include "core/Windows1250.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <string>

namespace {

TEST(Windows1250, PolishLettersBothWays) {
    const std::string utf8 = "Zażółć gęślą jaźń ŁÓDŹ Węzeł";
    const std::string bytes = Windows1250::FromUtf8(utf8);
    // The text has 28 characters, Polish letters included, and each becomes exactly one byte.
    EXPECT_EQ(bytes.size(), 28u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[2]), 0xBF); // ż
    EXPECT_EQ(static_cast<uint8_t>(bytes[3]), 0xF3); // ó
    EXPECT_EQ(Windows1250::ToUtf8(bytes), utf8);
}

TEST(Windows1250, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    // Every byte, including those the code page leaves undefined, must come back as itself after
    // ToUtf8 and FromUtf8.
    EXPECT_EQ(Windows1250::FromUtf8(Windows1250::ToUtf8(all)), all);
}

TEST(Windows1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The euro sign maps to byte 0x80, while the arrow and the CJK character have no byte and
    // become '?'.
    EXPECT_EQ(Windows1250::FromUtf8("a€b→c日"), "a\x80"
                                                "b?c?");
    EXPECT_EQ(Windows1250::FromUtf8("\xFF"), "?"); // malformed UTF-8
}

// The table must agree with the system's own converter for every defined byte.
TEST(Windows1250, AgreesWithIconv) {
    iconv_t cd = iconv_open("UTF-32LE", "CP1250");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (int b = 0x80; b < 0x100; ++b) {
        char in = static_cast<char>(b);
        char32_t out = 0;
        char* inPtr = &in;
        auto* outPtr = reinterpret_cast<char*>(&out);
        size_t inLeft = 1, outLeft = sizeof out;
        // Resets the converter's state so each byte is converted on its own.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            continue; // undefined in the code page
        }
        EXPECT_EQ(static_cast<uint32_t>(Windows1250::ToUnicode(static_cast<uint8_t>(b))),
                  static_cast<uint32_t>(out))
            << "byte " << b;
    }
    iconv_close(cd);
}

} // namespace
