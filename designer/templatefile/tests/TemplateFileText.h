#pragma once

#include <string>
#include <string_view>

// A template file's bytes from a readable literal: every "\n" becomes the CRLF that INI files carry.
inline std::string Crlf(std::string_view text)
{
    std::string bytes;
    for (const char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}
