#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CMemStream;

// A project file of the previous program version, as read from its bytes (little-endian):
//   0  int32 signature 0x18CFEB9B        20 int8 key byte
//   23 int32 offset of the position table, 27 int32 number of positions N
//   31..59 int32 offsets of the texts: project number, salutation, name 1, name 2, street, postcode, city,
//          project description (zero-terminated 8-bit texts)
//   63 int32 selling-price level
// Position i: 32 bytes at the table offset + 32 i, eight int32 (see LegacyPosition). Item j of a combination
// or complete device: 24 bytes at its item table offset + 24 j, six int32: not used, three stored numbers,
// offset and count of its extra ids (8 bytes each: int32 id, int32 not used).

// Kinds of old positions; others are skipped.
namespace LegacyKind {
inline constexpr int Kombination = 1;
inline constexpr int CompleteDevice = 2;
inline constexpr int Titel = 3;
inline constexpr int TextLine = 4;
inline constexpr int TitelSumme = 5;
inline constexpr int CatalogPart = 6;
inline constexpr int FreePosition = 7;
} // namespace LegacyKind

// One item of a combination: item 0 is the frame, items 1 to n the inserts.
struct LegacyItem {
    std::array<std::int32_t, 3> Stored{}; // in the order of the file's key byte
    std::vector<std::int32_t> ExtraIds;
};

struct LegacyPosition {
    int Kind = 0;
    std::int32_t Amount = 0;
    std::int32_t Gangs = 0;                  // kinds 1 and 2; the others keep their text offset in the field
    std::int32_t OrientationOrOrderable = 0; // kinds 1 and 2: 1 vertical; kind 7: orderable
    std::int32_t ProgrammeOrPrice = 0;       // kinds 1 and 2: insert programme and colour; kind 7: price in cents
    std::string Text;                        // kinds 3, 4, 6 and 7
    std::vector<LegacyItem> Items;           // kinds 1 and 2
};

struct LegacyProjectFile {
    int KeyByte = 0;
    std::string ProjectNr, Salutation, Name1, Name2, Street, Postcode, City, Description;
    std::int32_t SellingLevel = 0;
    std::vector<LegacyPosition> Positions; // of kinds 1 to 7, in file order
};

// Reads the whole file, which the caller recognised by its signature. False for a damaged one: a table, text
// or list that does not lie within the file, a negative count, a combination with more extra ids on an item
// than its stored form counts (255) or a gang count no combination has, or texts, items and extra ids that
// together take more bytes than the file has (parts of one file do not overlap, so a file that repeats them
// is damaged).
bool ReadLegacyProjectFile(CMemStream& stream, LegacyProjectFile& file);
