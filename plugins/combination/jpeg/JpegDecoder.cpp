/*
 * Decodes baseline Huffman-coded JPEG pictures of three components into bottom-up BGR rows padded
 * to four bytes. ReadHeader comes first: it drops the state of an earlier picture, walks the
 * markers up to the end of the start-of-scan header to collect the size, sampling, tables and
 * restart interval, and scales the quantization tables. Decode then reads m_bytesLeft bytes MCU by
 * MCU, with one bit reader and three DC predictors shared across MCUs. Each MCU is one or four
 * luma blocks plus one Cb and one Cr block, passed through the fast IDCT and the colour tables.
 */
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

// 16.16 fixed point, rounded: Fixed(1.402) is 91881.
constexpr int Fixed(double value)
{
    return static_cast<int>(value * 65536.0 + 0.5);
}

constexpr int Half = 1 << 15;

int Word(const unsigned char* bytes)
{
    return bytes[0] << 8 | bytes[1];
}

// Shows the optional note and then the general header message; it always returns false so that
// callers can return its result.
bool Refuse(const char* note = nullptr)
{
    if (note)
        platform::ShowMessage(note);
    platform::ShowMessage("Can not read the file header");
    return false;
}

// One block's coefficients in natural order; the DC value is the predictor plus the decoded difference.
// Coefficients are 16 bits wide, as in the encoder: a damaged picture wraps instead of overflowing.
void DecodeBlock(CJpegBitReader& reader, const CHuffmanTable& dc, const CHuffmanTable& ac, int& predictor,
                 std::int16_t* coefficients)
{
    // A local copy of the reader stays in registers while the coefficients are stored.
    CJpegBitReader bits = reader;
    std::fill(coefficients, coefficients + 64, std::int16_t{0});
    // A code has at most 16 bits and its value at most 15.
    bits.Need(31);
    const int category = bits.DecodeSymbol(dc);
    // Category 0 means a difference of 0; the predictor is cut to 16 bits like the coefficient.
    predictor = static_cast<std::int16_t>(predictor + (category != 0 ? bits.ReceiveExtend(category) : 0));
    coefficients[0] = static_cast<std::int16_t>(predictor);
    for (int k = 1; k < 64;) {
        bits.Need(31);
        const int symbol = bits.DecodeSymbol(ac);
        // The AC symbol packs a zero run and a size: 0x32 skips three zeros and then reads a 2-bit
        // value.
        const int run = symbol >> 4, size = symbol & 0x0F;
        if (size == 0) {
            // Size 0 with run 15 (0xF0) stands for 16 zeros; any other size-0 symbol ends the
            // block.
            if (run != 15)
                break;
            k += 16;
            continue;
        }
        k += run;
        const int value = bits.ReceiveExtend(size);
        if (k > 63)
            break;
        coefficients[ZigZag[static_cast<std::size_t>(k)]] = static_cast<std::int16_t>(value);
        ++k;
    }
    reader = bits;
}

} // namespace

// Fills the colour tables: red = round(1.402 (Cr - 128)), blue = round(1.772 (Cb - 128)), and the
// two green terms are left unshifted so that ToBgr adds them and shifts once; for Cr 255 the red
// term is (91881 x 127 + 32768) >> 16 = 178.
CJpegDecoder::CJpegDecoder()
{
    for (int i = 0; i < 256; ++i) {
        const int x = i - 128;
        m_crToRed[static_cast<std::size_t>(i)] = (Fixed(1.402) * x + Half) >> 16;
        m_cbToBlue[static_cast<std::size_t>(i)] = (Fixed(1.772) * x + Half) >> 16;
        m_crToGreen[static_cast<std::size_t>(i)] = -Fixed(0.71414) * x;
        m_cbToGreen[static_cast<std::size_t>(i)] = -Fixed(0.34414) * x + Half;
    }
    // Entry i is i - 256 clamped to 0..255; ToBgr indexes from entry 256, so any sum from -256 to
    // 511 maps straight to a byte, e.g. luma 250 plus red 178 gives 255.
    for (int i = 0; i < 768; ++i)
        m_rangeLimit[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::clamp(i - 256, 0, 255));
}

