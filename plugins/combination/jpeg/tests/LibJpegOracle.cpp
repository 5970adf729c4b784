/*
 * Decodes a JPEG with libjpeg-turbo as the reference for the decoder's tests, using the fast
 * integer IDCT, plain chroma upsampling and the scalar code path. It also turns the decoder's
 * bottom-up BGR rows into the same top-down RGB form and measures the largest channel difference
 * between two pictures. Errors inside libjpeg return an empty picture through setjmp and longjmp
 * instead of ending the process.
 */
#include "plugins/combination/jpeg/tests/LibJpegOracle.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// The scalar path, read by libjpeg-turbo when it first looks for SIMD.
const bool SimdOff = (setenv("JSIMD_FORCENONE", "1", 1), true);

// The manager comes first, so the jpeg_error_mgr pointer that libjpeg passes back can be cast to
// the whole Error to reach the jump buffer.
struct Error {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void Leave(j_common_ptr info)
{
    // libjpeg's default error_exit ends the process; jumping back to DecodeWithLibJpeg turns the
    // error into an empty result.
    std::longjmp(reinterpret_cast<Error*>(info->err)->jump, 1);
}

// Warnings and trace messages are dropped, so damaged pictures print nothing.
void Quiet(j_common_ptr, int) {}

} // namespace

DecodedPicture DecodeWithLibJpeg(const std::string& jpeg)
{
    (void)SimdOff;
    jpeg_decompress_struct info{};
    Error error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = Leave;
    error.manager.emit_message = Quiet;
    DecodedPicture picture;
    // A nonzero return means an error jumped back here; the decompressor is destroyed and an empty
    // picture returned, which has width 0.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.Width = static_cast<int>(info.output_width);
    picture.Height = static_cast<int>(info.output_height);
    picture.Rgb.resize(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height) * 3);
    while (info.output_scanline < info.output_height) {
        // Rows are stored top-down with no padding, at three bytes per pixel.
        JSAMPROW row = &picture.Rgb[info.output_scanline * static_cast<std::size_t>(picture.Width) * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

DecodedPicture FromBottomUpBgr(const std::vector<std::uint8_t>& rows, int width, int height)
{
    DecodedPicture picture{width, height, {}};
    const std::size_t rowSize = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
        // Row y from the top is stored height − 1 − y rows from the start, and within it each
        // pixel's bytes are in the order blue, green, red.
        const std::uint8_t* row = rows.data() + static_cast<std::size_t>(height - 1 - y) * rowSize;
        for (int x = 0; x < width; ++x) {
            picture.Rgb.push_back(row[x * 3 + 2]);
            picture.Rgb.push_back(row[x * 3 + 1]);
            picture.Rgb.push_back(row[x * 3]);
        }
    }
    return picture;
}

int LargestDifference(const DecodedPicture& a, const DecodedPicture& b)
{
    if (a.Width != b.Width || a.Height != b.Height || a.Rgb.size() != b.Rgb.size())
        return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.Rgb.size(); ++i)
        largest = std::max(largest, std::abs(a.Rgb[i] - b.Rgb[i]));
    return largest;
}
