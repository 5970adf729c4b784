#pragma once

#include "plugins/combination/jpeg/HuffmanTable.h"
#include "plugins/combination/jpeg/JpegBitReader.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace combination {

// Decodes the JPEG pictures inside products.dat: sequential DCT with Huffman coding, 8-bit samples, three
// components YCbCr with chroma at full resolution or subsampled 2 x 2, into 24-bit rows of blue, green and
// red, each padded to a multiple of four bytes, the bottom row first. One decoder per picture.
//
// Every segment, table and coefficient index is checked against the bytes given: a damaged header is
// refused, damaged entropy-coded data decodes to whatever pixels result.
class CJpegDecoder {
public:
    CJpegDecoder();

    // Reads the markers up to the start of the scan. True when the decoder is ready; the entropy-coded
    // data then starts at data + *headerLength. Progressive and arithmetic coding and every marker that
    // this subset lacks are refused with "Can not read the file header" (after a note on the coding);
    // a picture without pixels, or whose data is too short for its size, is refused without a message.
    bool ReadHeader(const unsigned char* data, std::size_t size, int* width, int* height, int* headerLength);

    // The bytes that Decode writes: (width x 3 + 3) / 4 x 4 x height.
    std::size_t GetOutputSize() const;

    // Decodes every MCU of the entropy-coded data (the bytes after the header) into the output. False when
    // a pointer is null, the header was not read or the output is smaller than GetOutputSize().
    bool Decode(const unsigned char* data, unsigned char* output, std::size_t outputSize);

private:
    bool ParseMarkers(const unsigned char* data, std::size_t size, std::size_t& headerLength);
    bool ReadFrame(const unsigned char* segment, std::size_t length);
    bool ReadHuffmanTables(const unsigned char* segment, std::size_t length);
    bool ReadQuantizationTables(const unsigned char* segment, std::size_t length);
    void Prepare();

    // One MCU's pixels as blue, green and red; each pixel row pitch bytes after the one above.
    void DecodeMcu(std::uint8_t* pixels, std::ptrdiff_t pitch);
    template <int Scale>
    void ToBgr(const std::uint8_t* luma, const std::uint8_t* cb, const std::uint8_t* cr, std::uint8_t* pixels,
               std::ptrdiff_t pitch) const;

    // Frame.
    int m_width = 0;
    int m_height = 0;
    int m_lumaSampling = 0; // horizontal factor in the high, vertical in the low nibble
    int m_mcuSize = 16;
    bool m_ready = false;

    // Tables: quantization 0 (luminance) and 1 (chrominance); DC 0, DC 1, AC 0, AC 1.
    std::array<std::array<std::uint16_t, 64>, 2> m_quantization{};
    std::array<std::array<std::int32_t, 64>, 2> m_scaledQuantization{};
    std::array<CHuffmanTable, 2> m_dcTables;
    std::array<CHuffmanTable, 2> m_acTables;

    // Decoding state.
    std::size_t m_bytesLeft = 0; // after the header
    CJpegBitReader m_reader;
    std::array<int, 3> m_predictors{};
    int m_restartInterval = 0;
    int m_restartsLeft = 0;

    // Colour conversion in 16.16 fixed point, and the clamp of its results to 0..255.
    std::array<int, 256> m_crToRed{};
    std::array<int, 256> m_cbToBlue{};
    std::array<int, 256> m_crToGreen{};
    std::array<int, 256> m_cbToGreen{};
    std::array<std::uint8_t, 768> m_rangeLimit{}; // value + 256
};

} // namespace combination
