#pragma once

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "core/stream/SharedBytes.h"
#include "core/stream/tests/SharedCopy.h"

#include <string>

// Positions as their plug-ins write them, for the tests of the row builder.
namespace testpositions {

struct Position {
    int PlugInTyp = 0;
    int PlugInPositionID = 1;
    int Flags = 0;
    int Status = PositionStatus::Correct;
    int RangeStart = 0;
    double Price = 0.0;
    int PriceDecimals = 2;
    double Amount = 0.0;
    int AmountDecimals = 0; // RangeEnd under RangeSum
    int UnitType = 0;
    std::string UnitText;
    DescriptionLineArray Lines;
    UnitDataArray Units;
    int ManualNrFlag = 0;
    std::string ManualNr;
};

inline CSharedBytes Blob(const Position& p)
{
    CPositionData data;
    data.SetHeader(p.PlugInTyp, 1, p.PlugInPositionID);
    data.SetData(p.Flags, p.Status, p.RangeStart, p.Price, p.PriceDecimals, p.Amount, p.AmountDecimals, p.UnitType,
                 &p.UnitText, p.Lines, &p.Units, p.ManualNrFlag, p.ManualNr);
    CMemStream stream;
    data.WriteBlob(stream, nullptr);
    return SharedCopy(stream);
}

inline UnitData Part(const std::string& producer, const std::string& articleNr, const std::string& group,
                     double listPrice, double amount)
{
    UnitData part;
    part.Producer = producer;
    part.ArticleNr = articleNr;
    part.Description = "Teil " + articleNr;
    part.EAN = "400" + articleNr;
    part.DiscountGroup = group;
    part.ListPrice = listPrice;
    part.Amount = amount;
    part.UnitType = UnitCode::Piece;
    return part;
}

// A combination, complete device or catalogue single part: priced from its parts.
inline Position Catalogue(int kind, double amount, UnitDataArray parts, const std::string& text = "Kombination")
{
    Position p;
    p.PlugInTyp = PlugInType::Combination;
    p.PlugInPositionID = kind;
    p.Flags = PositionFlags::PartsList | PositionFlags::AmountAndPrice;
    p.RangeStart = 1;
    p.Amount = amount;
    p.UnitType = UnitCode::Piece;
    p.Lines = {{text, "", ""}};
    p.Units = std::move(parts);
    return p;
}

inline Position Title(const std::string& text, int level = 0)
{
    Position p;
    p.PlugInTyp = PlugInType::Title;
    p.PlugInPositionID = PositionKind::Titel;
    p.Flags = PositionFlags::Title;
    p.Status = PositionStatus::None;
    p.UnitType = level;
    p.Lines = {{text, "", ""}};
    return p;
}

// A title sum over the positions from its title to the one before it.
inline Position TitleSum(int titleIndex, int lastIndex)
{
    Position p;
    p.PlugInTyp = PlugInType::Title;
    p.PlugInPositionID = PositionKind::TitelSumme;
    p.Flags = 0x62E;
    p.Status = PositionStatus::None;
    p.RangeStart = titleIndex;
    p.AmountDecimals = lastIndex;
    p.Lines = {{"Summe", "", ""}};
    return p;
}

inline Position TitleSumWithoutTitle()
{
    Position p;
    p.PlugInTyp = PlugInType::Title;
    p.PlugInPositionID = PositionKind::TitelSumme;
    p.Flags = 0x428;
    p.Status = PositionStatus::None;
    p.Lines = {{"Summe", "", ""}};
    return p;
}

// A free position with its own price; its unit lives in its private data, the common part has none.
inline Position FreePosition(double price, double amount, const std::string& text = "Frei")
{
    Position p;
    p.PlugInTyp = PlugInType::FreePosition;
    p.Flags = PositionFlags::AmountAndPrice;
    p.Price = price;
    p.Amount = amount;
    p.Lines = {{text, "", ""}};
    return p;
}

// The index-th free position of a damaged file whose positions all carry decimals of their own, below, within
// and far beyond what a text can show.
inline Position FreePositionWithOwnDecimals(int index)
{
    Position p = FreePosition(12.5 + index, 1.0 + index % 7, "Frei");
    p.PriceDecimals = index % 3 == 0 ? -index : index;
    p.AmountDecimals = index * 7 + 1;
    return p;
}

// An orderable free position: priced from its one part of discount group "0".
inline Position OrderableFreePosition(double listPrice, double amount)
{
    Position p = FreePosition(0.0, amount, "Bestellbar");
    p.Flags = PositionFlags::PartsList | PositionFlags::AmountAndPrice;
    p.Units = {Part("", "F1", "0", listPrice, 1.0)};
    return p;
}

inline Position TextLine(const std::string& text)
{
    Position p;
    p.PlugInTyp = PlugInType::TextLine;
    p.Flags = PositionFlags::NoNumber;
    p.Status = PositionStatus::None;
    p.Lines = {{text, "", ""}};
    return p;
}

} // namespace testpositions
