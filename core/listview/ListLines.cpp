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

void SetDescription(ListLine& line, const DescriptionLine& description)
{
    line.Texts[ListColumnIndex::Description] = description.Text;
    line.Texts[ListColumnIndex::Programme] = description.Detail1;
    line.Texts[ListColumnIndex::Colour] = description.Detail2;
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

    ListContent content;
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
        const DescriptionLineArray lines = DescriptionLinesOf(*project.GetPosition(i));
        if (!lines.empty())
            SetDescription(first, lines.front());
        content.Lines.push_back(std::move(first));
        for (std::size_t l = 1; l < lines.size(); ++l) {
            ListLine& further = content.Lines.emplace_back();
            further.Position = static_cast<int>(i);
            further.Bold = kind.Bold;
            SetDescription(further, lines[l]);
        }
    }
    if (IsPriceShown(priceDisplayMode))
        content.TotalText = platform::FormatFixed(total, 2);
    content.ProjectLight = ProjectLightOf(anyError, anyIncomplete);
    content.Price = PricePictureOf(priceDisplayMode);
    content.WithVat = (priceDisplayMode & 8) != 0;
    return content;
}
