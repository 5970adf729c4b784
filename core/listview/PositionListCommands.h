#pragma once

#include "core/listview/ListCommandIds.h"

#include <cstddef>
#include <optional>
#include <vector>

class CFunctionRegistry;
class CPlugInManager;
class HostDocument;

// The plug-in function that makes a new position of one kind.
struct NewPositionTarget {
    int PlugInTyp = 0;
    int PlugInNr = 0; // 0 while the plug-in is not loaded
    int FunctionNr = 0;
};

// The target of a command of the new-position menu; none for another id.
std::optional<NewPositionTarget> NewPositionTargetOf(int menuCommand, const CPlugInManager& plugIns);

// The commands of the position list that go through the position plug-ins: new positions, editing, deleting
// and the combination plug-in's bulk changes. Each takes the positions of the list's selected rows (each
// once, in row order). Plug-ins that are not loaded answer -1: a new position then simply does not appear,
// the other commands report an internal error.
class CPositionListCommands {
public:
    CPositionListCommands(HostDocument& document, const CFunctionRegistry& registry, const CPlugInManager& plugIns);

    // A command of the new-position menu; an internal error when the plug-in failed. False for another id.
    bool OnNewPositionCommand(int menuCommand, AddMode mode, const std::vector<int>& selected);
    // Appends after the last position (proposing the next typed-in number when the last position has one) or
    // inserts before the first selected position (message 4036 without a selection). False only when the
    // plug-in reported an error.
    bool NewPositionByPlugIn(const NewPositionTarget& target, AddMode mode, const std::vector<int>& selected);
    // Has the position's plug-in edit it; nothing for an empty row (-1) or an index past the end.
    void EditPositionAt(int position, const std::vector<int>& selected);
    // Asks (4037) and removes each selected position whose plug-in consents; message 4038 without a selection.
    void OnDeletePositions(const std::vector<int>& selected);
    // Asks the position's plug-in for consent and removes it: 1 removed or kept by the plug-in's choice,
    // 0 for a bad index or a failure (reported).
    int DeletePositionAt(std::size_t index);
    // Function 22, 23 or 24 of the combination plug-in on the selected positions.
    void OnBulkChange(int functionNr, const std::vector<int>& selected);

private:
    HostDocument& m_document;
    const CFunctionRegistry& m_registry;
    const CPlugInManager& m_plugIns;
};
