#pragma once

// Bits of a position's Flags (PositionFlags).
namespace PositionFlags {
inline constexpr int AmountAndPrice = 0x01;     // has a quantity and a price
inline constexpr int RangeSum = 0x02;           // sums the row totals of RangeStart to RangeEnd
inline constexpr int SumRow = 0x04;             // a sum row; without RangeSum its sum is Price
inline constexpr int NotInTotal = 0x08;         // not added to the project total
inline constexpr int UnitAsText = 0x10;         // the unit is UnitText, not a unit code
inline constexpr int RebuildOnRenumber = 0x20;  // rebuilt by its plug-in when the numbering at or before it changed
inline constexpr int PartsList = 0x80;          // a list of UnitData follows the description lines
inline constexpr int Title = 0x100;             // opens an outline level
inline constexpr int TitleSum = 0x200;          // closes an outline level
inline constexpr int NoNumber = 0x400;          // gets no position number
} // namespace PositionFlags

// A position's Status (PositionStatus); the list shows the worst one of a project.
namespace PositionStatus {
inline constexpr int None = 0;       // titles, text lines
inline constexpr int Correct = 1;
inline constexpr int Error = 2;      // prices are shown as "Fehler"
inline constexpr int Incomplete = 4; // incomplete or changed
} // namespace PositionStatus

// Unit codes of positions and parts (UnitType without PositionFlags::UnitAsText).
namespace UnitCode {
inline constexpr int None = 0;
inline constexpr int Piece = 1; // "Stk."
inline constexpr int Metre = 2; // "m"
inline constexpr int Hour = 3;  // "Std."
inline constexpr int Roll = 4;  // "Rolle"
inline constexpr int Pack = 5;  // "Pack"
} // namespace UnitCode

// Plug-in types in the blob header (PlugInTyp) and the position kinds within them (PlugInPositionID).
namespace PlugInType {
inline constexpr int Host = 0;
inline constexpr int Combination = 1;
inline constexpr int Title = 2;
inline constexpr int FreePosition = 3;
inline constexpr int TextLine = 4;
} // namespace PlugInType

namespace PositionKind {
inline constexpr int Kombination = 1;   // type 1
inline constexpr int CompleteDevice = 2; // type 1
inline constexpr int CatalogPart = 3;   // type 1
inline constexpr int Titel = 1;         // type 2
inline constexpr int TitelSumme = 2;    // type 2
inline constexpr int Single = 1;        // types 3 and 4
} // namespace PositionKind
