/*
 * Turns the worksheets' cells into BIFF8 records and writes them as the stream "Workbook" of a
 * compound file. StreamBytes first has UpdateWorksheets rebuild the shared strings and each
 * sheet's records through one SheetRecordsBuilder. It then sizes the globals and every sheet to
 * fix the stream offsets, and only after that writes the bytes. SaveAs creates the file and its
 * stream, and Save rewrites that stream from the current cells each time it is called. New and
 * both AddWorksheet overloads keep the BOUNDSHEET names and the worksheets parallel, one name per
 * sheet at the same position.
 */
#include "xls/workbook/XlsWorkbook.h"

#include "xls/biff/XlsCellRecord.h"
#include "xls/workbook/XlsRkValue.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

// Fixed record counts the globals start with; the byte test expects 4 FONT, 21 XF and 6 STYLE
// records.
constexpr int FontCount = 4;
constexpr int XfCount = 21;
constexpr int StyleCount = 6;

// The sheet's records as the cells ask for them, and the shared strings of the whole workbook.
class SheetRecordsBuilder {
public:
    // Holds the workbook's SST by reference, so texts on all sheets built by one builder share one
    // table and one index map.
    explicit SheetRecordsBuilder(CXlsSst& sst) : m_sst(sst) {}

    // Walks the rows in order and each row's cells left to right. An empty cell adds nothing, and
    // a row gets its ROW record only at its first non-empty cell, so rows without content have
    // none.
    CXlsSheetRecords Build(const CXlsWorksheet& sheet, bool firstSheet)
    {
        const int rowCount = sheet.RowCount();
        const int columnCount = sheet.ColumnCount();
        CXlsSheetRecords records;
        // The last row counts trailing rows that hold only empty cells: row 40 filled and row 99
        // asked for give rows 40 to 100.
        records.Index.LastRowPlusOne = static_cast<std::uint32_t>(rowCount);
        records.Dimensions.LastRowPlusOne = static_cast<std::uint32_t>(rowCount);
        records.Dimensions.LastColumnPlusOne = static_cast<std::uint16_t>(columnCount);
        // Only the first sheet stays selected; every other sheet's WINDOW2 options become
        // NotSelected.
        if (!firstSheet)
            records.Window2.Options = CXlsWindow2::NotSelected;
        // One block per RowsPerBlock rows, rounded up, including blocks without cells; the tests
        // expect 47 blocks for 1500 rows and 2048 for 65536.
        records.RowBlocks.resize(static_cast<std::size_t>((rowCount + CXlsRowBlock::RowsPerBlock - 1) /
                                                          CXlsRowBlock::RowsPerBlock));
        bool anyCell = false;
        // Starts at the column count so that any non-empty cell lowers it; a sheet without such a
        // cell gets 0 below instead.
        int firstColumn = columnCount;
        for (int row = 0; row < rowCount; ++row) {
            const std::vector<CXlsCell>& cells = sheet.Row(row);
            CXlsRowBlock& block = records.RowBlocks[static_cast<std::size_t>(row / CXlsRowBlock::RowsPerBlock)];
            bool rowOpened = false;
            for (std::size_t column = 0; column < cells.size();) {
                if (cells[column].GetType() == CXlsCell::Empty) {
                    ++column;
                    continue;
                }
                if (!anyCell) {
                    records.Index.FirstRow = static_cast<std::uint32_t>(row);
                    records.Dimensions.FirstRow = static_cast<std::uint32_t>(row);
                    anyCell = true;
                }
                firstColumn = std::min(firstColumn, static_cast<int>(column));
                if (!rowOpened) {
                    // Every ROW record gets the sheet's column count, not the row's own extent.
                    block.AddRow(static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(columnCount));
                    rowOpened = true;
                }
                // Steps past a whole MULRK run at once.
                column = AddCellRecords(block, static_cast<std::uint16_t>(row), cells, column);
            }
        }
        records.Dimensions.FirstColumn = static_cast<std::uint16_t>(anyCell ? firstColumn : 0);
        return records;
    }

private:
    // Adds the record of the cell at column, or one MULRK for the run of RK numbers that starts there;
    // returns the column after them.
    std::size_t AddCellRecords(CXlsRowBlock& block, std::uint16_t row, const std::vector<CXlsCell>& cells,
                               std::size_t column)
    {
        const CXlsCell& cell = cells[column];
        const auto columnNumber = static_cast<std::uint16_t>(column);
        if (cell.GetType() == CXlsCell::Text) {
            block.AddCell(CXlsLabelSst(row, columnNumber, SstIndex(cell.TextValue())));
            return column + 1;
        }
        // Any non-empty cell that is not text is read as a number.
        const std::optional<std::uint32_t> rk = RkValueOf(cell.DoubleValue());
        if (!rk) {
            block.AddCell(CXlsNumber(row, columnNumber, cell.DoubleValue()));
            return column + 1;
        }
        std::vector<std::uint32_t>& run = m_run;
        run.assign(1, *rk);
        // The run takes the following cells while they are numbers with an RK form; an empty cell,
        // a text or a number without an RK form ends it. For example, 12.5 and 7 in columns 1 and
        // 2 give one MULRK.
        for (std::size_t next = column + 1; next < cells.size() && cells[next].GetType() == CXlsCell::Double; ++next) {
            const std::optional<std::uint32_t> nextRk = RkValueOf(cells[next].DoubleValue());
            if (!nextRk)
                break;
            run.push_back(*nextRk);
        }
        if (run.size() == 1)
            block.AddCell(CXlsRk(row, columnNumber, *rk));
        else
            block.AddCell(CXlsMulRk(row, columnNumber, run));
        return column + run.size();
    }

