#pragma once

#include "core/position/UnitData.h"
#include "core/stream/ByteReader.h"

#include <string>

class CMemStream;

// The three header values of a position blob after its version.
struct PositionHeader {
    int PlugInTyp = 0;
    int PlugInNr = 0;
    int PlugInPositionID = 0;
};

// The common part of a position as the blob reader delivers it; the parts list comes separately. Every member
// has an initializer, so that a designated initializer names only what it sets.
struct PositionCommon {
    int Flags = 0;
    int Status = 0;
    int RangeStart = 0;
    double Price = 0;
    int PriceDecimals = 0;
    double Amount = 0;
    int AmountDecimals = 0; // RangeEnd under PositionFlags::RangeSum
    int UnitType = 0;       // unit code, or a title's outline level (0: the current one)
    std::string UnitText{}; // under PositionFlags::UnitAsText
    DescriptionLineArray Lines{};
    int ManualNrFlag = 0;   // 1: the position carries a typed-in number
    std::string ManualNr{};
};

// The position record of a plug-in: header and common fields of one position. It writes the whole
// PositionBlob with the private data its owner hands it:
//   int Version 1, PlugInTyp, PlugInNr, PlugInPositionID, PlugInDataSize P, CommonSize C,
//   P bytes private data, C bytes common part.
class CPositionData {
public:
    int SetHeader(int plugInTyp, int plugInNr, int plugInPositionID);
    // No unit text gives the empty text, no parts list an empty one.
    int SetData(int flags, int status, int rangeStart, double price, int priceDecimals, double amount,
                int amountDecimals, int unitType, const std::string* unitText, const DescriptionLineArray& lines,
                const UnitDataArray* units, int manualNrFlag, const std::string& manualNr);

    // Empties out and writes the whole blob; the private data is taken from the start of its stream,
    // whatever its position. Returns 1.
    int WriteBlob(CMemStream& out, const CMemStream* privateData) const;
    // Empties out and writes the common part alone. Returns 1.
    int WriteCommon(CMemStream& out) const;

    // Takes the blob that the reader's bytes hold apart into the outputs that are given, reading the bytes in
    // place. 1 read; 0 when a version is not 1 or the bytes do not hold what the blob declares (a count or
    // size past the end, a field cut short): the outputs then hold what could be read, as fresh outputs would
    // whatever they held before, with no description lines and no parts.
    // Without a common out it stops after the private data, and the parts list is only filled together with
    // a common out. The private data out is a reader over the private bytes inside the blob's bytes, valid
    // for as long as those are.
    static int ReadPositionBlob(CByteReader in, PositionHeader* header, PositionCommon* common,
                                CByteReader* privateData, UnitDataArray* units);
    // The same without the description lines, which are read past as the parts are (the common out's lines
    // are left empty): for those that need a position's flags, amounts and typed-in number only, such as
    // renumbering and the rebuild of a position.
    static int ReadPositionFields(CByteReader in, PositionHeader* header, PositionCommon& common,
                                  CByteReader* privateData = nullptr);
    // The same with the number of description lines, and the parts with what their prices are made of
    // (amount, manufacturer, discount group, list price, their flags and unit code; their other texts are read
    // past and left empty): for a pass over every position that shows no texts, such as the list's. The
    // parts are read only with a parts out, and fail or succeed as ReadPositionBlob's.
    static int ReadPositionSummary(CByteReader in, PositionHeader* header, PositionCommon& common,
                                   std::size_t& lineCount, UnitDataArray* pricedParts);

    int PlugInTyp = 0;
    int PlugInNr = 0;
    int PlugInPositionID = 0;
    int Flags = 0;
    int Status = 0;
    int RangeStart = 0;
    double Price = 0;
    int PriceDecimals = 0;
    double Amount = 0;
    int AmountDecimals = 0;
    int UnitType = 0;
    std::string UnitText;
    DescriptionLineArray Lines;
    UnitDataArray Units;
    int ManualNrFlag = 0;
    std::string ManualNr;

private:
    void AppendCommon(CMemStream& out) const;
};
