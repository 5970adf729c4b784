#pragma once

#include <cstdint>
#include <string>

// A Windows LOGFONT as print templates keep it: the height field holds the character height in points.
// lfItalic to lfPitchAndFamily are LOGFONT's BYTE fields: a larger number in a file keeps its low 8 bits.
// The defaults are those of a missing FONT key.
struct LogFont {
    std::int32_t lfHeight = 10; // points
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 400;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 1;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 2;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName = "Arial"; // Windows-1252, at most MaxFaceNameLength characters in a file

    static constexpr std::size_t MaxFaceNameLength = 31;

    // Equal in every numeric field and in the face name with case: one entry of a file's font table.
    bool operator==(const LogFont&) const = default;
};
