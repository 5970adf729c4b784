// The position clipboard's payload pasted into a project (appended, then inserted before the first
// position), with renumbering by the plug-ins and the list rows; then the positions copied and cut again,
// and what was copied must read back whole.

#include "core/listview/ClipboardCommands.h"
#include "core/listview/ClipboardPositions.h"
#include "core/listview/PositionClipboard.h"
#include "core/stream/MemStream.h"
#include "fuzz/support/FuzzApplication.h"
#include "fuzz/support/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

class MemoryClipboard : public PositionClipboard {
public:
    bool Put(const std::string& payload) override
    {
        Payload = payload;
        return true;
    }
    std::optional<std::string> Get() const override { return Payload; }
    bool HasPositions() const override { return Payload.has_value(); }

    std::optional<std::string> Payload;
};

std::vector<int> AllPositions(const CPlavoraExeDoc& document)
{
    std::vector<int> positions(document.ProjectData().GetCount());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication& application = FuzzApplication::Instance();
    CPlavoraExeDoc& document = application.NewDocument();
    MemoryClipboard clipboard;
    clipboard.Payload.emplace(reinterpret_cast<const char*>(data), size);
    CPositionClipboardCommands commands(document, application.Registry(), clipboard);

    commands.OnEditPaste({});
    commands.OnEditPaste({0});
    application.PrintData(document);
    const std::vector<int> all = AllPositions(document);
    if (!all.empty()) {
        commands.OnEditCopy(all);
        CMemStream copied;
        copied.LoadFromBytes(clipboard.Payload->data(), clipboard.Payload->size());
        std::vector<CDataBlock> blocks;
        Require(ReadClipboardPositions(copied, blocks) && blocks.size() == all.size(),
                "copied positions read back whole");
        commands.OnEditCut({all.back()});
        commands.OnEditPaste({0});
    }
    application.CloseDocuments();
    return 0;
}
