#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The tables by which project files of the previous program version are converted: how the old files stored
// the numbers of a combination's items (bands of the file's key byte), and how the article ids, option bits
// and device type codes of the old catalogue translate to the current one. They are not part of the program:
// they are read from a text file in the program data folder, one row a line (format in the shipped file).

inline constexpr const char* LegacyTablesFileName = "LegacyConversion.txt";

class CProgramSettings;

// Where the program keeps the tables: in the program data folder, beside the program settings.
std::filesystem::path LegacyTablesPath(const CProgramSettings& settings);

// The three numbers of an old item, as a band orders them.
enum class ItemNumber { ArticleId, OptionBits, ProgrammeId };

// Key bytes First to Last: which number each of the three stored slots holds, and the amount subtracted
// from the stored article id when the stored article id, option bits or programme id (in this order) is
// valid.
struct KeyBand {
    int First = 0;
    int Last = 0;
    std::array<ItemNumber, 3> Order{ItemNumber::ArticleId, ItemNumber::OptionBits, ItemNumber::ProgrammeId};
    std::array<std::uint32_t, 3> Amounts{};
};

// An old article id and its new one; the option bits are rebuilt through the option rows of the group.
struct IdRow {
    std::int32_t OldId = 0;
    std::int32_t NewId = 0;
    std::int32_t Group = 0;
    std::int32_t Subgroup = 0;
};

// Within an option group: old bits that share a bit with OldMask give NewBits.
struct OptionRow {
    std::int32_t Group = 0;
    std::int32_t Subgroup = 0;
    std::int32_t OldMask = 0;
    std::int32_t NewBits = 0;
};

// An old device type code (800 to 820) and the article number of the current catalogue it becomes.
struct DeviceRow {
    std::int32_t Code = 0;
    std::string ArticleNr;
};

// Special rules for single old ids, tried before the id rows.
// When the old bits hold Bit: NewId; the bits become 0, or the rest of them rebuilt under the group.
struct BitRule {
    std::int32_t OldId = 0;
    std::int32_t Bit = 0;
    std::int32_t NewId = 0;
    bool ClearBits = true;
    std::int32_t Group = 0;
    std::int32_t Subgroup = 0;
};
// NewIdWith when ExtraId is among the item's extra ids, else NewIdWithout; the extra ids are emptied and the
// bits rebuilt under the group.
struct ExtraRule {
    std::int32_t OldId = 0;
    std::int32_t ExtraId = 0;
    std::int32_t NewIdWith = 0;
    std::int32_t NewIdWithout = 0;
    std::int32_t Group = 0;
    std::int32_t Subgroup = 0;
};
// NewId, the bits kept, cleared or set to Bits.
struct MapRule {
    enum class BitsRule { Keep, Clear, Set };
    std::int32_t OldId = 0;
    std::int32_t NewId = 0;
    BitsRule Rule = BitsRule::Keep;
    std::int32_t Bits = 0;
};
using SpecialRule = std::variant<BitRule, ExtraRule, MapRule>;

struct LegacyTables {
    std::vector<KeyBand> Bands;
    std::vector<IdRow> Ids;
    std::vector<OptionRow> Options;
    std::vector<DeviceRow> Devices;
    std::vector<SpecialRule> Rules; // in file order
};

// Key bytes of 60 and more belong to no band.
inline constexpr int LegacyKeyLimit = 60;

// Reads the text of a tables file. False with the 1-based number of the first line that is not a row of the
// format (the tables are then left as they were).
bool ReadLegacyTables(std::string_view text, LegacyTables& tables, int& badLine);

// Reads the tables file; a missing or unreadable file gives empty tables. False as above.
bool ReadLegacyTablesFile(const std::filesystem::path& path, LegacyTables& tables, int& badLine);