    // Equal texts share the entry of their first appearance.
    std::uint32_t SstIndex(const std::string& text)
    {
        // Counts every reference, repeats included; 100 cells of "Wippe" give a total of 100 and a
        // unique count of 1.
        m_sst.CountReference();
        // A new text's index is the unique count before it is added, so the first text gets 0 and
        // the next different one 1.
        const auto [entry, added] = m_indices.try_emplace(text, m_sst.UniqueCount());
        if (added)
            m_sst.AddString(CXlsString::FromAnsi(text));
        return entry->second;
    }

    CXlsSst& m_sst;
    std::vector<std::uint32_t> m_run; // kept for its room
    std::unordered_map<std::string_view, std::uint32_t> m_indices; // views of the cells' texts
};

} // namespace

void CXlsWorkbook::New(int count)
{
    // Resets everything, shared strings and sheet names included, before the fixed records are
    // sized.
    m_globals = CXlsGlobals();
    m_globals.Fonts.resize(FontCount);
    m_globals.Xfs.resize(XfCount);
    m_globals.Styles.resize(StyleCount);
    m_globals.BoundSheets.emplace_back("Sheet1");
    m_worksheets.assign(1, CXlsWorksheet());
    // A count of 1 or less leaves Sheet1 alone.
    for (int sheet = 1; sheet < count; ++sheet)
        AddWorksheet(-1);
}

CXlsWorksheet* CXlsWorkbook::AddWorksheet(int index)
{
    // Tries Sheet<count+1> upward until a name is free; after New(2), AddWorksheet(0) takes Sheet3
    // and puts it in front.
    for (int number = WorksheetCount() + 1;; ++number) {
        if (CXlsWorksheet* sheet = AddWorksheet("Sheet" + std::to_string(number), index))
            return sheet;
    }
}

CXlsWorksheet* CXlsWorkbook::AddWorksheet(const std::string& name, int index)
{
    std::vector<CXlsBoundSheet>& names = m_globals.BoundSheets;
    if (std::any_of(names.begin(), names.end(), [&name](const CXlsBoundSheet& sheet) { return sheet.Name() == name; }))
        return nullptr;
    // A negative index, or one at or past the count, appends.
    const std::size_t at = index < 0 || index > WorksheetCount() ? m_worksheets.size() : static_cast<std::size_t>(index);
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(at), CXlsBoundSheet(name));
    // Inserts at the name's position so BOUNDSHEET i describes worksheet i; the returned pointer
    // is into the vector, so a later insertion can move the sheets.
    return &*m_worksheets.insert(m_worksheets.begin() + static_cast<std::ptrdiff_t>(at), CXlsWorksheet());
}

bool CXlsWorkbook::SaveAs(const std::filesystem::path& path)
{
    // Closes any file opened before, so Save afterwards writes the new path.
    m_compoundFile.Close();
    if (!m_compoundFile.Create(path) || m_compoundFile.MakeFile(u"Workbook") != CXlsCompoundFile::Done)
        return false;
    return Save();
}

bool CXlsWorkbook::Save()
{
    if (!m_compoundFile.IsOpen())
        return false;
    // An empty stream means the size check in StreamBytes failed, so nothing is written.
    std::string stream = StreamBytes();
    return !stream.empty() && m_compoundFile.WriteFile(u"Workbook", std::move(stream)) == CXlsCompoundFile::Done &&
           m_compoundFile.Flush();
}

// The globals, then each sheet; BOUNDSHEET and INDEX hold the stream positions of what they point at.
std::string CXlsWorkbook::StreamBytes()
{
    // The records, and with them the SST, must be built before the globals are sized, because the
    // SST is part of the globals.
    std::vector<CXlsSheetRecords> sheets = UpdateWorksheets();
    std::size_t position = static_cast<std::size_t>(m_globals.RecordSize());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // With 757 bytes of globals the first sheet's BOF is at 757, stored in its BOUNDSHEET;
        // PlaceAt gives the sheet its own start for offsets inside it such as INDEX's DBCELL
        // positions.
        m_globals.BoundSheets[i].SetPosition(static_cast<std::uint32_t>(position));
        sheets[i].PlaceAt(static_cast<std::uint32_t>(position));
        position += static_cast<std::size_t>(sheets[i].RecordSize());
    }
    std::string stream;
    stream.reserve(position);
    m_globals.Write(stream);
    for (const CXlsSheetRecords& sheet : sheets)
        sheet.Write(stream);
    // Every record was sized before it was written; a difference would put the offsets on wrong bytes.
    if (stream.size() != position)
        stream.clear();
    return stream;
}

std::vector<CXlsSheetRecords> CXlsWorkbook::UpdateWorksheets()
{
    // Clearing drops texts that no cell holds any more.
    m_globals.Sst.Clear();
    SheetRecordsBuilder builder(m_globals.Sst);
    std::vector<CXlsSheetRecords> sheets;
    sheets.reserve(m_worksheets.size());
    for (std::size_t i = 0; i < m_worksheets.size(); ++i)
        sheets.push_back(builder.Build(m_worksheets[i], i == 0));
    return sheets;
}
