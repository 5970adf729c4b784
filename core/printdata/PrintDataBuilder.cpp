/*
 * Builds the row arrays that the list, prints and exports read from a project's stored positions,
 * either one row per position or one row per single part. Both modes read each position blob and
 * number it with one outline counter shared across the whole pass. Both also add to a running
 * total that reaches the caller's total only after the loop completes. Position mode sends every
 * position through AddPrintPrintPositionData, which needs rowTotals to hold one entry per earlier
 * position for range sums. Single-part mode gathers parts in a pending list, and FlushUnits turns
 * that list into rows before each title or title sum and once at the end.
 */
#include "core/printdata/PrintDataBuilder.h"

#include "core/numbering/PositionNumbering.h"
#include "core/position/PositionCodes.h"
#include "core/prices/PriceCalculation.h"
#include "core/printdata/AddSameUnits.h"
#include "core/printdata/PositionPrices.h"
#include "core/printdata/PositionTexts.h"
#include "core/printdata/PriceDisplay.h"
#include "core/project/ProjectData.h"
#include "core/strings/ErrorMessage.h"
#include "core/strings/FormatText.h"
#include "core/strings/MainStrings.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <cstdint>

namespace {

constexpr const char* SourceFile = PrintDataSourceFile;
// The main string id of the message shown when a position in error status stops the single-part
// list.
constexpr int ProjectHasErrorsId = 4035;

bool ReadPosition(const PositionEntry& entry, PositionHeader& header, PositionCommon& common, UnitDataArray& parts)
{
    // A nonzero return from the blob reader counts as read.
    return CPositionData::ReadPositionBlob(entry.Data, &header, &common, nullptr, &parts) != 0;
}

int ExportTypeOf(const PositionHeader& header)
{
    // Combinations and free positions export as positions. The title plug-in exports as a title
    // only for the title kind, so its other kinds, such as title sums, export as Other.
    switch (header.PlugInTyp) {
    case PlugInType::Combination:
    case PlugInType::FreePosition:
        return ExportRow::Position;
    case PlugInType::Title:
        return header.PlugInPositionID == PositionKind::Titel ? ExportRow::Title : ExportRow::Other;
    case PlugInType::TextLine:
        return ExportRow::TextLine;
    default:
        return ExportRow::Other;
    }
}

bool StructuresTheParts(const PositionCommon& common)
{
    // Titles and title sums are the rows that break a single-part list into sections.
    return (common.Flags & (PositionFlags::Title | PositionFlags::TitleSum)) != 0;
}

std::string PartExportText(const UnitData& part)
{
    // A part's export text stacks three lines: producer with article number, then description,
    // then EAN.
    return part.Producer + " " + part.ArticleNr + "\n" + part.Description + "\nEAN " + part.EAN;
}

ExportRow MakeExportRow(int type, double quantity, double unitPrice, double total, const std::string& unitText,
                        std::string text, const ExportNumbers& numbers)
{
    ExportRow row;
    row.Type = type;
    row.Quantity = quantity;
    row.UnitPrice = unitPrice;
    row.Total = total;
    row.UnitText = unitText;
    row.Text = std::move(text);
    row.LevelNumbers = numbers.LevelNumbers;
    row.PositionNumber = numbers.PositionNumber;
    return row;
}

} // namespace

CPrintDataBuilder::CPrintDataBuilder(const CProjectData& project, const CDiscountSettings& discounts)
    : m_project(project), m_discounts(discounts)
{
}

int CPrintDataBuilder::CreatePrintPositionData(std::vector<PrintRow>& rows, int priceFlags, double& total,
                                               std::vector<ExportRow>* exportRows,
                                               std::vector<PriceGroupSum>* sums) const
{
    // Emptied and zeroed first, so the caller's total is 0 whenever an exception stops the build.
    rows.clear();
    total = 0.0;
    try {
        rows.reserve(m_project.GetCount());
        // One counter serves the whole pass, so each position's number follows from the ones
        // before it.
        COutlineCounter counter(m_project.NumberingScheme);
        double runningTotal = 0.0;
        int statusBits = 0;
        // AddPrintPrintPositionData grows this by one entry per position. Its index therefore
        // matches the position's index, and range sums see only earlier positions.
        std::vector<double> rowTotals;
        rowTotals.reserve(m_project.GetCount());
        int result = 1;
        for (const PositionEntry& entry : m_project.GetPositions()) {
            PositionHeader header;
            PositionCommon common;
            UnitDataArray parts;
            // Reported, and still numbered and priced from what could be read of it, as renumbering and the
            // list number it: printing and the exports go on with every other position.
            if (!ReadPosition(entry, header, common, parts))
                ErrorMessage(SourceFile, __LINE__);
            // A failure in one row turns the result to 0, but the loop goes on with the remaining
            // positions.
            if (!AddPrintPrintPositionData(rows, header, common, parts, counter, priceFlags, runningTotal, statusBits,
                                           rowTotals, exportRows, sums))
                result = 0;
        }
        total = runningTotal;
        return result;
    } catch (...) {
        platform::ShowMessage("Error CreatePrintPositionData");
        return 0;
    }
}

