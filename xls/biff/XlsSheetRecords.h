#pragma once

#include "xls/biff/XlsRecords.h"
#include "xls/biff/XlsRowBlock.h"

#include <cstdint>
#include <string>
#include <vector>

// The records of one worksheet in stream order.
class CXlsSheetRecords {
public:
    // Sets INDEX to the stream positions of the blocks' DBCELL records, the sheet's BOF lying at position;
    // a sheet without row blocks gets one entry 0.
    void PlaceAt(std::uint32_t position);
    int RecordSize() const;
    int Write(std::string& out) const;

    CXlsBof Bof{CXlsBof::Worksheet};
    CXlsIndex Index;
    CXlsDimensions Dimensions;
    std::vector<CXlsRowBlock> RowBlocks;
    CXlsWindow2 Window2;
    CXlsEof Eof;
};
