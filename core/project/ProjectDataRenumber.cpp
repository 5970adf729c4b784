#include "core/project/ProjectData.h"

#include "core/host/FunctionRegistry.h"
#include "core/numbering/PositionNumbering.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/strings/ErrorMessage.h"
#include "platform/CodePage.h"

namespace {
constexpr const char* SourceFile = "ProjectDataRenumber.cpp";

// A walk over the positions as their plug-ins made them in the walk before changes nothing that numbering
// reads, so the second walk settles; the bound only keeps a plug-in that never settles from holding the program.
constexpr int MostWalks = 4;

// Whether the position's new bytes number as the old ones did; bytes that do not read count as changed, so
// that the next walk numbers the positions after them from what could be read of them.
bool NumbersAsBefore(const CSharedBytes& bytes, const PositionCommon& before)
{
    PositionCommon after;
    return CPositionData::ReadPositionFields(bytes, nullptr, after) && NumbersAlike(before, after);
}
} // namespace

int CProjectData::Renumber(int force, const CFunctionRegistry& registry)
{
    // A rebuild can change what numbering reads of its position (a title sum that finds its title now closes a
    // level, a title takes the level its own data holds). The positions after it were numbered from the old
    // bytes, and a title sum rebuilt later wrote such a number into its text; so the walk runs again, with every
    // position as its plug-in made it, until no rebuild changes what numbering reads. A walk that stopped at a
    // position runs again as well: the positions before that one are final all the same.
    WalkOutcome outcome = Walk(force != 0, registry);
    for (int walk = 1; outcome.NumberingChanged && walk < MostWalks; ++walk)
        outcome = Walk(false, registry);
    return outcome.Whole ? 1 : 0;
}

CProjectData::WalkOutcome CProjectData::Walk(bool force, const CFunctionRegistry& registry)
{
    COutlineCounter counter(NumberingScheme);
    // Once set, every later position that asks for it is rebuilt: the numbering before it has changed.
    bool numberingChanged = PositionsDeleted != 0;
    WalkOutcome outcome;
    std::string number;
    PositionHeader header;
    PositionCommon common;

    // The count is read afresh for every position, and entries are looked up by index after every
    // plug-in call, since a plug-in runs host functions while the walk is under way.
    for (std::size_t i = 0; i < Positions.size(); ++i) {
        // A position that does not read (damaged, or from a newer version) keeps its bytes, since its plug-in
        // cannot be told what it holds, and is numbered from what could be read of it, as the list and the print
        // data number it; the walk goes on past it, so that every later position is numbered and rebuilt. No
        // report: every change of the list renumbers, and a message each time would stand in the way of all
        // work on the project.
        const bool readable = CPositionData::ReadPositionFields(Positions[i].Data, &header, common) != 0;
        if (!readable)
            outcome.Whole = false;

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
        if (readable && ((numberingChanged && asksForRebuild) || force)) {
            // The plug-in reads these bytes in place; they stay while it runs, whatever it does meanwhile.
            const CSharedBytes stored = entry.Data;
            if (!RebuildPosition(i, header, stored, registry)) {
                ErrorMessage(SourceFile, __LINE__);
                outcome.Whole = false;
                return outcome;
            }
            if (i >= Positions.size())
                break;
            // A rebuild that brings the bytes the position holds keeps them.
            if (Positions[i].Data.GetData() != stored.GetData() && !NumbersAsBefore(Positions[i].Data, common))
                outcome.NumberingChanged = true;
        }

        if (Positions[i].Changed) {
            numberingChanged = true;
            Positions[i].Changed = 0;
        }
    }
    PositionsDeleted = 0;
    return outcome;
}

bool CProjectData::RebuildPosition(std::size_t index, const PositionHeader& header, const CSharedBytes& stored,
                                   const CFunctionRegistry& registry)
{
    // Type 0 keys the host's own functions; a blob naming it has no plug-in to rebuild it.
    if (header.PlugInTyp == HostFunction::PlugInTyp)
        return true;

    ExeArg address = ToExeArg(stored.GetData());
    int size = static_cast<int>(stored.GetSize());
    const int result = registry.CallExeFunction(header.PlugInTyp, header.PlugInNr, PlugInFunction::RefreshPosition,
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
