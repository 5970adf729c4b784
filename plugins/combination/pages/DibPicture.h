#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace combination {

// Where a picture is drawn in a client area (left and top at 0).
struct PictureTarget {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

// The picture fitted into the client area with its aspect ratio kept and centred; stretched over the whole
// area when the area is empty or the picture has no size.
PictureTarget FitPicture(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight);

// The picture of the picture control: a catalogue JPEG decoded into 24-bit rows of blue, green and red, each
// padded to a multiple of four bytes, the bottom row first.
class CDibPicture {
public:
    enum class Result {
        HeaderRefused, // the old picture is kept
        Decoded,
        DecodeFailed, // the old picture is gone
    };
    Result SetPicture(const unsigned char* data, std::size_t length);

    bool HasPicture() const { return !m_bits.empty(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::size_t RowSize() const { return (static_cast<std::size_t>(m_width) * 3 + 3) / 4 * 4; }
    const std::vector<std::uint8_t>& Bits() const { return m_bits; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bits;
};

} // namespace combination
