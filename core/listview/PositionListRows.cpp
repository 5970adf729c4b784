/*
 * Builds the position list in one pass in the constructor. Each position's summary is read,
 * numbered with an outline counter and priced, then given its rows, with empty rows placed around
 * titles and title sums. Only the layout, the row totals, the numbers that differ from the stored
 * ones and the widest price cells are kept. FormatPosition later reads one position's full bytes
 * again to write its row texts, using the stored row totals of the earlier positions for range
 * sums.
 */
#include "core/listview/PositionListRows.h"

#include "core/listview/ListMessages.h"
#include "core/listview/RowKind.h"
#include "core/numbering/OutlineCounter.h"
#include "core/numbering/PositionNumbering.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/printdata/PositionPrices.h"
#include "core/printdata/PositionTexts.h"
#include "core/printdata/PriceDisplay.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/project/ProjectData.h"
#include "core/strings/ErrorMessage.h"
#include "core/strings/FormatText.h"
#include "platform/Messages.h"

#include <algorithm>
#include <span>

namespace {

// One position as read from its bytes; what could be read when they are damaged.
struct ReadPosition {
    PositionHeader Header;
    PositionCommon Common;
    UnitDataArray Parts;
    // False when the blob did not read; the other fields then hold whatever the reader left in
    // them.
    bool Readable = false;
};

// What the pass over every position reads of one: no texts but the number of its description lines, and its
// parts only when prices are shown, with what their prices are made of.
struct PositionSummary : ReadPosition {
    // The number of description lines, which sets the position's row count.
    std::size_t LineCount = 0;
};

// Outputs that keep their room from one position to the next; damaged bytes leave in them what could be read,
// as the print data works with it.
void Read(const PositionEntry& entry, ReadPosition& read)
{
    read.Readable =
        CPositionData::ReadPositionBlob(entry.Data, &read.Header, &read.Common, nullptr, &read.Parts) != 0;
}

void ReadSummary(const PositionEntry& entry, bool priced, PositionSummary& read)
{
    // Since priced stays the same for the whole pass, Parts is never filled when prices are
    // hidden.
    read.Readable = CPositionData::ReadPositionSummary(entry.Data, &read.Header, read.Common, read.LineCount,
                                                       priced ? &read.Parts : nullptr) != 0;
}

std::uint8_t PictureOfStatusClass(int statusClass)
{
    switch (statusClass) {
    case PositionStatus::Correct:
        return StatusPicture::Correct;
    case PositionStatus::Error:
        return StatusPicture::Error;
    case PositionStatus::Incomplete:
        return StatusPicture::Incomplete;
    default:
        // Any other status class shows no picture.
        return StatusPicture::None;
    }
}

ColorRef ProjectLightOf(bool anyError, bool anyIncomplete)
{
    // An error outweighs incompleteness: both give red, neither gives green.
    if (anyError)
        return ProjectLightColour::Red;
    return anyIncomplete ? ProjectLightColour::Yellow : ProjectLightColour::Green;
}

// The list shows the price columns whenever a price display mode is set, "Fehler" even without prices.
PositionPriceCells ListedCells(const PositionCommon& common, const PositionPrices& prices, int priceDisplayMode)
{
    PositionPriceCells cells = PriceCellsOf(common, prices, priceDisplayMode);
    // With mode 0 the unit price and total are blanked, but the amount stays.
    if (priceDisplayMode == 0)
        cells.UnitPrice = cells.Total = {};
    return cells;
}

void SetDescription(ListLine& line, DescriptionLine&& description)
{
    line.Texts[ListColumnIndex::Description] = std::move(description.Text);
    line.Texts[ListColumnIndex::Programme] = std::move(description.Detail1);
    line.Texts[ListColumnIndex::Colour] = std::move(description.Detail2);
}

// The index into the widest cells of a column whose texts are never cut; -1 for another column.
int FittedIndex(int column)
{
    // The indexes match m_widest: 0 for amount, 1 for unit price, 2 for total.
    switch (column) {
    case ListColumnIndex::Amount:
        return 0;
    case ListColumnIndex::UnitPrice:
        return 1;
    case ListColumnIndex::Total:
        return 2;
    default:
        return -1;
    }
}

} // namespace

