/*
 * Turns system text into BIFF8 string characters, choosing 8-bit or UTF-16 storage, and writes the
 * two string headers: a 1-byte count and flags for short strings, a 2-byte count and flags for the
 * others.
 */
#include "xls/biff/XlsStrings.h"

#include "platform/CodePage.h"
#include "xls/bytes/LittleEndian.h"

#include <algorithm>

XlsCharacters XlsCharacters::FromAnsi(std::string_view ansi, std::size_t maxCount)
{
    // The cut counts bytes of the single-byte text, so the count stays within maxCount whichever
    // form results.
    ansi = ansi.substr(0, std::min(ansi.size(), maxCount));
    const std::u16string utf16 = platform::Utf16FromAnsi(ansi);
    // One unit above 0xFF makes the whole string UTF-16, and the converted text is used, so each
    // character keeps its meaning.
    if (std::any_of(utf16.begin(), utf16.end(), [](char16_t unit) { return unit > 0xFF; }))
        return FromUtf16(utf16, maxCount);
    return {false, ansi.size(), std::string(ansi)};
}

XlsCharacters XlsCharacters::FromUtf16(std::u16string_view text, std::size_t maxCount)
{
    text = text.substr(0, std::min(text.size(), maxCount));
    XlsCharacters characters{true, text.size(), {}};
    characters.Bytes.reserve(2 * text.size());
    for (const char16_t unit : text)
        xls::PutU16(characters.Bytes, unit);
    return characters;
}

CXlsShortString::CXlsShortString(XlsCharacters characters) : m_characters(std::move(characters)) {}

void CXlsShortString::Put(xls::ByteWriter& out) const
{
    out.U8(static_cast<std::uint8_t>(m_characters.Count));
    out.U8(m_characters.Wide ? 1 : 0);
    out.Bytes(m_characters.Bytes);
}

CXlsString::CXlsString(XlsCharacters characters) : m_characters(std::move(characters)) {}

void CXlsString::PutHeader(xls::ByteWriter& out) const
{
    out.U16(static_cast<std::uint16_t>(m_characters.Count));
    out.U8(Flags());
}