bool CJpegDecoder::ReadHeader(const unsigned char* data, std::size_t size, int* width, int* height,
                              int* headerLength)
{
    // Everything from an earlier picture goes.
    m_ready = false;
    m_width = m_height = m_lumaSampling = 0;
    m_quantization = {};
    m_dcTables = {};
    m_acTables = {};
    m_restartInterval = 0;
    std::size_t length = 0;
    if (!data || !ParseMarkers(data, size, length))
        return false;
    if (m_width == 0 || m_height == 0)
        return false;
    // The bytes after the scan header; Decode later reads exactly this many from the pointer it is
    // given.
    m_bytesLeft = size - length;
    // A complete scan spends at least two bits on every block (a DC code and an end-of-block code).
    const std::uint64_t mcus = static_cast<std::uint64_t>((m_width + m_mcuSize - 1) / m_mcuSize) *
                               static_cast<std::uint64_t>((m_height + m_mcuSize - 1) / m_mcuSize);
    if (std::uint64_t{m_bytesLeft} * 4 < mcus * (m_mcuSize == 8 ? 3 : 6))
        return false;
    // Runs only after every check has passed; m_ready stays false on any refusal, so Decode
    // refuses too.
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
        // Each segment must start right at the current position with 0xFF; fill bytes between
        // segments are refused.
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
            // position points at the SOS length word: 2 bytes of length and 1 of count, then 2 per
            // component and 3 spectral bytes; with three components the header ends 12 bytes after
            // the marker.
            const std::size_t end = position + 3 + 2 * std::size_t{data[position + 2]} + 3;
            if (end > size)
                return Refuse();
            headerLength = end;
            return true;
        }
        // Frame, table, restart, comment and application segments are read or skipped; any other
        // marker, including other frame types, is refused.
        case 0xC0: case 0xC1: case 0xC4: case 0xDB: case 0xDD: case 0xFE:
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: case 0xE6: case 0xE7:
        case 0xE8: case 0xE9: case 0xEA: case 0xEB: case 0xEC: case 0xED: case 0xEE: case 0xEF:
            break;
        default:
            return Refuse();
        }
        if (size - position < 2)
            return Refuse();
        // The length counts its own two bytes, hence length - 2 for the contents; a DQT of length
        // 67 holds one kind byte and 64 values.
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
    // Precision, height, width, component count, then id, sampling factors and table of each component;
    // only the first component's sampling is used (the tables are assigned by position).
    if (length < 6 || length < 6 + 3 * std::size_t{segment[5]})
        return false;
    m_height = Word(segment + 1);
    m_width = Word(segment + 3);
    // segment[7] is the first component's sampling byte; Prepare turns 0x11 into an 8-pixel MCU
    // and any other value into a 16-pixel one.
    m_lumaSampling = segment[5] > 0 ? segment[7] : 0;
    return true;
}

bool CJpegDecoder::ReadHuffmanTables(const unsigned char* segment, std::size_t length)
{
    std::size_t position = 0;
    // One DHT segment may hold several tables, each made of a kind byte, 16 counts and its
    // symbols.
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
        // The high nibble is the class (0 DC, 1 AC) and the low one the table number; only tables
        // 0 and 1 of each class are kept.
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
        // Table 0 goes to slot 0 and any other number to slot 1; the values arrive in zig-zag
        // order and are stored in natural order.
        std::array<std::uint16_t, 64>& table = m_quantization[(kind & 0x0F) == 0 ? 0 : 1];
        for (std::size_t k = 0; k < 64; ++k)
            table[ZigZag[k]] = segment[position + k];
        position += 64;
    }
    return true;
}

void CJpegDecoder::Prepare()
{
    m_mcuSize = m_lumaSampling == 0x11 ? 8 : 16;
    for (std::size_t t = 0; t < 2; ++t)
        m_scaledQuantization[t] = fastidct::ScaleQuantization(m_quantization[t]);
}

std::size_t CJpegDecoder::GetOutputSize() const
{
    // Rows of width x 3 bytes rounded up to a multiple of four: width 5 gives 15 bytes, stored as
    // 16.
    const std::size_t rowSize = (static_cast<std::size_t>(m_width) * 3 + 3) / 4 * 4;
    return rowSize * static_cast<std::size_t>(m_height);
}