CPositionListRows::CPositionListRows(const CProjectData& project, const CDiscountSettings& discounts,
                                     int priceDisplayMode)
    : m_project(&project), m_discounts(&discounts), m_priceDisplayMode(priceDisplayMode)
{
    const std::size_t count = project.GetCount();
    m_positions.reserve(count);
    m_rowTotals.reserve(count);
    m_rowPositions.reserve(count);
    // One counter numbers the positions in order, so each number depends on every earlier
    // position.
    COutlineCounter counter(project.NumberingScheme);
    const PricingContext pricing{discounts, project.SellingLevel, priceDisplayMode};
    double total = 0.0;
    bool anyError = false;
    bool anyIncomplete = false;
    bool emptyRowPending = false;
    std::size_t unreadable = 0;
    std::string number;
    const bool priced = IsPriceShown(priceDisplayMode);
    PositionSummary read;
    // An exception ends the pass after the message. Positions read so far keep their rows; later
    // ones get none.
    try {
        for (std::size_t i = 0; i < count; ++i) {
            const PositionEntry& entry = project.GetPositions()[i];
            ReadSummary(entry, priced, read);
            unreadable += read.Readable ? 0 : 1;
            const int statusClass = StatusClass(read.Common.Status);
            anyError |= statusClass == PositionStatus::Error;
            anyIncomplete |= statusClass == PositionStatus::Incomplete;

            NumberPosition(counter, read.Common, number);
            // Only differing numbers are stored, pushed in rising index order, so NumberTextOf can
            // binary-search them.
            if (number != entry.NumberText)
                m_numbers.emplace_back(i, number);
            // At this point m_rowTotals holds only the totals of positions before i, which is what
            // a range sum reads; this position's total is appended afterwards.
            const PositionPrices prices = PricePosition(read.Common, read.Parts, pricing, m_rowTotals, nullptr);
            total += prices.AddedToTotal;
            m_rowTotals.push_back(prices.RowTotal);

            const RowKind kind = GetRowKindFlags(read.Header.PlugInTyp, read.Header.PlugInPositionID);
            // A title gets an empty row before it unless it would be the first row, and a title
            // sum gets one after it. A title sum followed by a title yields a single -1, and a
            // title sum at the end adds no trailing row.
            if (emptyRowPending || (kind.EmptyRowBefore && !m_rowPositions.empty()))
                m_rowPositions.push_back(-1);
            emptyRowPending = kind.EmptyRowAfter;
            ListedPosition& listed = m_positions.emplace_back();
            // FirstRow is taken after any empty row has been pushed.
            listed.FirstRow = static_cast<int>(m_rowPositions.size());
            // A readable position with 3 description lines gets 3 rows, each holding i; an
            // unreadable one keeps a single row.
            listed.RowCount = read.Readable ? std::max<int>(static_cast<int>(read.LineCount), 1) : 1;
            listed.Picture = PictureOfStatusClass(statusClass);
            listed.Bold = kind.Bold;
            m_rowPositions.insert(m_rowPositions.end(), static_cast<std::size_t>(listed.RowCount),
                                  static_cast<int>(i));

            const PositionPriceCells cells = ListedCells(read.Common, prices, priceDisplayMode);
            // Cells are offered with the position index; WidestRows turns these indexes into first
            // rows later.
            m_widest[0].Offer(cells.Amount, kind.Bold, static_cast<int>(i));
            m_widest[1].Offer(cells.UnitPrice, kind.Bold, static_cast<int>(i));
            m_widest[2].Offer(cells.Total, kind.Bold, static_cast<int>(i));
        }
    } catch (...) {
        platform::ShowMessage("Error CreatePrintPositionData");
    }
    // The print data reported every unreadable position before the list read them again for their lines.
    for (const char* reader : {PrintDataSourceFile, ListSourceFile})
        for (std::size_t i = 0; i < unreadable; ++i)
            ErrorMessage(reader, __LINE__);

    if (IsPriceShown(priceDisplayMode))
        m_totals.TotalText = FormatPrice(total);
    m_totals.ProjectLight = ProjectLightOf(anyError, anyIncomplete);
    m_totals.Price = PricePictureOf(priceDisplayMode);
    // Bit value 8 of the display mode sets WithVat.
    m_totals.WithVat = (priceDisplayMode & 8) != 0;
}

