/*
 * Packs and unpacks red, green and blue in the order 0x00BBGGRR.
 */
#pragma once

#include <cstdint>

// A colour as Windows stores it: 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int red, int green, int blue)
{
    // Each part is masked to its low eight bits, so an argument like 0x1FF becomes 0xFF and never
    // spills into the next channel.
    return static_cast<ColorRef>(red & 0xFF) | static_cast<ColorRef>(green & 0xFF) << 8 |
           static_cast<ColorRef>(blue & 0xFF) << 16;
}

constexpr int RedOf(ColorRef color) { return static_cast<int>(color & 0xFF); }
constexpr int GreenOf(ColorRef color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int BlueOf(ColorRef color) { return static_cast<int>(color >> 16 & 0xFF); }
