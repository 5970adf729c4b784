/*
 * Converts between Windows-1252 bytes and Unicode (UTF-8, UTF-16, little-endian UTF-16 bytes) and
 * to code page 850, and folds case over Windows-1252 letters. Decoding maps each byte to a code
 * point and needs the table only for 0x80-0x9F, because every other byte equals its code point.
 * Encoding reverses this with a linear table search and writes '?' for anything unmapped. UTF-8
 * input goes through NextUtf8 one sequence at a time, and UTF-16 goes through AnsiFromUnits, which
 * handles surrogates. Case-insensitive comparison lowers both sides byte by byte.
 */
#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace platform {
namespace {

// Every unmappable character and every malformed unit becomes this one byte. Output is therefore
// never longer than one byte per input character.
constexpr char kReplacement = '?';

// Windows-1252 0x80-0x9F. The five bytes the code page leaves undefined keep their C1 code points, as
// Windows converts them, so such bytes survive a round trip.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Code page 850, 0x80-0xFF.
constexpr std::array<char16_t, 128> kOemHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The cast to unsigned char keeps bytes above 0x7F from turning negative. For example, 0xE4 stays
// U+00E4, while 0x80-0x9F are looked up.
char32_t CodePointOfAnsi(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xA0)
        return kAnsiHigh[byte - 0x80];
    return byte;
}

char AnsiOfCodePoint(char32_t codePoint)
{
    // The identity ranges return at once. Any other code point is searched in the table: found at
    // index i it gives byte 0x80 + i, and not found it gives '?'.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    const auto found = std::find(kAnsiHigh.begin(), kAnsiHigh.end(), codePoint);
    if (found == kAnsiHigh.end())
        return kReplacement;
    return static_cast<char>(0x80 + (found - kAnsiHigh.begin()));
}

char OemOfCodePoint(char32_t codePoint)
{
    // Only ASCII is shared with code page 850. Everything else is searched in the 128-entry table,
    // where index i gives byte 0x80 + i.
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    const auto found = std::find(kOemHigh.begin(), kOemHigh.end(), codePoint);
    if (found == kOemHigh.end())
        return kReplacement;
    return static_cast<char>(0x80 + (found - kOemHigh.begin()));
}

// The two-byte branch covers U+0080-U+07FF. For example, U+00E4 gives 0xC0|3 = 0xC3, then
// 0x80|0x24 = 0xA4.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Every Windows-1252 character lies in the basic multilingual plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos] and advances pos. A malformed sequence (stray continuation,
// truncation, overlong form, surrogate, beyond U+10FFFF) yields nothing and skips one byte.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos)
{
    // The caller's loop guarantees pos < text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // Each lead pattern fixes the sequence length, the payload bits taken from the lead, and
        // the smallest code point that needs that length. The minimum is used below to reject
        // overlong forms.
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // Fewer bytes remain than the lead announces.
    if (text.size() - pos < length) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // Only the lead is skipped, so a valid character that follows it is still decoded by the
        // next call.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // For example, C0 80 decodes to 0, which is below the minimum 0x80 and so overlong; ED A0 80
    // decodes to 0xD800, a surrogate.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return codePoint;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Pairs outside the basic plane stand for one character, which Windows-1252 always lacks.
std::string AnsiFromUnits(std::size_t count, auto unitAt)
{
    // unitAt lets both char16_t strings and little-endian byte pairs share this loop. Units that
    // are not surrogates are code points in the basic plane and go through AnsiOfCodePoint.
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = unitAt(i);
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) {
            ++i;
            out += kReplacement;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            out += kReplacement;
        } else {
            out += AnsiOfCodePoint(unit);
        }
    }
    return out;
}

// In Latin-1, upper-case letters 0xC0-0xDE sit 0x20 below their lower forms 0xE0-0xFE. 0xD7 and
// 0xF7 are the multiplication and division signs, so they are excluded.
constexpr bool IsLatin1Upper(unsigned char byte) { return byte >= 0xC0 && byte <= 0xDE && byte != 0xD7; }
constexpr bool IsLatin1Lower(unsigned char byte) { return byte >= 0xE0 && byte <= 0xFE && byte != 0xF7; }

} // namespace

