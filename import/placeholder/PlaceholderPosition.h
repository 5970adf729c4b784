#pragma once

#include <string>

class CMemStream;

// The common part of a position that an import writes for the owning plug-in to complete when the project is
// renumbered with every position rebuilt: plug-in number 1, one description line without details, no unit
// text, no parts, no typed-in number. Each import chooses the values that its plug-ins need.
struct PlaceholderPosition {
    int PlugInTyp = 0;
    int Kind = 0; // the plug-in's position id
    int Flags = 0;
    int Status = 0;
    int RangeStart = 0;
    double Price = 0;
    int PriceDecimals = 0;
    double Amount = 0;
    int AmountDecimals = 0;
    int UnitType = 0; // a unit code, or a title's outline level
    std::string Line;
};

// Empties the blob and writes the whole PositionBlob with the owner's private data (none without a stream).
void WritePlaceholderPosition(const PlaceholderPosition& position, const CMemStream* privateData, CMemStream& blob);
