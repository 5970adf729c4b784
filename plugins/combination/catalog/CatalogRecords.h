#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace combination {

// Orientations of a combination and the flags of a device variant that say where the variant exists.
inline constexpr std::int32_t Vertical = 0x40000000;
inline constexpr std::int32_t Horizontal = static_cast<std::int32_t>(0x80000000u);
// The low 30 bits of a variant's flags: the extras ticked for it.
inline constexpr std::int32_t ExtrasMaskBits = 0x3FFFFFFF;

// Programme entry flags.
inline constexpr std::int32_t OffersCentralPlates = 0x1;
inline constexpr std::int32_t OffersCompleteDevices = 0x2;

// The colour name of a programme with a single unnamed colour.
inline constexpr const char* SingleColourName = "__";

// The database version and date of the file header.
struct CatalogHeader {
    std::int32_t VersionFirst = 0;
    std::int32_t VersionSecond = 0;
    std::int32_t VersionThird = 0;
    int Day = 0;
    int Month = 0;
    int Year = 0;
    std::int32_t Seconds = 0; // time of day
};

// One article record (table 1).
struct ArticleRecord {
    std::string ArticleNr;
    std::string Text;
    std::string Ean; // the second article key
    std::int32_t Reserved = 0;
    std::int32_t ExtraTextOffset = 0; // offset of a text record, 0 = none
    std::uint32_t PriceCents = 0;
    std::string DiscountGroup;
};

// One device record (table 5): inserts below 50000, complete devices 50000 to 99999, frames from 10000000.
struct DeviceRecord {
    std::int32_t Id = 0;
    std::string Text;
    std::int32_t ExtrasOffset = 0;
};

struct DeviceExtra {
    std::int32_t Bits = 0; // its bit or bits in the extras mask
    std::string Text;
};

// A record of the programme family table (table 10).
struct FamilyRecord {
    std::int32_t Id = 0;
    bool Selectable = false;
    std::string Name;        // used in texts
    std::string DisplayName; // used in the programme lists
    std::int32_t EntryListOffset = 0;
};

struct FramePair {
    std::int32_t FrameProgrammeId = 0;
    std::int32_t PictureOffset = 0; // the insert programme with this frame
};

struct ProgrammeFamily;

// A switch programme in one colour.
struct ProgrammeEntry {
    std::int32_t ProgrammeId = 0;
    std::string ColourName;
    std::int32_t FramePairListOffset = 0;
    std::int32_t DevicePairListOffset = 0;
    std::int32_t Flags = 0;
    std::int32_t PictureOffset = 0;
    std::int32_t FamilyId = 0;
    const ProgrammeFamily* Family = nullptr; // only for selectable families
    std::span<const FramePair> FramePairs;   // entries with the same frame pair list share it
};

// A selectable family as the programme lists show it.
struct ProgrammeFamily {
    std::int32_t FamilyId = 0;
    std::string DisplayName;
    std::vector<const ProgrammeEntry*> Entries; // in file order
};

// A node of the article tree or the device tree; a node hangs under the last node read at the level above.
struct TreeNode {
    std::int32_t Value = 0; // 0 = folder
    int Level = 0;          // 1 = top
    std::string Label;
};

// An entry of a device's variant list in one programme.
struct VariantEntry {
    std::int32_t Flags = 0; // orientation bits and extras mask
    std::int32_t VariantOffset = 0;
};

// A variant record read into its kinds.
struct VariantRecord {
    std::vector<std::int32_t> Articles;      // kind 0: article record offsets, one per piece
    std::vector<std::int32_t> PropertyLists; // kind 1: property list offsets
    std::vector<std::int32_t> Texts;         // kind 2: text record offsets
    std::vector<std::int32_t> Properties;    // kind 3: property record offsets set by the variant itself
    std::vector<std::int32_t> FurtherTexts;  // kind 5: text record offsets
    std::int32_t Span = 1;                   // kind 4
    std::int32_t FrameCode = 0;              // kind 6
    std::int32_t FrameAddend = 0;            // kind 7
};

// One choice of a property list: the property and the variant record the choice adds (0 = none).
struct PropertyChoice {
    std::int32_t PropertyOffset = 0;
    std::int32_t VariantOffset = 0;
};

} // namespace combination
