// The position clipboard's payload pasted into a project (appended, then inserted before the first
// position), with renumbering by the plug-ins and the list rows; then the positions copied and cut again:
// what was copied must read back whole, and a cut position pastes back as it was cut.

#include "core/listview/ClipboardCommands.h"
#include "core/listview/ClipboardPositions.h"
#include "core/listview/tests/MemoryClipboard.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/SharedBytes.h"
#include "fuzz/support/FuzzApplication.h"
#include "fuzz/support/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<int> AllPositions(const CPlavoraExeDoc& document)
{
    std::vector<int> positions(document.ProjectData().GetCount());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

std::string StoredBytes(const CPlavoraExeDoc& document, std::size_t index)
{
    const CSharedBytes& data = document.ProjectData().GetPosition(index)->Data;
    return {reinterpret_cast<const char*>(data.GetData()), data.GetSize()};
}

// Renumbering after a paste rebuilds such a position through its plug-in.
bool AsksForRebuild(const std::string& bytes)
{
    PositionHeader header;
    PositionCommon common;
    return CPositionData::ReadPositionFields(CByteReader(bytes.data(), bytes.size()), &header, common) != 0 &&
           (common.Flags & PositionFlags::RebuildOnRenumber) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication& application = FuzzApplication::Instance();
    CPlavoraExeDoc& document = application.NewDocument();
    listtest::MemoryClipboard clipboard;
    clipboard.Content.emplace(reinterpret_cast<const char*>(data), size);
    CPositionClipboardCommands commands(document, application.Registry(), clipboard);

    commands.OnEditPaste({});
    commands.OnEditPaste({0});
    application.PrintData(document);
    const std::vector<int> all = AllPositions(document);
    if (!all.empty()) {
        commands.OnEditCopy(all);
        CSharedBytes copied;
        std::vector<CSharedBytes> positions;
        Require(copied.CopyFrom(clipboard.Content->data(), clipboard.Content->size()) &&
                    ReadClipboardPositions(copied, positions) && positions.size() == all.size(),
                "copied positions read back whole");
        const std::string cut = StoredBytes(document, all.back());
        commands.OnEditCut({all.back()});
        commands.OnEditPaste(document.ProjectData().GetCount() > 0 ? std::vector<int>{0} : std::vector<int>{});
        Require(document.ProjectData().GetCount() == all.size(), "a cut position pastes back");
        Require(StoredBytes(document, 0) == cut || AsksForRebuild(cut), "a cut position pastes back as it went");
    }
    application.CloseDocuments();
    return 0;
}
