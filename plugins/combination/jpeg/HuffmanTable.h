#pragma once

#include <array>
#include <cstdint>

namespace combination {

// One Huffman table of a JPEG file (ITU-T T.81 Annex C): the code counts per length and the symbols,
// with the canonical code bounds per length and a lookup of every 8-bit prefix.
class CHuffmanTable {
public:
    CHuffmanTable() { m_maxCode.fill(-1); }

    // counts[i] codes of length i + 1; false when there are more than 256 symbols or the counts do not
    // form a prefix code. The table is then empty.
    bool Build(const std::uint8_t (&counts)[16], const std::uint8_t* symbols);
    void Clear();

    int SymbolCount() const { return m_symbolCount; }
    const std::uint8_t* Symbols() const { return m_symbols.data(); }

    // The prefix lookup: for an 8-bit prefix, the length of the code it starts with (0: longer than 8 bits)
    // and its symbol.
    int LookLength(unsigned prefix) const { return m_look[prefix] >> 8; }
    int LookSymbol(unsigned prefix) const { return m_look[prefix] & 0xFF; }
    // The largest code of a length (1 to 16), -1 when there is none; Symbol gives the symbol of a code.
    std::int32_t MaxCode(int length) const { return m_maxCode[static_cast<std::size_t>(length)]; }
    // The symbol of a code of the given length that is not above MaxCode(length); 0 when none.
    int Symbol(int length, std::int32_t code) const;

private:
    int m_symbolCount = 0;
    std::array<std::uint8_t, 256> m_symbols{};
    std::array<std::int32_t, 17> m_maxCode{};
    std::array<std::int32_t, 17> m_valueOffset{};
    std::array<std::uint16_t, 256> m_look{}; // code length << 8 | symbol, in one load
};

} // namespace combination
