/*
 * Public record members for callers to fill in. RecordSize and Write handle them as one block.
 */
#pragma once

#include "xls/biff/XlsRecords.h"
#include "xls/biff/XlsSst.h"

#include <string>
#include <vector>

// The workbook globals in stream order.
class CXlsGlobals {
public:
    int RecordSize() const;
    int Write(std::string& out) const;

    CXlsBof Bof{CXlsBof::WorkbookGlobals};
    CXlsWindow1 Window1;
    std::vector<CXlsFont> Fonts;
    std::vector<CXlsXf> Xfs;
    std::vector<CXlsStyle> Styles;
    // Each entry writes the position set through SetPosition, and 0 until that is called.
    std::vector<CXlsBoundSheet> BoundSheets;
    CXlsSst Sst;
    CXlsEof Eof;
};
