/*
 * Implements RgbImage on a packed buffer of 3 bytes per pixel in R, G, B order, rows from the top,
 * with colours passed as 0xRRGGBB. Every drawing call ends in Set, which ignores coordinates
 * outside the picture, so shapes may reach past the edges. Get does no such check. Lighter adds an
 * amount to each channel and clamps the result to 0..255.
 */
#include "demo/catalog/RgbImage.h"

#include <algorithm>

namespace democatalog {

// The size is computed in size_t so that width * height * 3 cannot overflow int. The buffer is
// then painted with the start colour.
RgbImage::RgbImage(int width, int height, std::uint32_t rgb)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
{
    FillRect(0, 0, width, height, rgb);
}

void RgbImage::Set(int x, int y, std::uint32_t rgb)
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return;
    // Pixel index is (y * Width + x) * 3: at x 2, y 1 in a 4-pixel-wide image, bytes 18 to 20.
    std::uint8_t* pixel = &Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3];
    pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
    pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
    pixel[2] = static_cast<std::uint8_t>(rgb);
}

std::uint32_t RgbImage::Get(int x, int y) const
{
    // There is no bounds check here, so the caller must pass a point inside the picture.
    const std::uint8_t* pixel = &Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3];
    return static_cast<std::uint32_t>(pixel[0]) << 16 | static_cast<std::uint32_t>(pixel[1]) << 8 | pixel[2];
}

void RgbImage::FillRect(int left, int top, int right, int bottom, std::uint32_t rgb)
{
    for (int y = std::max(top, 0); y < std::min(bottom, Height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, Width); ++x)
            Set(x, y, rgb);
}

void RgbImage::FrameRect(int left, int top, int right, int bottom, int thickness, std::uint32_t rgb)
{
    // The four strips each have the given thickness. The corners are painted twice, in the same
    // colour.
    FillRect(left, top, right, top + thickness, rgb);
    FillRect(left, bottom - thickness, right, bottom, rgb);
    FillRect(left, top, left + thickness, bottom, rgb);
    FillRect(right - thickness, top, right, bottom, rgb);
}

void RgbImage::FillEllipse(int left, int top, int right, int bottom, std::uint32_t rgb)
{
    // The ellipse is inscribed in the rectangle. An empty or inverted rectangle draws nothing.
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0)
        return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // The test uses pixel centres, x + 0.5, so the shape is symmetric about the
            // rectangle's centre.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                Set(x, y, rgb);
        }
}

void RgbImage::Shade(int left, int top, int right, int bottom, int strength)
{
    // A minimum of 1 avoids division by zero for an empty rectangle.
    const int height = std::max(bottom - top, 1);
    for (int y = std::max(top, 0); y < std::min(bottom, Height); ++y) {
        // The amount falls linearly from +strength at the top row. With strength 14 over 20 rows,
        // row 0 gets 14, row 10 gets 0, and row 19 gets 14 - 532 / 20 = -12.
        const int amount = strength - 2 * strength * (y - top) / height;
        for (int x = std::max(left, 0); x < std::min(right, Width); ++x)
            Set(x, y, Lighter(Get(x, y), amount));
    }
}

std::uint32_t Lighter(std::uint32_t rgb, int amount)
{
    std::uint32_t result = 0;
    // Shifts 16, 8 and 0 take the red, green and blue bytes in turn.
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int channel = std::clamp(static_cast<int>(rgb >> shift & 0xFF) + amount, 0, 255);
        result |= static_cast<std::uint32_t>(channel) << shift;
    }
    return result;
}

} // namespace democatalog
