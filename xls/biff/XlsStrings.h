#pragma once

#include "xls/bytes/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The characters of a BIFF8 string: 8-bit (one byte per character, code points up to U+00FF) or UTF-16LE.
struct XlsCharacters {
    bool Wide = false;
    std::size_t Count = 0;
    std::string Bytes; // Count bytes, or 2 × Count when wide

    // A text of the system (Windows-1252). 8-bit, byte for byte, when every character lies in Latin-1; else
    // UTF-16, since readers take 8-bit characters as Latin-1 and "€" or typographic quotes would change.
    // Characters past maxCount are left out: a string's count cannot hold them.
    static XlsCharacters FromAnsi(std::string_view ansi, std::size_t maxCount);
    static XlsCharacters FromUtf16(std::u16string_view text, std::size_t maxCount);
};

// ShortXLUnicodeString: a 1-byte character count, a flags byte (0 8-bit, 1 UTF-16), the characters.
class CXlsShortString {
public:
    static constexpr std::size_t MaxCount = 255;

    CXlsShortString() = default;
    static CXlsShortString FromAnsi(std::string_view ansi) { return CXlsShortString(XlsCharacters::FromAnsi(ansi, MaxCount)); }
    static CXlsShortString FromUtf16(std::u16string_view text) { return CXlsShortString(XlsCharacters::FromUtf16(text, MaxCount)); }

    int Size() const { return 2 + static_cast<int>(m_characters.Bytes.size()); }
    void Put(xls::ByteWriter& out) const;

private:
    explicit CXlsShortString(XlsCharacters characters);

    XlsCharacters m_characters;
};

// XLUnicodeString: a 2-byte character count, a flags byte, the characters; no rich-text runs, no phonetic
// data.
class CXlsString {
public:
    static constexpr std::size_t MaxCount = 65535;

    CXlsString() = default;
    static CXlsString FromAnsi(std::string_view ansi) { return CXlsString(XlsCharacters::FromAnsi(ansi, MaxCount)); }

    int Size() const { return 3 + CharacterBytes(); }
    int CharacterBytes() const { return static_cast<int>(m_characters.Bytes.size()); }
    bool IsWide() const { return m_characters.Wide; }
    std::uint8_t Flags() const { return m_characters.Wide ? 1 : 0; }
    // The count and flags, then the characters.
    void PutHeader(xls::ByteWriter& out) const;
    std::string_view Characters() const { return m_characters.Bytes; }

private:
    explicit CXlsString(XlsCharacters characters);

    XlsCharacters m_characters;
};
