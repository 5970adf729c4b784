/*
 * Reads each stored position blob, keeps only the combination plug-in's combinations and complete
 * devices, lets a caller's edit change a scratch CKombination, and saves it back in place of that
 * position. Walk picks the positions: either the host's marked list, or indices counted up from 0
 * until the host gives no more bytes. Before each ChangePosition, Walk sets the save context's
 * replace index, and the save inside ChangePosition lands there. Every save passes kNoRefresh, so
 * the host renumbers only when UpdatePositions is called after the walk.
 */
#include "plugins/combination/bulk/BulkChange.h"

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/common/HostPositions.h"
#include "plugins/common/PositionBytes.h"

#include <vector>

namespace combination {

namespace {

// The bulk changes replace many positions and leave the renumbering to their end.
constexpr int kNoRefresh = 1;

bool IsKombinationKind(int kind)
{
    return kind == PositionKind::Kombination || kind == PositionKind::CompleteDevice;
}

} // namespace

bool IsBulkScope(int scope)
{
    return scope == BulkScope::Marked || scope == BulkScope::All;
}

bool CBulkChange::ChangePosition(const std::string& bytes, const KombinationEdit& edit)
{
    PositionHeader header;
    PositionCommon common;
    CByteReader privateData;
    if (!ReadPositionBytes(bytes.data(), static_cast<int>(bytes.size()), header, &common, &privateData))
        return false;
    // A position of another plug-in type or number, or of a kind other than combination or
    // complete device, is not an error: true means there is nothing to do.
    if (header.PlugInTyp != PlugInType::Combination || header.PlugInNr != 1 ||
        !IsKombinationKind(header.PlugInPositionID))
        return true;
    CKombination kombination(m_katalog, m_strings, m_exe);
    if (!kombination.ReadData(privateData))
        return false;
    // An edit that reports no change leaves the position's bytes untouched and still counts as
    // success.
    if (!edit(kombination))
        return true;
    // Amount and the manual-number flag and number are taken from the old common part so they
    // survive the save; only a result of 1 counts as success.
    return m_exe.SaveKombination(kombination, common.Amount, kNoRefresh, nullptr, common.ManualNrFlag,
                                 common.ManualNr) == 1;
}

bool CBulkChange::ChangeAt(int index, const std::string& bytes, const KombinationEdit& edit)
{
    // Must come before ChangePosition, because the save inside it replaces whatever index the
    // context holds.
    m_exe.Context.SetTarget(SaveMode::Replace, index);
    return ChangePosition(bytes, edit);
}

bool CBulkChange::Walk(int scope, const KombinationEdit& edit, const std::function<void()>& onFailure)
{
    if (!IsBulkScope(scope))
        return false;
    const ExeInterface* host = m_exe.Context.Host;
    std::string bytes;
    if (scope == BulkScope::Marked) {
        std::vector<int> marked;
        // When the selection cannot be read, nothing has changed yet and onFailure is not called.
        if (!GetHostSelection(host, marked))
            return false;
        // A marked index whose bytes the host cannot give is skipped without calling onFailure.
        for (const int index : marked)
            if (GetHostPosition(host, index, bytes) && !ChangeAt(index, bytes, edit))
                onFailure();
        return true;
    }
    // Stops at the first index the host cannot give, so with six positions indices 0 to 5 are
    // visited and 6 ends the loop.
    for (int index = 0; GetHostPosition(host, index, bytes); ++index)
        if (!ChangeAt(index, bytes, edit))
            onFailure();
    return true;
}

bool CBulkChange::UpdatePositions() const
{
    return UpdateHostPositions(m_exe.Context.Host);
}

} // namespace combination
