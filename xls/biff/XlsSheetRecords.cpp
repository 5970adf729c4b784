/*
 * Holds one worksheet's records in stream order: BOF, INDEX, DIMENSIONS, the row blocks, WINDOW2
 * and EOF. Write sends INDEX as it stands, so PlaceAt has to run before it, and after the row
 * blocks are final, for INDEX to carry the right DBCELL positions, since those follow from the
 * blocks' sizes.
 */
#include "xls/biff/XlsSheetRecords.h"

#include "xls/biff/RecordSequence.h"

void CXlsSheetRecords::PlaceAt(std::uint32_t position)
{
    // Sized first, because the INDEX RecordSize used below grows with the number of positions it
    // holds.
    Index.DbCellPositions.assign(RowBlocks.empty() ? 1 : RowBlocks.size(), 0);
    if (RowBlocks.empty())
        return;
    std::uint32_t at = position + static_cast<std::uint32_t>(Bof.RecordSize() + Index.RecordSize() +
                                                             Dimensions.RecordSize());
    for (std::size_t block = 0; block < RowBlocks.size(); ++block) {
        Index.DbCellPositions[block] = at + static_cast<std::uint32_t>(RowBlocks[block].RowsAndCellsSize());
        at += static_cast<std::uint32_t>(RowBlocks[block].RecordSize());
    }
}

int CXlsSheetRecords::RecordSize() const
{
    return Bof.RecordSize() + Index.RecordSize() + Dimensions.RecordSize() + RecordSizeOfAll(RowBlocks) +
           Window2.RecordSize() + Eof.RecordSize();
}

int CXlsSheetRecords::Write(std::string& out) const
{
    const int written = Bof.Write(out) + Index.Write(out) + Dimensions.Write(out) + WriteAll(RowBlocks, out);
    return written + Window2.Write(out) + Eof.Write(out);
}
