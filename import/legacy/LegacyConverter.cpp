/*
 * Translates old catalogue numbers through the tables in m_tables. RestoreItemNumbers sorts an
 * item's three stored numbers after its key byte's band and takes the band's amounts off the
 * article id. ConvertArticle then maps that id and its bits, and GetDeviceArticleNumber looks up
 * device codes. Every lookup scans its table in order, so in FindBand, GetDeviceArticleNumber and
 * the special rules the earlier row wins.
 */
#include "import/legacy/LegacyConverter.h"

#include <algorithm>

namespace {

// The old files marked a number as missing with one of the values -96 to -1.
bool IsValid(std::int32_t value)
{
    // The cast to unsigned puts -96..-1 at 0xFFFFFFA0..0xFFFFFFFF, above every valid value: -1
    // becomes 0xFFFFFFFF and is missing, while -97 becomes 0xFFFFFF9F and is valid.
    return static_cast<std::uint32_t>(value) < 0xFFFFFFA0u;
}

} // namespace

void CLegacyConverter::ConvertArticle(std::int32_t& id, std::int32_t& bits, std::vector<std::int32_t>& extraIds) const
{
    for (const SpecialRule& rule : m_tables.Rules)
        if (ApplySpecialRule(rule, id, bits, extraIds))
            return;
    // Each id row is compared with, and rebuilt from, the values before conversion. So a row
    // turning 5 into 7 is not followed by a row for 7, and when several rows share the old id the
    // last one decides.
    const std::int32_t oldId = id;
    const std::int32_t oldBits = bits;
    for (const IdRow& row : m_tables.Ids) {
        if (row.OldId != oldId)
            continue;
        id = row.NewId;
        bits = RebuildBits(row.Group, row.Subgroup, oldBits);
    }
}

bool CLegacyConverter::ApplySpecialRule(const SpecialRule& rule, std::int32_t& id, std::int32_t& bits,
                                        std::vector<std::int32_t>& extraIds) const
{
    if (const auto* bit = std::get_if<BitRule>(&rule)) {
        if (bit->OldId != id || (bits & bit->Bit) == 0)
            return false;
        id = bit->NewId;
        bits = bit->ClearBits ? 0 : RebuildBits(bit->Group, bit->Subgroup, bits & ~bit->Bit);
        return true;
    }
    if (const auto* extra = std::get_if<ExtraRule>(&rule)) {
        if (extra->OldId != id)
            return false;
        // The new id depends only on whether the extra id is present; the list is then emptied
        // whatever it held.
        const bool with = std::find(extraIds.begin(), extraIds.end(), extra->ExtraId) != extraIds.end();
        id = with ? extra->NewIdWith : extra->NewIdWithout;
        extraIds.clear();
        bits = RebuildBits(extra->Group, extra->Subgroup, bits);
        return true;
    }
    // Anything that is not a bit or extra rule is taken as a map rule; a keep rule leaves the bits
    // as they are.
    const MapRule& map = std::get<MapRule>(rule);
    if (map.OldId != id)
        return false;
    id = map.NewId;
    if (map.Rule == MapRule::BitsRule::Clear)
        bits = 0;
    else if (map.Rule == MapRule::BitsRule::Set)
        bits = map.Bits;
    return true;
}

std::int32_t CLegacyConverter::RebuildBits(std::int32_t group, std::int32_t subgroup, std::int32_t oldBits) const
{
    std::int32_t bits = 0;
    // Example: old bits 0x5, with rows of the group masking 0x1→0x10, 0x2→0x20 and 0x4→0x40, give
    // 0x10 | 0x40 = 0x50; old bits that no row masks are dropped.
    for (const OptionRow& row : m_tables.Options)
        if (row.Group == group && row.Subgroup == subgroup && (oldBits & row.OldMask) != 0)
            bits |= row.NewBits;
    return bits;
}

bool CLegacyConverter::GetDeviceArticleNumber(std::int32_t code, std::string& articleNr) const
{
    for (const DeviceRow& row : m_tables.Devices) {
        if (row.Code == code) {
            articleNr = row.ArticleNr;
            return true;
        }
    }
    return false;
}

const KeyBand* CLegacyConverter::FindBand(int keyByte) const
{
    for (const KeyBand& band : m_tables.Bands)
        if (keyByte >= band.First && keyByte <= band.Last)
            return &band;
    return nullptr;
}

LegacyItemNumbers CLegacyConverter::RestoreItemNumbers(int keyByte, const std::array<std::int32_t, 3>& stored) const
{
    const KeyBand* band = FindBand(keyByte);
    if (band == nullptr)
        return {};
    std::array<std::int32_t, 3> numbers{}; // by ItemNumber
    // Order names the slot each stored number goes to (0 article, 1 option bits, 2 programme).
    // With order PAO, stored {s0, s1, s2} become numbers {s1, s2, s0}.
    for (std::size_t slot = 0; slot < stored.size(); ++slot)
        numbers[static_cast<std::size_t>(band->Order[slot])] = stored[slot];
    // The file's ids are 32-bit: the subtraction wraps modulo 2^32.
    std::uint32_t article = static_cast<std::uint32_t>(numbers[0]);
    // Each valid number takes its band amount off the article id, the article's own included:
    // numbers {1000, 5, -1} with amounts {10, 20, 30} give 1000 - 10 - 20 = 970.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (IsValid(numbers[i]))
            article -= band->Amounts[i];
    return {static_cast<std::int32_t>(article), numbers[1], numbers[2]};
}
