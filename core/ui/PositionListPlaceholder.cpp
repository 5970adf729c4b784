/*
 * Shows the document's positions as a plain list with multiple selection and reports which rows
 * are selected. The widget registers itself as a view of the document when constructed and
 * unregisters when destroyed. RebuildList refills it from the project's position entries, one row
 * per entry in order, so a selected row number is also the position's index.
 */
#include "core/ui/PositionListPlaceholder.h"

#include "core/document/PlavoraExeDoc.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "platform/QtText.h"

namespace {

std::string FirstDescriptionLine(const PositionEntry& entry)
{
    CMemStream blob;
    blob.LoadFromBlock(entry.Data);
    PositionCommon common;
    // A position whose blob cannot be read, or that has no text lines, shows only its number.
    if (!CPositionData::ReadPositionBlob(blob, nullptr, &common, nullptr, nullptr) || common.Lines.empty())
        return {};
    return common.Lines.front().Text;
}

} // namespace

PositionListPlaceholder::PositionListPlaceholder(CPlavoraExeDoc& document, QWidget* parent)
    : QListWidget(parent), m_document(document)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_document.AddView(this);
    RebuildList();
}

PositionListPlaceholder::~PositionListPlaceholder()
{
    m_document.RemoveView(this);
}

void PositionListPlaceholder::RebuildList()
{
    clear();
    for (const PositionEntry& entry : m_document.ProjectData().GetPositions())
        addItem(platform::FromAnsi(entry.NumberText + "  " + FirstDescriptionLine(entry)));
}

void PositionListPlaceholder::CollectSelectedPositions(std::vector<int>& positions) const
{
    positions.clear();
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            positions.push_back(row);
    }
}
