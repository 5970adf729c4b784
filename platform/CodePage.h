#pragma once

#include "platform/Export.h"

#include <string>
#include <string_view>

// Texts inside the system are std::string of Windows-1252 bytes ("ANSI"); these convert at the edges.
namespace platform {

// Characters that Windows-1252 lacks become '?'. Invalid UTF-8 or UTF-16 units become '?' too.
PLATFORM_API std::string Utf8FromAnsi(std::string_view ansi);
PLATFORM_API std::string AnsiFromUtf8(std::string_view utf8);
PLATFORM_API std::u16string Utf16FromAnsi(std::string_view ansi);
PLATFORM_API std::string AnsiFromUtf16(std::u16string_view utf16);
// Reads UTF-16LE bytes (no byte-order mark) into ANSI.
PLATFORM_API std::string AnsiFromUtf16LeBytes(std::string_view bytes);
// Windows-1252 to code page 850 ("OEM"); characters 850 lacks become '?'.
PLATFORM_API std::string OemFromAnsi(std::string_view ansi);

// Case folding over the letters of Windows-1252 (ASCII, Latin-1 letters, Š/š, Œ/œ, Ž/ž, Ÿ/ÿ).
PLATFORM_API char ToLowerAnsi(char c);
PLATFORM_API char ToUpperAnsi(char c);
PLATFORM_API std::string ToLowerAnsi(std::string_view text);
PLATFORM_API std::string ToUpperAnsi(std::string_view text);
// <0, 0, >0 like _stricmp, comparing the lower-case folded bytes as unsigned.
PLATFORM_API int CompareNoCase(std::string_view a, std::string_view b);
PLATFORM_API bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace platform
