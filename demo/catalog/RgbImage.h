#pragma once

#include <cstdint>
#include <vector>

namespace democatalog {

// A picture of 8-bit RGB pixels, rows from the top.
struct RgbImage {
    RgbImage(int width, int height, std::uint32_t rgb = 0xFFFFFF);

    void Set(int x, int y, std::uint32_t rgb);
    std::uint32_t Get(int x, int y) const;
    // Shapes, clipped to the picture; rectangles include left and top and exclude right and bottom.
    void FillRect(int left, int top, int right, int bottom, std::uint32_t rgb);
    void FrameRect(int left, int top, int right, int bottom, int thickness, std::uint32_t rgb);
    void FillEllipse(int left, int top, int right, int bottom, std::uint32_t rgb);
    // Light from the top left: pixels of the rectangle brightened at the top and darkened at the bottom.
    void Shade(int left, int top, int right, int bottom, int strength);

    int Width;
    int Height;
    std::vector<std::uint8_t> Pixels;
};

// A colour lighter (amount > 0) or darker (amount < 0) by amount per channel, clamped.
std::uint32_t Lighter(std::uint32_t rgb, int amount);

} // namespace democatalog
