#pragma once

#include "plugins/combination/jpeg/HuffmanTable.h"

#include <cstddef>
#include <cstdint>

namespace combination {

// Reads the entropy-coded data of a JPEG scan: bits from the top of a 64-bit buffer, 0xFF 0x00 as the data
// byte 0xFF, fill bytes skipped. A marker stops the reading until Restart consumes it; past a marker or the
// end of the data the bits are zeros. The methods are defined here so that the decoder's loops inline them.
class CJpegBitReader {
public:
    void Start(const unsigned char* data, std::size_t size)
    {
        m_data = data;
        m_size = size;
        m_position = 0;
        m_bits = 0;
        m_bitCount = 0;
        m_marker = 0;
    }

    // Makes sure that at least count (up to 57) bits are buffered; the reads below take them unchecked.
    void Need(int count)
    {
        if (m_bitCount < count)
            Fill();
    }

    unsigned Peek(int count) const { return static_cast<unsigned>(m_bits >> (64 - count)); }

    void Skip(int count)
    {
        m_bits <<= count;
        m_bitCount -= count;
    }

    // count (1 to 15) bits as a signed value (T.81 F.2.2.1): values below 2^(count-1) stand for negative
    // ones. Without a branch, since the sign of a coefficient cannot be predicted.
    int ReceiveExtend(int count)
    {
        const int value = static_cast<int>(Peek(count));
        Skip(count);
        const int negative = (value - (1 << (count - 1))) >> 31; // all ones for a negative value
        return value + (negative & (1 - (1 << count)));
    }

    // The next symbol of a Huffman table (16 bits buffered): codes of up to 8 bits through the prefix
    // lookup, longer ones by their bounds; 0 when no code of up to 16 bits matches.
    int DecodeSymbol(const CHuffmanTable& table)
    {
        const unsigned prefix = Peek(8);
        if (const int length = table.LookLength(prefix); length != 0) {
            Skip(length);
            return table.LookSymbol(prefix);
        }
        const auto bits = static_cast<std::int32_t>(Peek(16));
        for (int length = 9; length <= 16; ++length) {
            const std::int32_t code = bits >> (16 - length);
            if (code <= table.MaxCode(length)) {
                Skip(length);
                return table.Symbol(length, code);
            }
        }
        Skip(16);
        return 0;
    }

    // At a restart interval's end: drops the buffered bits and consumes the restart marker, looking for it
    // in the data when the buffer has not reached it yet. Another marker stays and ends the data.
    void Restart()
    {
        m_bits = 0;
        m_bitCount = 0;
        while (m_marker == 0 && m_position + 1 < m_size) {
            if (m_data[m_position] == 0xFF && m_data[m_position + 1] != 0 && m_data[m_position + 1] != 0xFF) {
                m_marker = m_data[m_position + 1];
                m_position += 2;
            } else {
                ++m_position;
            }
        }
        if (m_marker >= 0xD0 && m_marker <= 0xD7)
            m_marker = 0;
    }

private:
    void Fill()
    {
        // Plain bytes while there are enough of them; a 0xFF goes the careful way below.
        if (m_marker == 0 && m_size - m_position >= 8) {
            while (m_bitCount <= 56 && m_data[m_position] != 0xFF) {
                m_bits |= std::uint64_t{m_data[m_position++]} << (56 - m_bitCount);
                m_bitCount += 8;
            }
        }
        while (m_bitCount <= 56) {
            unsigned byte = 0;
            if (m_marker == 0 && m_position < m_size) {
                byte = m_data[m_position++];
                if (byte == 0xFF) {
                    while (m_position < m_size && m_data[m_position] == 0xFF)
                        ++m_position;
                    if (m_position >= m_size) {
                        byte = 0;
                    } else if (m_data[m_position] == 0) {
                        ++m_position;
                    } else {
                        m_marker = m_data[m_position++];
                        byte = 0;
                    }
                }
            }
            m_bits |= std::uint64_t{byte} << (56 - m_bitCount);
            m_bitCount += 8;
        }
    }

    const unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_position = 0;
    std::uint64_t m_bits = 0;
    int m_bitCount = 0;
    int m_marker = 0;
};

} // namespace combination
