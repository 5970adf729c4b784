// The catalogue JPEG decoder against libjpeg-turbo's scalar path (JSIMD_FORCENONE) on the same pictures.
#include "plugins/combination/jpeg/JpegDecoder.h"

#include "demo/catalog/Drawings.h"
#include "demo/catalog/ImageFiles.h"
#include "platform/Messages.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using namespace combination;

namespace {

// Evaluated during static initialisation, so the variable is set before libjpeg-turbo first looks
// for SIMD support.
const bool SimdOff = (setenv("JSIMD_FORCENONE", "1", 1), true);

// A deterministic gradient with noise of 0..15 added to each channel, so the blocks are neither
// flat nor random.
democatalog::RgbImage Photo(int width, int height)
{
    democatalog::RgbImage image(width, height);
    unsigned seed = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245 + 12345;
            const int noise = static_cast<int>(seed >> 16) % 16;
            image.Set(x, y, static_cast<std::uint32_t>(((x + noise) % 256) << 16 | ((x * y / 64 + noise) % 256) << 8 |
                                                       ((y * 3 + noise) % 256)));
        }
    return image;
}

const std::string& Picture(int which)
{
    // Encoded once on first use, so the timed loops measure decoding only.
    static const std::string pictures[] = {
        democatalog::EncodeJpeg(democatalog::DrawProgramme(0xB6B9BC)),
        democatalog::EncodeJpeg(democatalog::DrawCombination(0x3B3E42, 0xF4F4EF), {88, false, 0}),
        democatalog::EncodeJpeg(Photo(640, 480), {88, true, 0}),
        democatalog::EncodeJpeg(Photo(640, 480), {88, false, 8}),
    };
    return pictures[which];
}

const char* const Names[] = {"programme 121x121 4:2:0", "frame 150x113 4:4:4", "photo 640x480 4:2:0",
                             "photo 640x480 4:4:4 restart"};

void Ours(benchmark::State& state)
{
    const std::string& jpeg = Picture(static_cast<int>(state.range(0)));
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.data());
    std::vector<unsigned char> rows;
    for (auto _ : state) {
        // A fresh decoder each iteration, since one decoder serves one picture. The header is
        // parsed inside the timed loop as libjpeg's is.
        CJpegDecoder decoder;
        int width = 0, height = 0, length = 0;
        decoder.ReadHeader(data, jpeg.size(), &width, &height, &length);
        rows.resize(decoder.GetOutputSize());
        // Decode gets the data past the header, using the length that ReadHeader returned.
        benchmark::DoNotOptimize(decoder.Decode(data + length, rows.data(), rows.size()));
    }
    state.SetLabel(Names[state.range(0)]);
}
// One run for each of the four pictures in Names.
BENCHMARK(Ours)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// libjpeg with its defaults (accurate IDCT, smooth chroma) or with the decoder's method (range(1) = 1).
void LibJpeg(benchmark::State& state)
{
    (void)SimdOff;
    const std::string& jpeg = Picture(static_cast<int>(state.range(0)));
    std::vector<unsigned char> rows;
    for (auto _ : state) {
        jpeg_decompress_struct info{};
        jpeg_error_mgr error{};
        info.err = jpeg_std_error(&error);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&info, TRUE);
        if (state.range(1) == 1) {
            info.dct_method = JDCT_IFAST;
            info.do_fancy_upsampling = FALSE;
        }
        // Blue, green and red byte order, which is the order the decoder writes.
        info.out_color_space = JCS_EXT_BGR;
        jpeg_start_decompress(&info);
        // Rows padded to a multiple of four bytes and filled bottom row first, so the output
        // matches the decoder's layout.
        const std::size_t rowSize = (info.output_width * 3 + 3) / 4 * 4;
        rows.resize(rowSize * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &rows[(info.output_height - 1 - info.output_scanline) * rowSize];
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetLabel(std::string(Names[state.range(0)]) + (state.range(1) == 1 ? ", ifast" : ", defaults"));
}
// Each picture with libjpeg's defaults and with the decoder's method.
BENCHMARK(LibJpeg)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
