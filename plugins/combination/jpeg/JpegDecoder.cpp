#include "plugins/combination/jpeg/JpegDecoder.h"

#include "plugins/combination/jpeg/FastIdct.h"

#include "platform/Messages.h"

#include <algorithm>
#include <cstring>

namespace combination {
namespace {

// The natural-order index of each zig-zag position.
constexpr std::array<std::uint8_t, 64> ZigZag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

constexpr int Fixed(double value)
{
    return static_cast<int>(value * 65536.0 + 0.5);
}

constexpr int Half = 1 << 15;

int Word(const unsigned char* bytes)
{
    return bytes[0] << 8 | bytes[1];
}

bool Refuse(const char* note = nullptr)
{
    if (note)
        platform::ShowMessage(note);
    platform::ShowMessage("Can not read the file header");
    return false;
}

} // namespace

CJpegDecoder::CJpegDecoder()
{
    for (int i = 0; i < 256; ++i) {
        const int x = i - 128;
        m_crToRed[static_cast<std::size_t>(i)] = (Fixed(1.402) * x + Half) >> 16;
        m_cbToBlue[static_cast<std::size_t>(i)] = (Fixed(1.772) * x + Half) >> 16;
        m_crToGreen[static_cast<std::size_t>(i)] = -Fixed(0.71414) * x;
        m_cbToGreen[static_cast<std::size_t>(i)] = -Fixed(0.34414) * x + Half;
    }
    for (int i = 0; i < 768; ++i)
        m_rangeLimit[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::clamp(i - 256, 0, 255));
}

bool CJpegDecoder::ReadHeader(const unsigned char* data, std::size_t size, int* width, int* height,
                              int* headerLength)
{
    // Everything from an earlier picture goes.
    m_ready = false;
    m_width = m_height = m_componentCount = 0;
    m_components = {};
    m_quantization = {};
    m_dcTables = {};
    m_acTables = {};
    m_restartInterval = 0;
    std::size_t length = 0;
    if (!data || !ParseMarkers(data, size, length))
        return false;
    if (m_width == 0 || m_height == 0)
        return false;
    m_bytesLeft = size - length;
    // A complete scan spends at least two bits on every block (a DC code and an end-of-block code).
    const std::uint64_t mcus = static_cast<std::uint64_t>((m_width + m_mcuSize - 1) / m_mcuSize) *
                               static_cast<std::uint64_t>((m_height + m_mcuSize - 1) / m_mcuSize);
    if (std::uint64_t{m_bytesLeft} * 4 < mcus * (m_mcuSize == 8 ? 3 : 6))
        return false;
    Prepare();
    if (width)
        *width = m_width;
    if (height)
        *height = m_height;
    if (headerLength)
        *headerLength = static_cast<int>(length);
    m_ready = true;
    return true;
}

bool CJpegDecoder::ParseMarkers(const unsigned char* data, std::size_t size, std::size_t& headerLength)
{
    std::size_t position = 0;
    for (;;) {
        if (size - position < 2 || data[position] != 0xFF)
            return Refuse();
        const int marker = data[position + 1];
        position += 2;
        switch (marker) {
        case 0xD8: // SOI
            continue;
        case 0xC2:
            return Refuse("Prog + Huff is not supported");
        case 0xC9:
            return Refuse("sequential + Arith is not supported");
        case 0xCA:
            return Refuse("Prog + Arith is not supported");
        case 0xDA: { // SOS: length, component count, two bytes per component, three spectral bytes
            if (size - position < 3)
                return Refuse();
            const std::size_t end = position + 3 + 2 * std::size_t{data[position + 2]} + 3;
            if (end > size)
                return Refuse();
            headerLength = end;
            return true;
        }
        case 0xC0: case 0xC1: case 0xC4: case 0xDB: case 0xDD: case 0xFE:
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: case 0xE6: case 0xE7:
        case 0xE8: case 0xE9: case 0xEA: case 0xEB: case 0xEC: case 0xED: case 0xEE: case 0xEF:
            break;
        default:
            return Refuse();
        }
        if (size - position < 2)
            return Refuse();
        const std::size_t length = static_cast<std::size_t>(Word(data + position));
        if (length < 2 || length > size - position)
            return Refuse();
        const unsigned char* segment = data + position + 2;
        bool read = true;
        if (marker == 0xC0 || marker == 0xC1)
            read = ReadFrame(segment, length - 2);
        else if (marker == 0xC4)
            read = ReadHuffmanTables(segment, length - 2);
        else if (marker == 0xDB)
            read = ReadQuantizationTables(segment, length - 2);
        else if (marker == 0xDD) {
            read = length >= 4;
            m_restartInterval = read ? Word(segment) : 0;
        }
        if (!read)
            return Refuse();
        position += length;
    }
}

bool CJpegDecoder::ReadFrame(const unsigned char* segment, std::size_t length)
{
    if (length < 6 || length < 6 + 3 * std::size_t{segment[5]})
        return false;
    m_height = Word(segment + 1);
    m_width = Word(segment + 3);
    m_componentCount = segment[5];
    m_components = {};
    for (int c = 0; c < std::min(m_componentCount, 3); ++c) {
        const unsigned char* component = segment + 6 + 3 * c;
        m_components[static_cast<std::size_t>(c)] = Component{component[0], component[1], component[2]};
    }
    return true;
}

bool CJpegDecoder::ReadHuffmanTables(const unsigned char* segment, std::size_t length)
{
    std::size_t position = 0;
    while (position < length) {
        const int kind = segment[position++];
        if (length - position < 16)
            return false;
        std::uint8_t counts[16];
        std::memcpy(counts, segment + position, 16);
        position += 16;
        std::size_t total = 0;
        for (const std::uint8_t count : counts)
            total += count;
        const int tableClass = kind >> 4, number = kind & 0x0F;
        if (total > 256 || length - position < total || tableClass > 1 || number > 1)
            return false;
        const unsigned char* symbols = segment + position;
        // DC symbols are magnitude categories; above 15 they cannot be read.
        if (tableClass == 0 && std::any_of(symbols, symbols + total, [](unsigned char s) { return s > 15; }))
            return false;
        CHuffmanTable& table = tableClass == 0 ? m_dcTables[static_cast<std::size_t>(number)]
                                               : m_acTables[static_cast<std::size_t>(number)];
        if (!table.Build(counts, symbols))
            return false;
        position += total;
    }
    return true;
}

bool CJpegDecoder::ReadQuantizationTables(const unsigned char* segment, std::size_t length)
{
    std::size_t position = 0;
    while (position < length) {
        const int kind = segment[position++];
        // Only 8-bit values; 16-bit tables belong to 12-bit pictures.
        if (kind >> 4 != 0 || length - position < 64)
            return false;
        std::array<std::uint16_t, 64>& table = m_quantization[(kind & 0x0F) == 0 ? 0 : 1];
        for (std::size_t k = 0; k < 64; ++k)
            table[ZigZag[k]] = segment[position + k];
        position += 64;
    }
    return true;
}

void CJpegDecoder::Prepare()
{
    m_mcuSize = m_components[0].Sampling == 0x11 ? 8 : 16;
    for (std::size_t t = 0; t < 2; ++t)
        m_scaledQuantization[t] = fastidct::ScaleQuantization(m_quantization[t]);
}

std::size_t CJpegDecoder::GetOutputSize() const
{
    const std::size_t rowSize = (static_cast<std::size_t>(m_width) * 3 + 3) / 4 * 4;
    return rowSize * static_cast<std::size_t>(m_height);
}

bool CJpegDecoder::Decode(const unsigned char* data, unsigned char* output, std::size_t outputSize)
{
    if (!data || !output || !m_ready || outputSize < GetOutputSize())
        return false;
    m_input = data;
    m_position = 0;
    m_bits = 0;
    m_bitCount = 0;
    m_pendingMarker = 0;
    m_predictors = {};
    m_restartsLeft = m_restartInterval;

    const int mcu = m_mcuSize;
    const std::size_t rowSize = (static_cast<std::size_t>(m_width) * 3 + 3) / 4 * 4;
    std::uint8_t pixels[16 * 16 * 3];
    for (int top = 0; top < m_height; top += mcu)
        for (int left = 0; left < m_width; left += mcu) {
            DecodeMcu(pixels);
            const std::size_t bytes = static_cast<std::size_t>(std::min(mcu, m_width - left)) * 3;
            for (int row = 0; row < mcu && top + row < m_height; ++row) {
                unsigned char* target = output + static_cast<std::size_t>(m_height - 1 - (top + row)) * rowSize +
                                        static_cast<std::size_t>(left) * 3;
                std::memcpy(target, pixels + row * mcu * 3, bytes);
            }
        }
    return true;
}

void CJpegDecoder::FillBits()
{
    while (m_bitCount <= 56) {
        unsigned byte = 0;
        if (m_pendingMarker == 0 && m_position < m_bytesLeft) {
            byte = m_input[m_position++];
            if (byte == 0xFF) {
                // Fill bytes, then 0x00 for a data byte 0xFF or any other byte for a marker.
                while (m_position < m_bytesLeft && m_input[m_position] == 0xFF)
                    ++m_position;
                if (m_position >= m_bytesLeft) {
                    byte = 0;
                } else if (m_input[m_position] == 0) {
                    ++m_position;
                } else {
                    m_pendingMarker = m_input[m_position++];
                    byte = 0;
                }
            }
        }
        m_bits |= std::uint64_t{byte} << (56 - m_bitCount);
        m_bitCount += 8;
    }
}

unsigned CJpegDecoder::PeekBits(int count)
{
    if (m_bitCount < count)
        FillBits();
    return static_cast<unsigned>(m_bits >> (64 - count));
}

void CJpegDecoder::SkipBits(int count)
{
    m_bits <<= count;
    m_bitCount -= count;
}

int CJpegDecoder::ReceiveExtend(int count)
{
    const int value = static_cast<int>(PeekBits(count));
    SkipBits(count);
    return value < (1 << (count - 1)) ? value - (1 << count) + 1 : value;
}

int CJpegDecoder::DecodeSymbol(const CHuffmanTable& table)
{
    const unsigned prefix = PeekBits(8);
    if (const int length = table.LookLength(prefix); length != 0) {
        SkipBits(length);
        return table.LookSymbol(prefix);
    }
    const std::int32_t bits = static_cast<std::int32_t>(PeekBits(16));
    for (int length = 9; length <= 16; ++length) {
        const std::int32_t code = bits >> (16 - length);
        if (code <= table.MaxCode(length)) {
            SkipBits(length);
            return table.Symbol(length, code);
        }
    }
    // No code of up to 16 bits: category 0, end of block.
    SkipBits(16);
    return 0;
}

void CJpegDecoder::Restart()
{
    m_bits = 0;
    m_bitCount = 0;
    m_predictors = {};
    // The marker ends the interval's data; when the bit buffer has not reached it yet, it is found here.
    while (m_pendingMarker == 0 && m_position + 1 < m_bytesLeft) {
        if (m_input[m_position] == 0xFF && m_input[m_position + 1] != 0 && m_input[m_position + 1] != 0xFF) {
            m_pendingMarker = m_input[m_position + 1];
            m_position += 2;
        } else {
            ++m_position;
        }
    }
    if (m_pendingMarker >= 0xD0 && m_pendingMarker <= 0xD7)
        m_pendingMarker = 0;
}

void CJpegDecoder::DecodeBlock(const CHuffmanTable& dc, const CHuffmanTable& ac, int& predictor,
                               std::int32_t* coefficients)
{
    std::fill(coefficients, coefficients + 64, 0);
    const int category = DecodeSymbol(dc);
    // Coefficients are 16 bits wide, as in the encoder; a damaged picture wraps instead of overflowing.
    predictor = static_cast<std::int16_t>(predictor + (category != 0 ? ReceiveExtend(category) : 0));
    coefficients[0] = predictor;
    for (int k = 1; k < 64;) {
        const int symbol = DecodeSymbol(ac);
        const int run = symbol >> 4, size = symbol & 0x0F;
        if (size == 0) {
            if (run != 15)
                break;
            k += 16;
            continue;
        }
        k += run;
        const int value = ReceiveExtend(size);
        if (k > 63)
            break;
        coefficients[ZigZag[static_cast<std::size_t>(k)]] = value;
        ++k;
    }
}

void CJpegDecoder::DecodeMcu(std::uint8_t* pixels)
{
    if (m_restartInterval != 0) {
        if (m_restartsLeft == 0) {
            Restart();
            m_restartsLeft = m_restartInterval;
        }
        --m_restartsLeft;
    }

    const int mcu = m_mcuSize;
    std::int32_t coefficients[64];
    std::uint8_t luma[16 * 16];
    std::uint8_t cb[64], cr[64];
    const int lumaBlocks = mcu == 8 ? 1 : 4;
    for (int b = 0; b < lumaBlocks; ++b) {
        DecodeBlock(m_dcTables[0], m_acTables[0], m_predictors[0], coefficients);
        fastidct::InverseDct(coefficients, m_scaledQuantization[0].data(), luma + (b / 2) * 8 * mcu + (b % 2) * 8, mcu);
    }
    DecodeBlock(m_dcTables[1], m_acTables[1], m_predictors[1], coefficients);
    fastidct::InverseDct(coefficients, m_scaledQuantization[1].data(), cb, 8);
    DecodeBlock(m_dcTables[1], m_acTables[1], m_predictors[2], coefficients);
    fastidct::InverseDct(coefficients, m_scaledQuantization[1].data(), cr, 8);

    const int shift = mcu == 8 ? 0 : 1; // a chroma sample serves 2 x 2 pixels when subsampled
    const std::uint8_t* limit = m_rangeLimit.data() + 256;
    for (int y = 0; y < mcu; ++y)
        for (int x = 0; x < mcu; ++x) {
            const int c = (y >> shift) * 8 + (x >> shift);
            const int l = luma[y * mcu + x];
            std::uint8_t* pixel = pixels + (y * mcu + x) * 3;
            pixel[0] = limit[l + m_cbToBlue[cb[c]]];
            pixel[1] = limit[l + ((m_cbToGreen[cb[c]] + m_crToGreen[cr[c]]) >> 16)];
            pixel[2] = limit[l + m_crToRed[cr[c]]];
        }
}

} // namespace combination
