#pragma once

#include "import/legacy/LegacyTables.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// An old item's article id, option bits and programme and colour id.
struct LegacyItemNumbers {
    std::int32_t ArticleId = 0;
    std::int32_t OptionBits = 0;
    std::int32_t ProgrammeId = 0;
};

// Translates what the old catalogue stored to the current one, after the tables it is given. Without tables
// every id keeps its value and no device type code is known.
class CLegacyConverter {
public:
    CLegacyConverter() = default;
    explicit CLegacyConverter(LegacyTables tables) : m_tables(std::move(tables)) {}

    // The special rules first (the first that applies decides), else every id row of the id; an id that
    // neither knows keeps its value and its bits.
    void ConvertArticle(std::int32_t& id, std::int32_t& bits, std::vector<std::int32_t>& extraIds) const;
    // True with the article number for a device type code that the device rows know.
    bool GetDeviceArticleNumber(std::int32_t code, std::string& articleNr) const;

    // Whether a band holds the key byte.
    bool KnowsKey(int keyByte) const { return FindBand(keyByte) != nullptr; }
    // An item's numbers from its three stored ones in the order of the key byte's band, the article id
    // restored; all 0 when no band holds the key byte.
    LegacyItemNumbers RestoreItemNumbers(int keyByte, const std::array<std::int32_t, 3>& stored) const;

private:
    const KeyBand* FindBand(int keyByte) const;
    // The new bits of the option rows of a group whose old mask shares a bit with the old bits.
    std::int32_t RebuildBits(std::int32_t group, std::int32_t subgroup, std::int32_t oldBits) const;
    bool ApplySpecialRule(const SpecialRule& rule, std::int32_t& id, std::int32_t& bits,
                          std::vector<std::int32_t>& extraIds) const;

    LegacyTables m_tables;
};