int CPrintDataBuilder::AddPrintPrintPositionData(std::vector<PrintRow>& rows, const PositionHeader& header,
                                                 const PositionCommon& common, const UnitDataArray& parts,
                                                 COutlineCounter& counter, int priceFlags, double& runningTotal,
                                                 int& statusBits, std::vector<double>& rowTotals,
                                                 std::vector<ExportRow>* exportRows,
                                                 std::vector<PriceGroupSum>* sums) const
{
    try {
        PrintRow row;
        // The worst status bit of this position, ored into the pass's statusBits.
        row.StatusClass = StatusClass(common.Status);
        statusBits |= row.StatusClass;
        row.PlugInTyp = header.PlugInTyp;
        row.PlugInNr = header.PlugInNr;
        row.PlugInPositionID = header.PlugInPositionID;

        const int exportType = ExportTypeOf(header);
        std::vector<std::uint32_t> levelNumbers;
        // Advances the shared counter and fills levelNumbers, which SplitExportNumbers then
        // divides by row kind.
        NumberPosition(counter, common, row.NumberText, &levelNumbers);
        const ExportNumbers numbers = SplitExportNumbers(levelNumbers, exportType == ExportRow::Title);

        const PricingContext pricing{m_discounts, m_project.SellingLevel, priceFlags};
        // Pricing reads rowTotals before this position's own entry is pushed. A range ending at or
        // after this position therefore sees only the entries before it.
        const PositionPrices prices = PricePosition(common, parts, pricing, rowTotals, sums);
        runningTotal += prices.AddedToTotal;
        rowTotals.push_back(prices.RowTotal);
        // The cells decide on empty, Fehler or bracketed texts; the export row below still takes
        // the plain numbers from prices.
        const PositionPriceCells cells = PriceCellsOf(common, prices, priceFlags);

        // A title's UnitType is its outline level, not a unit.
        if (!(common.Flags & PositionFlags::Title) || (common.Flags & PositionFlags::UnitAsText))
            row.UnitText = UnitTextOf(common.Flags, common.UnitType, common.UnitText);
        row.DescriptionText = DescriptionText(common.Lines);
        row.AmountText = FormatPriceCell(cells.Amount);
        row.UnitPriceText = FormatPriceCell(cells.UnitPrice);
        row.TotalText = FormatPriceCell(cells.Total);

        // Export rows are built only when asked for. They use the numeric prices and the same unit
        // and description texts as the print row.
        if (exportRows) {
            exportRows->push_back(MakeExportRow(exportType, prices.Quantity, prices.UnitPrice, prices.Total,
                                                row.UnitText, row.DescriptionText, numbers));
        }
        rows.push_back(std::move(row));
        return 1;
    } catch (...) {
        // An exception is shown and gives 0, and this position's row is not appended.
        platform::ShowMessage("Error AddPrintPrintPositionData()");
        return 0;
    }
}

