#pragma once

#include <array>
#include <cstdint>

// Where things stand in products.dat: header fields, record sizes and field offsets.
namespace combination::layout {

inline constexpr std::int64_t HeaderFields = 24; // database version, date, time, then the table pairs
inline constexpr std::int32_t MakerTextId = 2;

inline constexpr std::int64_t TextRecordSize = 8;
inline constexpr std::int64_t ArticleSize = 28;
inline constexpr std::int64_t ArticleEanField = 8;
inline constexpr std::int64_t TreeNodeSize = 9;
inline constexpr std::int64_t DeviceSize = 12;
inline constexpr std::int64_t PropertySize = 8;
inline constexpr std::int64_t PairSize = 8;
inline constexpr std::int64_t DiscountGroupSize = 4;
inline constexpr std::int64_t FamilySize = 17;
inline constexpr std::int64_t ProgrammeEntrySize = 24;
inline constexpr std::int64_t ExtraSize = 8;
inline constexpr std::int64_t VariantEntrySize = 5;
inline constexpr std::int64_t PropertyChoiceSize = 8;

// Record size of each table; 0 for the tables that are not read.
inline constexpr std::array<std::int64_t, 11> TableRecordSize = {
    TextRecordSize, ArticleSize, 0, TreeNodeSize, TreeNodeSize, DeviceSize, PropertySize, 0, PairSize,
    DiscountGroupSize, FamilySize};

} // namespace combination::layout
