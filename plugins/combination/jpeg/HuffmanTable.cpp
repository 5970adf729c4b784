/*
 * Builds the decode structures of a JPEG Huffman table from its 16 code counts and its symbol
 * list, and maps a long code back to its symbol. Build fills the canonical largest code per
 * length, the offsets from code to symbol index, and an 8-bit prefix lookup for codes of up to 8
 * bits; Symbol serves the longer codes together with MaxCode.
 */
#include "plugins/combination/jpeg/HuffmanTable.h"

namespace combination {

void CHuffmanTable::Clear()
{
    *this = CHuffmanTable();
}

bool CHuffmanTable::Build(const std::uint8_t (&counts)[16], const std::uint8_t* symbols)
{
    Clear();
    int total = 0;
    for (const std::uint8_t count : counts)
        total += count;
    if (total > 256)
        return false;

    // Canonical codes: the codes of one length count up, and each longer length starts at the next code
    // shifted left by one.
    std::int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        // valueOffset is index - code, so offset + code gives a symbol's place in m_symbols: if
        // the length-3 codes start at code 4 with symbol index 2, the offset is -2 and code 5
        // gives index 3.
        m_valueOffset[static_cast<std::size_t>(length)] = index - code;
        for (int i = 0; i < count; ++i, ++index, ++code) {
            if (code >= (std::int32_t{1} << length)) {
                Clear();
                return false;
            }
            if (length <= 8) {
                // A code of length L fills 2^(8-L) lookup entries: length-3 code 0b101 fills
                // prefixes 160 to 191.
                const unsigned first = static_cast<unsigned>(code) << (8 - length);
                for (unsigned prefix = first; prefix < first + (1u << (8 - length)); ++prefix)
                    m_look[prefix] = static_cast<std::uint16_t>(length << 8 | symbols[index]);
            }
        }
        m_maxCode[static_cast<std::size_t>(length)] = count > 0 ? code - 1 : -1;
        code <<= 1;
    }
    for (int i = 0; i < total; ++i)
        m_symbols[static_cast<std::size_t>(i)] = symbols[i];
    m_symbolCount = total;
    return true;
}

int CHuffmanTable::Symbol(int length, std::int32_t code) const
{
    const std::int32_t index = m_valueOffset[static_cast<std::size_t>(length)] + code;
    return index >= 0 && index < m_symbolCount ? m_symbols[static_cast<std::size_t>(index)] : 0;
}

} // namespace combination
