/*
 * Turns an RgbImage into in-memory JPEG or PNG file bytes. The JPEG path uses libjpeg and the PNG
 * path uses libpng's simplified write API. Both read Pixels as packed rows of 3 bytes per pixel,
 * top row first. libjpeg reports errors through an error_exit callback that must not return.
 * LeaveJpeg therefore longjmps back into EncodeJpeg, which destroys the compressor and frees the
 * output buffer before throwing.
 */
#include "demo/catalog/ImageFiles.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace democatalog {
namespace {

struct JpegError {
    // The manager must stay the first member: libjpeg hands back info->err, which points at it,
    // and LeaveJpeg casts that pointer to JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void LeaveJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

} // namespace

std::string EncodeJpeg(const RgbImage& image, const JpegOptions& options)
{
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveJpeg;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // setjmp returns 0 on the first pass. A libjpeg failure later in this function comes back here
    // with 1.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error("libjpeg konnte das Bild nicht schreiben");
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the buffer and sets the size as it writes. The buffer is released with
    // std::free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.Width);
    info.image_height = static_cast<JDIMENSION>(image.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it has to come after that is set. The quality,
    // sampling and restart settings have to come after the defaults, which would otherwise
    // overwrite them.
    jpeg_set_defaults(&info);
    if (options.Grayscale)
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    jpeg_set_quality(&info, options.Quality, TRUE);
    // Component 0 is luma. Factor 2 there, with chroma left at 1, gives 4:2:0, and factor 1 gives
    // 4:4:4. A grayscale image has only the one component, so this is skipped.
    if (!options.Grayscale) {
        const int factor = options.Subsampled ? 2 : 1;
        info.comp_info[0].h_samp_factor = factor;
        info.comp_info[0].v_samp_factor = factor;
    }
    info.restart_interval = static_cast<unsigned int>(options.RestartInterval);
    if (options.Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const int stride = image.Width * 3;
    while (info.next_scanline < info.image_height) {
        // Each call writes the row next_scanline points at and advances it. The const_cast only
        // satisfies libjpeg's non-const row type.
        JSAMPROW row = const_cast<JSAMPROW>(&image.Pixels[info.next_scanline * static_cast<std::size_t>(stride)]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the buffer is freed.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

std::string EncodePng(const RgbImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width);
    png.height = static_cast<png_uint_32>(image.Height);
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call passes no buffer and only reports the size needed. The second call writes
    // into a string of that size.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.Pixels.data(), 0, nullptr))
        throw std::runtime_error("libpng konnte das Bild nicht schreiben");
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels.data(), 0, nullptr))
        throw std::runtime_error("libpng konnte das Bild nicht schreiben");
    // The size is updated to what was actually written.
    bytes.resize(size);
    return bytes;
}

} // namespace democatalog
