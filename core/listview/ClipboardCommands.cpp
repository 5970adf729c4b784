#include "core/listview/ClipboardCommands.h"

#include "core/hostfunctions/HostDocument.h"
#include "core/listview/ClipboardPositions.h"
#include "core/listview/ListMessages.h"
#include "core/listview/ListRefresh.h"
#include "core/listview/ListSelection.h"
#include "core/listview/PositionClipboard.h"
#include "core/project/ProjectData.h"
#include "core/stream/MemStream.h"
#include "core/strings/ErrorMessage.h"
#include "core/strings/MainStrings.h"
#include "platform/Messages.h"

#include <optional>
#include <string>
#include <utility>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

constexpr int AppendAtEnd = -1;

// Where the pasted positions go: before a position index, at the end, or nowhere (cancelled).
std::optional<int> AskPastePlace(const std::vector<int>& selected)
{
    if (selected.empty()) {
        if (platform::ShowMessage(LoadMainString(ListMessage::PasteAtEnd), MessageButtons::YesNo,
                                  MessageIcon::Question) == MessageAnswer::Yes)
            return AppendAtEnd;
        return std::nullopt;
    }
    switch (platform::ShowMessage(LoadMainString(ListMessage::PasteBeforeSelection), MessageButtons::YesNoCancel,
                                  MessageIcon::Question)) {
    case MessageAnswer::Yes:
        return selected.front();
    case MessageAnswer::No:
        return AppendAtEnd;
    default:
        return std::nullopt;
    }
}

// A pasted position that depends on its neighbours (a title sum over its range) was made in another place
// and must be rebuilt even where its own number does not change; the walk then starts with its change mark
// set, as after a removal.
void RebuildEveryDependentPosition(CProjectData& project)
{
    project.PositionsDeleted = 1;
}

} // namespace

CPositionClipboardCommands::CPositionClipboardCommands(HostDocument& document, const CFunctionRegistry& registry,
                                                       PositionClipboard& clipboard)
    : m_document(document), m_registry(registry), m_clipboard(clipboard)
{
}

bool CPositionClipboardCommands::CopyPositionsToClipboard(const std::vector<int>& positions)
{
    const CProjectData& project = m_document.ProjectData();
    std::vector<CByteReader> stored;
    stored.reserve(positions.size());
    for (const int index : positions) {
        if (const PositionEntry* entry = project.GetPosition(static_cast<std::size_t>(index)))
            stored.push_back(entry->Data);
    }
    CMemStream payload;
    WriteClipboardPositions(payload, stored);
    if (!m_clipboard.Put(std::string(reinterpret_cast<const char*>(payload.GetBuffer()), payload.GetLength()))) {
        ErrorMessage(ListSourceFile, __LINE__);
        return false;
    }
    return true;
}

void CPositionClipboardCommands::OnEditCopy(const std::vector<int>& selected)
{
    if (selected.empty()) {
        platform::ShowMessage(LoadMainString(ListMessage::NothingSelected));
        return;
    }
    CopyPositionsToClipboard(selected);
}

void CPositionClipboardCommands::OnEditCut(const std::vector<int>& selected)
{
    if (selected.empty()) {
        platform::ShowMessage(LoadMainString(ListMessage::NothingSelected));
        return;
    }
    if (CopyPositionsToClipboard(selected)) {
        CProjectData& project = m_document.ProjectData();
        for (const int position : PositionsFromLastToFirst(selected))
            project.RemovePositionAt(static_cast<std::size_t>(position));
        // Title sums over the removed positions and the saved file must follow the cut.
        m_document.SetModifiedFlag();
        project.Renumber(0, m_registry);
    }
    m_document.RefreshAllViews();
}

void CPositionClipboardCommands::OnEditPaste(const std::vector<int>& selected)
{
    const std::optional<int> place = AskPastePlace(selected);
    if (!place)
        return;
    std::optional<std::string> bytes = m_clipboard.Get();
    if (!bytes) {
        ErrorMessage(ListSourceFile, __LINE__);
        return;
    }
    // The pasted positions are parts of the payload, taken over from the clipboard without a copy; it stays as
    // long as any of them uses it.
    CSharedBytes payload;
    std::vector<CSharedBytes> positions;
    if (!payload.TakeOver(std::move(*bytes)) || !ReadClipboardPositions(payload, positions)) {
        ErrorMessage(ListSourceFile, __LINE__);
        return;
    }
    CProjectData& project = m_document.ProjectData();
    int insertAt = *place;
    for (CSharedBytes& position : positions) {
        if (insertAt == AppendAtEnd)
            project.AppendPosition(std::move(position));
        else if (project.InsertPositionAt(static_cast<std::size_t>(insertAt), std::move(position)))
            ++insertAt;
    }
    m_document.SetModifiedFlag();
    RebuildEveryDependentPosition(project);
    RenumberAndRefresh(m_document, m_registry);
}

bool CPositionClipboardCommands::CanPaste() const
{
    return m_clipboard.HasPositions();
}