// Never fails, since every byte has a code point.
std::string Utf8FromAnsi(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (const char c : ansi)
        AppendUtf8(out, CodePointOfAnsi(c));
    return out;
}

std::string AnsiFromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto codePoint = NextUtf8(utf8, pos);
        // A malformed sequence gives one '?' for each byte NextUtf8 skips.
        out += codePoint ? AnsiOfCodePoint(*codePoint) : kReplacement;
    }
    return out;
}

std::u16string Utf16FromAnsi(std::string_view ansi)
{
    std::u16string out;
    out.reserve(ansi.size());
    for (const char c : ansi)
        out += static_cast<char16_t>(CodePointOfAnsi(c));
    return out;
}

std::string AnsiFromUtf16(std::u16string_view utf16)
{
    return AnsiFromUnits(utf16.size(), [&](std::size_t i) { return utf16[i]; });
}

std::string AnsiFromUtf16LeBytes(std::string_view bytes)
{
    // Each unit is built little-endian, low byte first, from bytes 2i and 2i+1. An odd trailing
    // byte is handled below.
    std::string out = AnsiFromUnits(bytes.size() / 2, [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    });
    if (bytes.size() % 2 != 0)
        out += kReplacement; // a unit cut in half
    return out;
}

std::string OemFromAnsi(std::string_view ansi)
{
    // Exports convert megabytes at once: one table look-up per byte.
    static const std::array<char, 256> oemOfAnsi = [] {
        // Built once, on the first call. Each byte maps through its Unicode code point into 850,
        // and bytes 850 lacks become '?'.
        std::array<char, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte)
            table[byte] = OemOfCodePoint(CodePointOfAnsi(static_cast<char>(byte)));
        return table;
    }();
    std::string out(ansi.size(), '\0');
    std::transform(ansi.begin(), ansi.end(), out.begin(),
                   [](char c) { return oemOfAnsi[static_cast<unsigned char>(c)]; });
    return out;
}

char ToLowerAnsi(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || IsLatin1Upper(byte))
        return static_cast<char>(byte + 0x20);
    switch (byte) {
    case 0x8A: return static_cast<char>(0x9A); // Š
    case 0x8C: return static_cast<char>(0x9C); // Œ
    case 0x8E: return static_cast<char>(0x9E); // Ž
    case 0x9F: return static_cast<char>(0xFF); // Ÿ
    default: return c;
    }
}

char ToUpperAnsi(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // 0xFF lies outside the IsLatin1Lower range, so ÿ is handled in the switch.
    if ((byte >= 'a' && byte <= 'z') || IsLatin1Lower(byte))
        return static_cast<char>(byte - 0x20);
    switch (byte) {
    case 0x9A: return static_cast<char>(0x8A); // š
    case 0x9C: return static_cast<char>(0x8C); // œ
    case 0x9E: return static_cast<char>(0x8E); // ž
    case 0xFF: return static_cast<char>(0x9F); // ÿ
    default: return c; // ß has no single upper-case letter
    }
}

std::string ToLowerAnsi(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ToLowerAnsi(c);
    return out;
}

std::string ToUpperAnsi(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ToUpperAnsi(c);
    return out;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Bytes compare as unsigned after lowering, so 'ä' 0xE4 sorts after 'z'. For example,
        // "abc" against "ABD" gives 'c' - 'd' = -1.
        const int left = static_cast<unsigned char>(ToLowerAnsi(a[i]));
        const int right = static_cast<unsigned char>(ToLowerAnsi(b[i]));
        if (left != right)
            return left - right;
    }
    // When the common part is equal, the shorter text sorts first.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // Folding never changes length, so texts of different sizes are rejected without comparing.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

} // namespace platform
