#pragma once

#include "demo/catalog/RgbImage.h"

#include <string>

namespace democatalog {

struct JpegOptions {
    int Quality = 88;
    bool Subsampled = true; // chroma 2 x 2 (4:2:0), else 1 x 1 (4:4:4)
    int RestartInterval = 0; // in MCUs; 0 = none
    bool Progressive = false;
    bool Grayscale = false;
};

// JPEG file bytes made by libjpeg; throws std::runtime_error when libjpeg fails.
std::string EncodeJpeg(const RgbImage& image, const JpegOptions& options = {});
// PNG file bytes made by libpng; throws std::runtime_error when libpng fails.
std::string EncodePng(const RgbImage& image);

} // namespace democatalog
