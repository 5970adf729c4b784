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

// A well-formed template with this many first-page fields, six columns and fourteen rows (keys 1/0 to 1/13)
// of one text and one line each: together more elements than the defaults a damaged file's counts may make up.
inline std::string ManyFieldsTemplate(int fields)
{
    constexpr int columns = 6;
    constexpr int rows = 14;
    std::string bytes = "[GENERAL]\nID=Template280404\nVersion=1\nNrOfFonts=1\nNrOfSiteObjects1=" +
                        std::to_string(fields) + "\nNrOfSiteObjects2=0\nNrOfWorkAreaColumns=" + std::to_string(columns) +
                        "\nNrOfRows=" + std::to_string(rows) + "\n[FONT0]\nlfFaceName=Arial\n";
    for (int i = 0; i < columns; ++i)
        bytes += "[COLUMN" + std::to_string(i) + "]\nPosX=" + std::to_string(i * 250) + "\nWidth=250\n";
    for (int i = 0; i < fields; ++i)
        bytes += "[SITE1OBJECT" + std::to_string(i) + "]\nPosX=" + std::to_string(i % 1000) +
                 "\nPosY=10\nHeight=40\nWidth=300\nValue=Feld " + std::to_string(i) + "\n";
    for (int i = 0; i < rows; ++i) {
        const std::string row = "ROW" + std::to_string(i);
        bytes += "[" + row + "]\nPlugInTyp=1\nPlugInPositionID=" + std::to_string(i) +
                 "\nNrOfColumns=1\nNrOfLines=1\n[" + row + "COLUMN0]\nToColumn=5\nValue=#POS_NR#\n[" + row +
                 "LINE0]\nToColumn=5\nSizePixel=1\n";
    }
    return Crlf(bytes);
}
