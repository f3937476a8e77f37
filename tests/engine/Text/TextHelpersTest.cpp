/*
 * Checks the text helpers on std::string bytes: UTF-16 length and order, hexadecimal and Base64
 * codecs, URI recognition and ASCII case mapping. The decoders return an optional, so an empty
 * result and a refusal stay distinct. Loops over bad inputs stream the text into the failure
 * message to show which one was wrongly accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Ascii.hpp"
#include "engine/Text/ByteCodecs.hpp"
#include "engine/Text/Uri.hpp"
#include "engine/Text/Utf16.hpp"

namespace TextHelpersTest {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Utf16, LengthAndOrdinalOrderByCodeUnits) {
    EXPECT_EQ(Engine::Utf16Length(""), 0u);
    EXPECT_EQ(Engine::Utf16Length("abc"), 3u);
    EXPECT_EQ(Engine::Utf16Length("\xC3\xA9t\xC3\xA9"), 3u);  // "été"
    EXPECT_EQ(Engine::Utf16Length("\xF0\x9F\x98\x80"), 2u);   // U+1F600, a surrogate pair
    // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
    // one of them.
    EXPECT_EQ(Engine::Utf16Length("a\xFF"
                                  "b"),
              3u);                                   // a stray byte counts once
    EXPECT_EQ(Engine::Utf16Length("\xE2\x82"), 2u);  // cut sequence: each byte once

    EXPECT_LT(Engine::CompareOrdinalUtf16("a", "b"), 0);
    EXPECT_GT(Engine::CompareOrdinalUtf16("ab", "a"), 0);
    EXPECT_EQ(Engine::CompareOrdinalUtf16("same", "same"), 0);
    EXPECT_LT(Engine::CompareOrdinalUtf16("Z", "a"), 0);
    // U+FF61 sorts after U+1F600 by code units (0xFF61 > 0xD83D) though its
    // UTF-8 bytes sort first.
    const std::string halfwidth = "\xEF\xBD\xA1";
    const std::string emoji = "\xF0\x9F\x98\x80";
    // std::string compares bytes, and 0xEF is below 0xF0; the next line expects the opposite
    // order.
    EXPECT_LT(halfwidth, emoji);
    EXPECT_GT(Engine::CompareOrdinalUtf16(halfwidth, emoji), 0);
}

TEST(ByteCodecs, HexadecimalAndBase64) {
    const Bytes bytes = {0xAB, 0x01};
    EXPECT_EQ(Engine::ToHex(bytes, {.prefix = true}), "0xAB01");
    EXPECT_EQ(Engine::ToHex(bytes, {.upperCase = false}), "ab01");
    EXPECT_EQ(Engine::ToHex(bytes, {.separator = "-"}), "AB-01");
    EXPECT_EQ(Engine::TryParseHex("0xAB01"), bytes);
    EXPECT_EQ(Engine::TryParseHex("ab01"), bytes);
    // Once a separator is named it becomes mandatory between bytes, so "AB01" is refused below.
    // Without one, "AB 01" is refused.
    EXPECT_EQ(Engine::TryParseHex("AB-01", "-"), bytes);
    // Empty input, with or without the prefix, is a success with zero bytes, not a failure.
    EXPECT_EQ(Engine::TryParseHex(""), Bytes{});
    EXPECT_EQ(Engine::TryParseHex("0x"), Bytes{});
    for (const char* bad : {"0xABC", "zz", "AB 01", "0xx1", "-AB"}) {
        EXPECT_FALSE(Engine::TryParseHex(bad)) << bad;
    }
    EXPECT_FALSE(Engine::TryParseHex("AB01", "-"));

    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        const Bytes raw(plain.begin(), plain.end());
        EXPECT_EQ(Engine::ToBase64(raw), encoded);
        EXPECT_EQ(Engine::TryParseBase64(encoded), raw) << encoded;
    }
    const Bytes all = [] {
        Bytes b;
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
        // loop.
        for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(Engine::TryParseBase64(Engine::ToBase64(all)), all);
    // Line breaks inside the text are skipped. Padding stays strict: it must complete a group of
    // four and may only end the text.
    EXPECT_EQ(Engine::TryParseBase64("Zm9v\r\nYmFy"), Bytes({'f', 'o', 'o', 'b', 'a', 'r'}));
    for (const char* bad : {"Zg=", "Z===", "Zm9v!", "Zg==Zg==", "=Zg="}) {
        EXPECT_FALSE(Engine::TryParseBase64(bad)) << bad;
    }
}

TEST(Uri, AbsoluteUriNeedsSchemeAndAuthorityMark) {
    for (const char* good :
         {"https://example.com/x?y=1", "file:///tmp/a", "git+ssh://host/repo", "HTTP://a"}) {
        EXPECT_TRUE(Engine::IsAbsoluteUri(good)) << good;
    }
    for (const char* bad : {"", "/relative/path", "example.com", "mailto:a@b.c", "://x", "1http://x",
                            "http://", "http://a b", "ht tp://a"}) {
        EXPECT_FALSE(Engine::IsAbsoluteUri(bad)) << bad;
    }
    EXPECT_EQ(Engine::UriScheme("HTTPS://a"), "https");
}

TEST(Ascii, CaseMappingIgnoresNonAsciiBytes) {
    EXPECT_EQ(Engine::Ascii::ToLower("LoadUserData"), "loaduserdata");
    // The two bytes of each accented letter pass through untouched, which keeps the UTF-8 sequence
    // intact.
    EXPECT_EQ(Engine::Ascii::ToUpper("\xC3\xA9t\xC3\xA9"), "\xC3\xA9T\xC3\xA9");
    EXPECT_TRUE(Engine::Ascii::EqualsIgnoreCase("TRUE", "true"));
    EXPECT_FALSE(Engine::Ascii::EqualsIgnoreCase("true", "true "));
    EXPECT_EQ(Engine::Ascii::Trim(" \t x y \n"), "x y");
}

}  // namespace
}  // namespace TextHelpersTest
