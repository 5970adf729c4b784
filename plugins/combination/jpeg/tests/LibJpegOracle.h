#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded picture: RGB rows from the top.
struct DecodedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
};

// libjpeg's decoding with the decoder's own method: the fast integer IDCT and chroma repeated over its
// 2 x 2 square, without SIMD. Empty when libjpeg refuses the bytes.
DecodedPicture DecodeWithLibJpeg(const std::string& jpeg);

// The decoder's bottom-up BGR rows as RGB rows from the top.
DecodedPicture FromBottomUpBgr(const std::vector<std::uint8_t>& rows, int width, int height);

// The largest difference of one colour channel between two pictures of the same size; 256 when the sizes
// differ.
int LargestDifference(const DecodedPicture& a, const DecodedPicture& b);
