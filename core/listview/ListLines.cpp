#include "core/listview/ListLines.h"

#include "core/listview/RowKind.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/printdata/PriceDisplay.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/project/ProjectData.h"
#include "core/stream/MemStream.h"
#include "core/strings/ErrorMessage.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

constexpr const char* SourceFile = "PlavoraExeView";

int PictureOfStatusClass(int statusClass)
{
    switch (statusClass) {
    case PositionStatus::Correct:
        return StatusPicture::Correct;
    case PositionStatus::Error:
        return StatusPicture::Error;
    case PositionStatus::Incomplete:
        return StatusPicture::Incomplete;
    default:
        return StatusPicture::None;
    }
}

DescriptionLineArray DescriptionLinesOf(const PositionEntry& entry)
{
    CMemStream blob;
    blob.LoadFromBlock(entry.Data);
    PositionCommon common;
    if (!CPositionData::ReadPositionBlob(blob, nullptr, &common, nullptr, nullptr)) {
        ErrorMessage(SourceFile, __LINE__);
        return {};
    }
    return std::move(common.Lines);
}

void SetDescription(ListLine& line, DescriptionLine&& description)
{
    line.Texts[ListColumnIndex::Description] = std::move(description.Text);
    line.Texts[ListColumnIndex::Programme] = std::move(description.Detail1);
    line.Texts[ListColumnIndex::Colour] = std::move(description.Detail2);
}

// The description lines of every position, and how many rows the list needs at most for them.
std::vector<DescriptionLineArray> DescriptionsOf(const CProjectData& project, std::size_t& rowsNeeded)
{
    std::vector<DescriptionLineArray> descriptions;
    descriptions.reserve(project.GetCount());
    rowsNeeded = 0;
    for (const PositionEntry& entry : project.GetPositions()) {
        descriptions.push_back(DescriptionLinesOf(entry));
        // One row even without a description, and at most one empty row before it.
        rowsNeeded += std::max<std::size_t>(descriptions.back().size(), 1) + 1;
    }
    return descriptions;
}

ColorRef ProjectLightOf(bool anyError, bool anyIncomplete)
{
    if (anyError)
        return ProjectLightColour::Red;
    return anyIncomplete ? ProjectLightColour::Yellow : ProjectLightColour::Green;
}

} // namespace

PricePicture PricePictureOf(int priceDisplayMode)
{
    if (priceDisplayMode & 1)
        return PricePicture::List;
    if (priceDisplayMode & 2)
        return PricePicture::Purchase;
    if (priceDisplayMode & 4)
        return PricePicture::Selling;
    return PricePicture::None;
}

ListContent BuildListContent(const CProjectData& project, const CDiscountSettings& discounts, int priceDisplayMode)
{
    std::vector<PrintRow> rows;
    double total = 0;
    CPrintDataBuilder(project, discounts).CreatePrintPositionData(rows, priceDisplayMode, total, nullptr, nullptr);

    std::size_t rowsNeeded = 0;
    std::vector<DescriptionLineArray> descriptions = DescriptionsOf(project, rowsNeeded);
    ListContent content;
    content.Lines.reserve(rowsNeeded);
    bool anyError = false;
    bool anyIncomplete = false;
    bool emptyRowPending = false;
    for (std::size_t i = 0; i < rows.size() && i < project.GetCount(); ++i) {
        const PrintRow& row = rows[i];
        const RowKind kind = GetRowKindFlags(row.PlugInTyp, row.PlugInPositionID);
        if (emptyRowPending || (kind.EmptyRowBefore && !content.Lines.empty()))
            content.Lines.emplace_back();
        emptyRowPending = kind.EmptyRowAfter;
        anyError |= row.StatusClass == PositionStatus::Error;
        anyIncomplete |= row.StatusClass == PositionStatus::Incomplete;

        ListLine first;
        first.Position = static_cast<int>(i);
        first.Picture = PictureOfStatusClass(row.StatusClass);
        first.Bold = kind.Bold;
        first.Texts[ListColumnIndex::Amount] = row.AmountText;
        first.Texts[ListColumnIndex::Number] = row.NumberText;
        if (priceDisplayMode != 0) {
            first.Texts[ListColumnIndex::UnitPrice] = row.UnitPriceText;
            first.Texts[ListColumnIndex::Total] = row.TotalText;
        }
        DescriptionLineArray& lines = descriptions[i];
        if (!lines.empty())
            SetDescription(first, std::move(lines.front()));
        content.Lines.push_back(std::move(first));
        for (std::size_t l = 1; l < lines.size(); ++l) {
            ListLine& further = content.Lines.emplace_back();
            further.Position = static_cast<int>(i);
            further.Bold = kind.Bold;
            SetDescription(further, std::move(lines[l]));
        }
    }
    if (IsPriceShown(priceDisplayMode))
        content.TotalText = platform::FormatFixed(total, 2);
    content.ProjectLight = ProjectLightOf(anyError, anyIncomplete);
    content.Price = PricePictureOf(priceDisplayMode);
    content.WithVat = (priceDisplayMode & 8) != 0;
    return content;
}
