/*
 * Sums and writes the workbook globals' records: BOF, WINDOW1, the font, XF, style and bound-sheet
 * lists, the SST and EOF. RecordSize gives the same total as Write's return without writing
 * anything.
 */
#include "xls/biff/XlsGlobals.h"

#include "xls/biff/RecordSequence.h"

int CXlsGlobals::RecordSize() const
{
    return Bof.RecordSize() + Window1.RecordSize() + RecordSizeOfAll(Fonts) + RecordSizeOfAll(Xfs) +
           RecordSizeOfAll(Styles) + RecordSizeOfAll(BoundSheets) + Sst.RecordSize() + Eof.RecordSize();
}

int CXlsGlobals::Write(std::string& out) const
{
    int written = Bof.Write(out) + Window1.Write(out);
    written += WriteAll(Fonts, out) + WriteAll(Xfs, out) + WriteAll(Styles, out) + WriteAll(BoundSheets, out);
    return written + Sst.Write(out) + Eof.Write(out);
}
