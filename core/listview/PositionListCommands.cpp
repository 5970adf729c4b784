/*
 * Carries out the position list's commands by calling position plug-in functions through the
 * function registry on the document's project. Each command marks the selected positions in the
 * project before the call, so the plug-in finds them there. Creating new positions and deleting
 * them renumber the project and refresh every view afterwards. A menu id maps to a plug-in type,
 * number and function, while editing and deleting use the plug-in named in each position's own
 * header.
 */
#include "core/listview/PositionListCommands.h"

#include "core/host/FunctionRegistry.h"
#include "core/host/PlugInManager.h"
#include "core/hostfunctions/HostDocument.h"
#include "core/listview/ListMessages.h"
#include "core/listview/ListRefresh.h"
#include "core/listview/ListSelection.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/project/ProjectData.h"
#include "core/strings/ErrorMessage.h"
#include "core/strings/MainStrings.h"
#include "platform/Messages.h"

#include <string>

namespace {

// Modes of a new-position function.
constexpr int AppendMode = 1;
constexpr int InsertMode = 2;

// Only the header is wanted, so the other outputs are passed as null; true when the blob reads.
bool ReadHeader(const PositionEntry& entry, PositionHeader& header)
{
    return CPositionData::ReadPositionBlob(entry.Data, &header, nullptr, nullptr, nullptr) != 0;
}

} // namespace

std::optional<NewPositionTarget> NewPositionTargetOf(int menuCommand, const CPlugInManager& plugIns)
{
    // Both combination ids go to the combination plug-in, and free positions and text lines share
    // one function number but go to different plug-ins.
    switch (menuCommand) {
    case ListCommand::NewKombination:
        return NewPositionTarget{PlugInType::Combination, plugIns.CombinationPlugInNr, PlugInFunction::NewKombination};
    case ListCommand::NewCatalogPart:
        return NewPositionTarget{PlugInType::Combination, plugIns.CombinationPlugInNr,
                                 PlugInFunction::NewCatalogPosition};
    case ListCommand::NewTitel:
        return NewPositionTarget{PlugInType::Title, plugIns.TitlePlugInNr, PlugInFunction::NewTitel};
    case ListCommand::NewTitelsumme:
        return NewPositionTarget{PlugInType::Title, plugIns.TitlePlugInNr, PlugInFunction::NewTitelsumme};
    case ListCommand::NewFreePosition:
        return NewPositionTarget{PlugInType::FreePosition, plugIns.FreePlugInNr, PlugInFunction::NewPosition};
    case ListCommand::NewTextLine:
        return NewPositionTarget{PlugInType::TextLine, plugIns.TextPlugInNr, PlugInFunction::NewPosition};
    default:
        return std::nullopt;
    }
}

CPositionListCommands::CPositionListCommands(HostDocument& document, const CFunctionRegistry& registry,
                                             const CPlugInManager& plugIns)
    : m_document(document), m_registry(registry), m_plugIns(plugIns)
{
}

bool CPositionListCommands::OnNewPositionCommand(int menuCommand, AddMode mode, const std::vector<int>& selected)
{
    const std::optional<NewPositionTarget> target = NewPositionTargetOf(menuCommand, m_plugIns);
    // An id outside the menu returns false and is left to other handlers; once the id is known,
    // true is returned even when the plug-in failed, after the failure is reported.
    if (!target)
        return false;
    if (!NewPositionByPlugIn(*target, mode, selected))
        ErrorMessage(ListSourceFile, __LINE__);
    return true;
}

bool CPositionListCommands::NewPositionByPlugIn(const NewPositionTarget& target, AddMode mode,
                                                const std::vector<int>& selected)
{
    CProjectData& project = m_document.ProjectData();
    int plugInMode = AppendMode;
    // Append starts from the last index, which is -1 for an empty project. Insert replaces it with
    // the first selected position, so the new position goes before that one.
    int index = static_cast<int>(project.GetCount()) - 1;
    std::string preset;
    bool hasPreset = false;
    if (mode == AddMode::Append) {
        hasPreset = project.ProposeNextNumber(preset);
    } else {
        // Insert without a selection has nowhere to go: the message is shown and true is returned,
        // so no error is reported.
        if (selected.empty()) {
            platform::ShowMessage(LoadMainString(ListMessage::SelectInsertPosition));
            return true;
        }
        plugInMode = InsertMode;
        index = selected.front();
    }
    // The flags are set for append too, before the call, so the plug-in sees the current selection
    // either way.
    MarkSelectedPositions(project, selected);
    // The proposed number goes as an argument only when ProposeNextNumber found one, 0 otherwise;
    // preset lives until the call returns.
    const int result = m_registry.CallExeFunction(target.PlugInTyp, target.PlugInNr, target.FunctionNr, plugInMode,
                                                  index, hasPreset ? ToExeArg(preset.c_str()) : 0, 0);
    // Renumbering and refreshing run whether or not the call succeeded.
    RenumberAndRefresh(m_document, m_registry);
    return result != ExeResult::Error;
}

