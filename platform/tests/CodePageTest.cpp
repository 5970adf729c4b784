#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Windows-1252 bytes and their UTF-8 form, written out from the code page's table.
struct AnsiChar {
    std::string ansi;
    std::string utf8;
};

class AnsiToUtf8 : public testing::TestWithParam<AnsiChar> {};

TEST_P(AnsiToUtf8, ConvertsBothWays)
{
    EXPECT_EQ(GetParam().utf8, Utf8FromAnsi(GetParam().ansi));
    EXPECT_EQ(GetParam().ansi, AnsiFromUtf8(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(Table, AnsiToUtf8, testing::Values(
    AnsiChar{"A", "A"},
    AnsiChar{"\x80", "\xE2\x82\xAC"},      // €
    AnsiChar{"\x84", "\xE2\x80\x9E"},      // „
    AnsiChar{"\x8A", "\xC5\xA0"},          // Š
    AnsiChar{"\x93", "\xE2\x80\x9C"},      // “
    AnsiChar{"\x96", "\xE2\x80\x93"},      // –
    AnsiChar{"\x99", "\xE2\x84\xA2"},      // ™
    AnsiChar{"\x9F", "\xC5\xB8"},          // Ÿ
    AnsiChar{"\x81", "\xC2\x81"},          // undefined: kept as U+0081
    AnsiChar{"\x9D", "\xC2\x9D"},          // undefined: kept as U+009D
    AnsiChar{"\xA0", "\xC2\xA0"},          // no-break space
    AnsiChar{"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},
    AnsiChar{"\xB0\xB5\xFF", "\xC2\xB0\xC2\xB5\xC3\xBF"}));

TEST(CodePage, EveryByteSurvivesTheRoundTrips)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(all, AnsiFromUtf8(Utf8FromAnsi(all)));
    EXPECT_EQ(all, AnsiFromUtf16(Utf16FromAnsi(all)));
}

TEST(CodePage, CharactersOutside1252BecomeQuestionMarks)
{
    EXPECT_EQ("a?b", AnsiFromUtf8("a\xC5\x82" "b"));         // ł
    EXPECT_EQ("?", AnsiFromUtf8("\xE2\x82\xB9"));            // ₹
    EXPECT_EQ("?", AnsiFromUtf8("\xF0\x9F\x98\x80"));        // an emoji, one character
    EXPECT_EQ("?", AnsiFromUtf8("\xC2\x80"));                // U+0080 is no 1252 character
    EXPECT_EQ("a?", AnsiFromUtf16(u"a\u0142"));
    EXPECT_EQ("?", AnsiFromUtf16(u"\U0001F600"));            // surrogate pair
}

TEST(CodePage, MalformedUtf8BecomesQuestionMarks)
{
    EXPECT_EQ("?", AnsiFromUtf8("\xFF"));
    EXPECT_EQ("a?", AnsiFromUtf8("a\xC3"));                  // cut short
    EXPECT_EQ("?A", AnsiFromUtf8("\xC3" "A"));               // missing continuation
    EXPECT_EQ("??", AnsiFromUtf8("\xC0\xAF"));               // overlong '/'
    EXPECT_EQ("???", AnsiFromUtf8("\xED\xA0\x80"));          // an encoded surrogate
}

TEST(CodePage, Utf16)
{
    EXPECT_EQ(u"\u20AC\u00E4\u00DF", Utf16FromAnsi("\x80\xE4\xDF"));
    EXPECT_EQ("\x80\xE4\xDF", AnsiFromUtf16(u"\u20AC\u00E4\u00DF"));
    EXPECT_EQ("?x?", AnsiFromUtf16(std::u16string{0xD800, u'x', 0xDC00})); // lone surrogates
}

TEST(CodePage, Utf16LittleEndianBytes)
{
    EXPECT_EQ("\x80" "A\xFC", AnsiFromUtf16LeBytes(std::string("\xAC\x20" "A\0\xFC\0", 6)));
    EXPECT_EQ("A?", AnsiFromUtf16LeBytes(std::string("A\0\x42", 3))); // half a unit at the end
    EXPECT_EQ("", AnsiFromUtf16LeBytes(""));
}

TEST(CodePage, OemCodePage850)
{
    // Bytes from the table of code page 850.
    EXPECT_EQ("\x84\x94\x81\x8E\x99\x9A\xE1", OemFromAnsi("\xE4\xF6\xFC\xC4\xD6\xDC\xDF")); // äöüÄÖÜß
    EXPECT_EQ("\xF8\xE6\xF5\x9C\xFD\xAB", OemFromAnsi("\xB0\xB5\xA7\xA3\xB2\xBD"));         // °µ§£²½
    EXPECT_EQ("\x9F\xFF", OemFromAnsi("\x83\xA0"));                                         // ƒ, no-break space
    EXPECT_EQ("Text 1-2", OemFromAnsi("Text 1-2"));
    EXPECT_EQ("??", OemFromAnsi("\x80\x8A"));                                               // € and Š lack
}

TEST(CodePage, CaseFolding)
{
    EXPECT_EQ("abc\xE4\xF6\xFC\xE0\xFE", ToLowerAnsi("ABC\xC4\xD6\xDC\xC0\xDE"));
    EXPECT_EQ("\x9A\x9C\x9E\xFF", ToLowerAnsi("\x8A\x8C\x8E\x9F"));     // Š Œ Ž Ÿ
    EXPECT_EQ("\x8A\x8C\x8E\x9F", ToUpperAnsi("\x9A\x9C\x9E\xFF"));
    EXPECT_EQ("STRA\xDF" "E", ToUpperAnsi("stra\xDF" "e"));             // ß has no upper case here
    EXPECT_EQ("\xD7\xF7\xB5\x80", ToLowerAnsi("\xD7\xF7\xB5\x80"));     // × ÷ µ € are no letters
    EXPECT_EQ("\xD7\xF7\xB5", ToUpperAnsi("\xD7\xF7\xB5"));
    EXPECT_EQ('z', ToLowerAnsi('Z'));
    EXPECT_EQ('@', ToUpperAnsi('@'));
}

TEST(CodePage, CompareIgnoringCase)
{
    EXPECT_EQ(0, CompareNoCase("\xC4PFEL", "\xE4pfel"));
    EXPECT_TRUE(EqualsNoCase("Base.INI", "base.ini"));
    EXPECT_FALSE(EqualsNoCase("STRASSE", "stra\xDF" "e"));
    EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
    EXPECT_LT(CompareNoCase("a", "B"), 0);
    EXPECT_GT(CompareNoCase("b", "A"), 0);
    EXPECT_LT(CompareNoCase("ab", "AbC"), 0);
    EXPECT_LT(CompareNoCase("z", "\xE4"), 0); // compared as unsigned bytes
}

} // namespace