int CPrintDataBuilder::CreatePrintDataUnits(std::vector<PrintRow>& rows, int priceFlags, double& total, bool merge,
                                            bool withoutTitles, std::vector<ExportRow>* exportRows,
                                            std::vector<PriceGroupSum>* sums, bool compareSources) const
{
    rows.clear();
    total = 0.0;
    try {
        // Parts and title rows share one counter, so the numbering runs on across sections.
        COutlineCounter counter(m_project.NumberingScheme);
        double runningTotal = 0.0;
        int statusBits = 0;
        // One entry per position: its parts total, or for titles and title sums their own row total, so that
        // range sums of title sums add the parts totals of the positions in their range.
        std::vector<double> rowTotals;
        // Parts wait here until the next title or title sum, or until the end of the project.
        UnitDataArray pending;
        for (const PositionEntry& entry : m_project.GetPositions()) {
            PositionHeader header;
            PositionCommon common;
            UnitDataArray parts;
            // Unlike position mode, an unreadable position ends the build with 0, and total stays
            // 0.
            if (!ReadPosition(entry, header, common, parts)) {
                ErrorMessage(SourceFile, __LINE__);
                return 0;
            }
            if (common.Status & PositionStatus::Error) {
                platform::ShowMessage(LoadMainString(ProjectHasErrorsId));
                return 0;
            }

            // A position with amount and price scales its parts by its own amount: a part of 2 in
            // a position of 3 becomes 6.
            if (common.Flags & PositionFlags::AmountAndPrice) {
                for (UnitData& part : parts)
                    part.Amount *= common.Amount;
            }
            double partsTotal = 0.0;
            // Adds one price-group sum per part here. The title rows built below pass no sums, so
            // their parts are not counted twice.
            CalcUnitsTotal(m_discounts, m_project.SellingLevel, parts, priceFlags, partsTotal, sums, 1.0);
            for (UnitData& part : parts)
                part.SourcePosNr = entry.NumberText;
            pending.insert(pending.end(), parts.begin(), parts.end());

            // Positions that are neither titles nor title sums give no row of their own. They only
            // push their parts total for later range sums, and withoutTitles treats titles the
            // same way.
            if (withoutTitles || !StructuresTheParts(common)) {
                rowTotals.push_back(partsTotal);
                continue;
            }
            // The pending parts are written before the title row, so a title or title sum follows
            // the parts above it and merging never crosses it.
            if (!FlushUnits(rows, pending, counter, priceFlags, runningTotal, merge, compareSources, exportRows) ||
                !AddPrintPrintPositionData(rows, header, common, parts, counter, priceFlags, runningTotal, statusBits,
                                           rowTotals, exportRows, nullptr))
                return 0;
        }
        // Parts after the last title or title sum are written here.
        if (!FlushUnits(rows, pending, counter, priceFlags, runningTotal, merge, compareSources, exportRows))
            return 0;
        total = runningTotal;
        return 1;
    } catch (...) {
        platform::ShowMessage("Error CreatePrintDataUnits()");
        return 0;
    }
}

int CPrintDataBuilder::FlushUnits(std::vector<PrintRow>& rows, UnitDataArray& pending, COutlineCounter& counter,
                                  int priceFlags, double& runningTotal, bool merge, bool compareSources,
                                  std::vector<ExportRow>* exportRows) const
{
    // Merges in place within pending; parts whose amounts add up to zero drop out.
    if (merge)
        AddSameUnits(pending, compareSources);
    const int result = AddPrintDataUnits(rows, pending, counter, priceFlags, runningTotal, exportRows);
    // Pending is cleared even when writing failed, but the callers then return 0.
    pending.clear();
    return result;
}

int CPrintDataBuilder::AddPrintDataUnits(std::vector<PrintRow>& rows, const UnitDataArray& parts,
                                         COutlineCounter& counter, int priceFlags, double& runningTotal,
                                         std::vector<ExportRow>* exportRows) const
{
    try {
        // The mode only decides price texts and exported prices; runningTotal adds part totals in
        // every mode.
        const bool priceShown = IsPriceShown(priceFlags);
        for (const UnitData& part : parts) {
            PrintRow row;
            row.PlugInPositionID = SinglePartRowPositionID;
            std::vector<std::uint32_t> levelNumbers;
            // Each part takes the next number from the shared counter, and its levels are split
            // like those of any non-title row.
            counter.NextNumber(row.NumberText, nullptr, &levelNumbers);
            const ExportNumbers numbers = SplitExportNumbers(levelNumbers, false);

            row.AmountText = platform::FormatFixed(part.Amount, part.AmountDecimals);
            double price = 0.0;
            // The part's unit price under the discounts, selling level and price flags.
            CalcUnitPrice(m_discounts, m_project.SellingLevel, part, priceFlags, price);
            // A part's total is not rounded: the printed total is the sum of exact part totals.
            const double partTotal = price * part.Amount;
            runningTotal += partTotal;
            if (priceShown) {
                row.UnitPriceText = FormatPrice(price);
                row.TotalText = FormatPrice(partTotal);
            }
            row.UnitText = UnitTextOf(part.Flags, part.UnitType, part.UnitText);
            row.DescriptionText = part.Description;
            row.Producer = part.Producer;
            row.ArticleNr = part.ArticleNr;
            row.EAN = part.EAN;
            row.DiscountGroup = part.DiscountGroup;
            row.SourcePosNr = part.SourcePosNr;

            // Export rows always carry the part amount, but carry prices of 0 when no price is
            // shown.
            if (exportRows) {
                exportRows->push_back(MakeExportRow(ExportRow::Position, part.Amount, priceShown ? price : 0.0,
                                                    priceShown ? partTotal : 0.0, row.UnitText,
                                                    PartExportText(part), numbers));
            }
            rows.push_back(std::move(row));
        }
        return 1;
    } catch (...) {
        // An exception is shown and gives 0; the rows already appended stay.
        platform::ShowMessage("Error AddPrintDataUnits()");
        return 0;
    }
}
