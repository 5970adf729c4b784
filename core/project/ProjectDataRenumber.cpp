#include "core/project/ProjectData.h"

#include "core/host/FunctionRegistry.h"
#include "core/numbering/PositionNumbering.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/strings/ErrorMessage.h"
#include "platform/CodePage.h"

namespace {
constexpr const char* SourceFile = "ProjectDataRenumber.cpp";
}

int CProjectData::Renumber(int force, const CFunctionRegistry& registry)
{
    COutlineCounter counter(NumberingScheme);
    // Once set, every later position that asks for it is rebuilt: the numbering before it has changed.
    bool numberingChanged = PositionsDeleted != 0;
    std::string number;
    PositionHeader header;
    PositionCommon common;

    // The count is read afresh for every position, and entries are looked up by index after every
    // plug-in call, since a plug-in runs host functions while the walk is under way.
    for (std::size_t i = 0; i < Positions.size(); ++i) {
        if (!CPositionData::ReadPositionFields(Positions[i].Data, &header, common)) {
            ErrorMessage(SourceFile, __LINE__);
            return 0;
        }

        PositionEntry& entry = Positions[i];
        entry.CachedManualNrFlag = common.ManualNrFlag;
        entry.CachedManualNr = common.ManualNr;
        if (NumberPosition(counter, common, number)) {
            if (!platform::EqualsNoCase(entry.NumberText, number))
                numberingChanged = true;
            entry.NumberText = number;
        } else {
            entry.NumberText.clear();
        }

        // The number is stored first, so the plug-in sees it through the host functions.
        const bool asksForRebuild = (common.Flags & PositionFlags::RebuildOnRenumber) != 0;
        if ((numberingChanged && asksForRebuild) || force) {
            if (!RebuildPosition(i, header.PlugInTyp, header.PlugInNr, registry)) {
                ErrorMessage(SourceFile, __LINE__);
                return 0;
            }
            if (i >= Positions.size())
                break;
        }

        if (Positions[i].Changed) {
            numberingChanged = true;
            Positions[i].Changed = 0;
        }
    }
    PositionsDeleted = 0;
    return 1;
}

bool CProjectData::RebuildPosition(std::size_t index, int plugInTyp, int plugInNr, const CFunctionRegistry& registry)
{
    // Type 0 keys the host's own functions; a blob naming it has no plug-in to rebuild it.
    if (plugInTyp == HostFunction::PlugInTyp)
        return true;

    // The plug-in reads the stored bytes in place; they stay while it runs, whatever it does meanwhile.
    const CSharedBytes stored = Positions[index].Data;
    ExeArg address = ToExeArg(stored.GetData());
    int size = static_cast<int>(stored.GetSize());
    const int result = registry.CallExeFunction(plugInTyp, plugInNr, PlugInFunction::RefreshPosition,
                                                static_cast<ExeArg>(index), ToExeArg(&address), ToExeArg(&size), 0);
    if (result != ExeResult::Done)
        return true;

    if (size < 0 || (size > 0 && address == 0))
        return false;
    // Bytes that come back as they were are kept without a copy.
    const void* data = ExeArgPointer<const void>(address);
    const auto count = static_cast<std::size_t>(size);
    CSharedBytes rebuilt = stored;
    if (!stored.Equals(data, count) && !rebuilt.CopyFrom(data, count))
        return false;
    return index >= Positions.size() || ReplacePositionAt(index, std::move(rebuilt)) == 1;
}