int CPositionListRows::PositionOfRow(std::size_t row) const
{
    return row < m_rowPositions.size() ? m_rowPositions[row] : -1;
}

const std::string& CPositionListRows::NumberTextOf(std::size_t position) const
{
    // The result is returned by reference, so the empty fallback is static to outlive the call.
    static const std::string none;
    const auto differing = std::lower_bound(m_numbers.begin(), m_numbers.end(), position,
                                            [](const auto& number, std::size_t p) { return number.first < p; });
    if (differing != m_numbers.end() && differing->first == position)
        return differing->second;
    // Without a differing number the stored one is used; an index past the project gives the
    // static empty string.
    const PositionEntry* entry = m_project->GetPosition(position);
    return entry ? entry->NumberText : none;
}

std::vector<ListLine> CPositionListRows::FormatPosition(std::size_t position) const
{
    // An index past the pass gives no rows.
    if (position >= m_positions.size())
        return {};
    const ListedPosition& listed = m_positions[position];
    // The row count comes from the pass, not from the current bytes.
    std::vector<ListLine> lines(static_cast<std::size_t>(listed.RowCount));
    for (ListLine& line : lines) {
        line.Position = static_cast<int>(position);
        line.Bold = listed.Bold;
    }
    const PositionEntry* entry = m_project->GetPosition(position);
    ReadPosition read;
    // A missing entry leaves read default with Readable false, so the cells are priced from
    // default values and no description is written.
    if (entry)
        Read(*entry, read);

    ListLine& first = lines.front();
    first.Picture = listed.Picture;
    first.Texts[ListColumnIndex::Number] = NumberTextOf(position);
    // A range sum reads the row totals of the positions before its own.
    const std::span<const double> before(m_rowTotals.data(), std::min(position, m_rowTotals.size()));
    const PricingContext pricing{*m_discounts, m_project->SellingLevel, m_priceDisplayMode};
    const PositionPriceCells cells =
        ListedCells(read.Common, PricePosition(read.Common, read.Parts, pricing, before, nullptr), m_priceDisplayMode);
    first.Texts[ListColumnIndex::Amount] = FormatPriceCell(cells.Amount);
    first.Texts[ListColumnIndex::UnitPrice] = FormatPriceCell(cells.UnitPrice);
    first.Texts[ListColumnIndex::Total] = FormatPriceCell(cells.Total);
    if (read.Readable) {
        DescriptionLineArray& descriptions = read.Common.Lines;
        // Description lines beyond the pass's row count are dropped, and rows beyond the current
        // line count stay blank.
        for (std::size_t l = 0; l < lines.size() && l < descriptions.size(); ++l)
            SetDescription(lines[l], std::move(descriptions[l]));
    } else if (entry) {
        first.Texts[ListColumnIndex::Description] = UnreadablePositionText;
    }
    return lines;
}

std::vector<int> CPositionListRows::WidestRows(int column) const
{
    const int fitted = FittedIndex(column);
    if (fitted < 0)
        return {};
    // The stored values are position indexes, mapped here to each position's first row.
    std::vector<int> rows = m_widest[static_cast<std::size_t>(fitted)].Positions();
    for (int& row : rows)
        row = m_positions[static_cast<std::size_t>(row)].FirstRow;
    return rows;
}