void CPositionListCommands::EditPositionAt(int position, const std::vector<int>& selected)
{
    CProjectData& project = m_document.ProjectData();
    // An empty row (-1) fails the first test.
    if (position < 0 || static_cast<std::size_t>(position) >= project.GetCount())
        return;
    PositionHeader header;
    if (!ReadHeader(*project.GetPosition(static_cast<std::size_t>(position)), header)) {
        ErrorMessage(ListSourceFile, __LINE__);
        return;
    }
    MarkSelectedPositions(project, selected);
    // The plug-in reads the stored bytes in place and may replace the position while it runs: they are held
    // until it returns.
    const CSharedBytes bytes = project.GetPosition(static_cast<std::size_t>(position))->Data;
    // Only a missing plug-in is reported here; any other answer is not checked.
    if (m_registry.CallExeFunction(header.PlugInTyp, header.PlugInNr, PlugInFunction::EditPosition, position,
                                   ToExeArg(bytes.GetData()), static_cast<ExeArg>(bytes.GetSize()),
                                   0) == ExeResult::Missing)
        ErrorMessage(ListSourceFile, __LINE__);
}

void CPositionListCommands::OnDeletePositions(const std::vector<int>& selected)
{
    if (selected.empty()) {
        platform::ShowMessage(LoadMainString(ListMessage::NothingSelected));
        return;
    }
    if (platform::ShowMessage(LoadMainString(ListMessage::ReallyDelete), platform::MessageButtons::YesNo,
                              platform::MessageIcon::Error) != platform::MessageAnswer::Yes)
        return;
    CProjectData& project = m_document.ProjectData();
    const std::size_t countBefore = project.GetCount();
    // With selected {2,5}, position 5 is removed before 2, so index 2 still names the same
    // position when its turn comes.
    for (const int position : PositionsFromLastToFirst(selected))
        DeletePositionAt(static_cast<std::size_t>(position));
    // The saved file must not lose the deletion, so it marks the project modified like every other change.
    if (project.GetCount() != countBefore)
        m_document.SetModifiedFlag();
    // This runs even when every position was kept.
    RenumberAndRefresh(m_document, m_registry);
}

int CPositionListCommands::DeletePositionAt(std::size_t index)
{
    CProjectData& project = m_document.ProjectData();
    if (index >= project.GetCount())
        return 0;
    PositionHeader header;
    if (!ReadHeader(*project.GetPosition(index), header)) {
        ErrorMessage(ListSourceFile, __LINE__);
        return 0;
    }
    // The index goes as the first argument. MayDelete removes the position, Missing or Error is
    // reported and gives 0, and any other answer keeps the position and gives 1.
    const int answer = m_registry.CallExeFunction(header.PlugInTyp, header.PlugInNr,
                                                  PlugInFunction::CanDeletePosition, static_cast<ExeArg>(index), 0, 0,
                                                  0);
    if (answer == ExeResult::MayDelete)
        return project.RemovePositionAt(index);
    if (answer == ExeResult::Missing || answer == ExeResult::Error) {
        ErrorMessage(ListSourceFile, __LINE__);
        return 0;
    }
    return 1;
}

void CPositionListCommands::OnBulkChange(int functionNr, const std::vector<int>& selected)
{
    // The call passes no positions, so the selection flags set just before are the only way the
    // selection reaches the plug-in.
    MarkSelectedPositions(m_document.ProjectData(), selected);
    if (m_registry.CallExeFunction(PlugInType::Combination, m_plugIns.CombinationPlugInNr, functionNr, 0, 0, 0, 0) ==
        ExeResult::Missing)
        ErrorMessage(ListSourceFile, __LINE__);
}