bool CJpegDecoder::Decode(const unsigned char* data, unsigned char* output, std::size_t outputSize)
{
    if (!data || !output || !m_ready || outputSize < GetOutputSize())
        return false;
    m_reader.Start(data, m_bytesLeft);
    m_predictors = {};
    m_restartsLeft = m_restartInterval;

    const int mcu = m_mcuSize;
    const auto rowSize = static_cast<std::ptrdiff_t>((static_cast<std::size_t>(m_width) * 3 + 3) / 4 * 4);
    std::uint8_t pixels[16 * 16 * 3];
    for (int top = 0; top < m_height; top += mcu)
        for (int left = 0; left < m_width; left += mcu) {
            // Image row y is output row height - 1 - y, so rows go downwards in memory by -rowSize.
            unsigned char* first = output + (m_height - 1 - top) * rowSize + left * 3;
            if (left + mcu <= m_width && top + mcu <= m_height) {
                // A whole MCU inside the picture goes straight to the output, walking up through
                // it with the negative pitch.
                DecodeMcu(first, -rowSize);
                continue;
            }
            // An MCU at the right or bottom edge: only its part inside the picture is written.
            DecodeMcu(pixels, mcu * 3);
            // With width 100 and 16-pixel MCUs, the last column at left 96 copies 4 pixels, 12
            // bytes, per row.
            const std::size_t bytes = static_cast<std::size_t>(std::min(mcu, m_width - left)) * 3;
            for (int row = 0; row < mcu && top + row < m_height; ++row)
                std::memcpy(first - row * rowSize, pixels + row * mcu * 3, bytes);
        }
    return true;
}

template <int Scale>
void CJpegDecoder::ToBgr(const std::uint8_t* luma, const std::uint8_t* cb, const std::uint8_t* cr,
                         std::uint8_t* pixels, std::ptrdiff_t pitch) const
{
    // The colour terms of a row of chroma samples are worked out once for the Scale pixel rows they serve;
    // each chroma sample serves Scale x Scale pixels.
    constexpr int width = 8 * Scale;
    const std::uint8_t* limit = m_rangeLimit.data() + 256;
    int blue[8], green[8], red[8];
    for (int chromaRow = 0; chromaRow < 8; ++chromaRow) {
        for (int x = 0; x < 8; ++x) {
            const int c = chromaRow * 8 + x;
            blue[x] = m_cbToBlue[cb[c]];
            // Both green terms are still 16.16; cbToGreen carries Half, so one shift rounds their
            // sum.
            green[x] = (m_cbToGreen[cb[c]] + m_crToGreen[cr[c]]) >> 16;
            red[x] = m_crToRed[cr[c]];
        }
        for (int y = chromaRow * Scale; y < (chromaRow + 1) * Scale; ++y) {
            const std::uint8_t* lumaRow = luma + y * width;
            std::uint8_t* pixel = pixels + y * pitch;
            for (int x = 0; x < width; ++x, pixel += 3) {
                const int l = lumaRow[x];
                // x / Scale picks the chroma column: with Scale 2, pixels 0 and 1 share chroma
                // column 0.
                pixel[0] = limit[l + blue[x / Scale]];
                pixel[1] = limit[l + green[x / Scale]];
                pixel[2] = limit[l + red[x / Scale]];
            }
        }
    }
}

void CJpegDecoder::DecodeMcu(std::uint8_t* pixels, std::ptrdiff_t pitch)
{
    // Decode set m_restartsLeft to the interval, so the first restart comes after a full interval:
    // with interval 4, MCUs 0 to 3 decode, and MCU 4 first calls Restart and zeroes the
    // predictors.
    if (m_restartInterval != 0) {
        if (m_restartsLeft == 0) {
            m_reader.Restart();
            m_predictors = {};
            m_restartsLeft = m_restartInterval;
        }
        --m_restartsLeft;
    }

    const int mcu = m_mcuSize;
    std::int16_t coefficients[64];
    std::uint8_t luma[16 * 16];
    std::uint8_t cb[64], cr[64];
    const int lumaBlocks = mcu == 8 ? 1 : 4;
    for (int b = 0; b < lumaBlocks; ++b) {
        DecodeBlock(m_reader, m_dcTables[0], m_acTables[0], m_predictors[0], coefficients);
        // Luma blocks go top-left, top-right, bottom-left, bottom-right; block 3 of a 16-pixel MCU
        // starts at 8 x 16 + 8 = 136.
        fastidct::InverseDct(coefficients, m_scaledQuantization[0].data(), luma + (b / 2) * 8 * mcu + (b % 2) * 8, mcu);
    }
    // Cb and Cr share table 1 and quantization slot 1 but keep predictors 1 and 2 apart.
    DecodeBlock(m_reader, m_dcTables[1], m_acTables[1], m_predictors[1], coefficients);
    fastidct::InverseDct(coefficients, m_scaledQuantization[1].data(), cb, 8);
    DecodeBlock(m_reader, m_dcTables[1], m_acTables[1], m_predictors[2], coefficients);
    fastidct::InverseDct(coefficients, m_scaledQuantization[1].data(), cr, 8);

    if (mcu == 8)
        ToBgr<1>(luma, cb, cr, pixels, pitch);
    else
        ToBgr<2>(luma, cb, cr, pixels, pitch);
}

} // namespace combination
