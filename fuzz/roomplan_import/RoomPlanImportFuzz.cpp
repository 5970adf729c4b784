// The room-plan import: a room plan and ImportElektroplus.xml (the input's two parts, each 8-bit or UTF-16
// after its byte-order mark) read as the import dialog reads them, the devices of every room joined in the
// review, and both imports run into projects of the main program with the title and free-position plug-ins.
// Every room and every importable item must become exactly one position.

#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzApplication.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFolder.h"
#include "import/roomplan/JoinDevices.h"
#include "import/roomplan/KombinationChoice.h"
#include "import/roomplan/RaumplanerImport.h"
#include "import/roomplan/ReviewRows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The positions an import makes of the rooms: a title each, and one position per lamp, device of a known type
// or joined combination; after the review only those whose count is above 0.
std::size_t ExpectedPositions(const std::vector<RaumplanerRoom>& rooms, bool onlyRemaining)
{
    std::size_t count = rooms.size();
    for (const RaumplanerRoom& room : rooms)
        for (const RaumplanerItem& item : room.Items)
            if ((!onlyRemaining || item.Count > 0) && (item.Type != DeviceType::Unknown || item.IsJoinedKombination()))
                ++count;
    return count;
}

std::size_t ExpectedRows(const std::vector<RaumplanerRoom>& rooms)
{
    std::size_t count = rooms.empty() ? 0 : 2 * rooms.size() - 1;
    for (const RaumplanerRoom& room : rooms)
        for (const RaumplanerItem& item : room.Items)
            count += 1 + item.GangTypes.size();
    return count;
}

// Selects every row of each room in turn (and the first heading) and joins what can be joined, up to five
// gangs of two combinations each.
void JoinEveryRoom(std::vector<RaumplanerRoom>& rooms, const ImportSettings& settings)
{
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        const std::vector<ReviewRow> rows = BuildReviewRows(rooms, settings);
        Require(rows.size() == ExpectedRows(rooms), "one review row per room, item and gang");
        std::vector<int> selected;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].Key.Room == static_cast<int>(room) || row == 0)
                selected.push_back(static_cast<int>(row));
        const std::vector<ReviewRowKey> collected = CollectJoinableDevices(rows, selected, rooms);
        if (collected.empty())
            continue;
        const int gangs = std::min<int>(static_cast<int>(collected.size()), KombinationChoice::MaxGangs);
        std::vector<int> gangDevices;
        for (int gang = 0; gang < gangs; ++gang)
            gangDevices.push_back(gang % static_cast<int>(collected.size()));
        const std::size_t items = rooms[room].Items.size();
        JoinDevices(rooms, collected, 2, gangDevices);
        Require(rooms[room].Items.size() == items + 1, "a joining adds one combination");
    }
}

void Import(FuzzApplication& application, CRaumplanerImport& engine, const std::vector<RaumplanerRoom>& rooms,
            bool onlyRemaining)
{
    CPlavoraExeDoc& document = application.NewDocument();
    engine.ImportRooms(rooms, onlyRemaining);
    Require(document.ProjectData().GetCount() == ExpectedPositions(rooms, onlyRemaining),
            "every room and every importable item becomes one position");
    application.PrintData(document);
    application.CloseDocuments();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication& application = FuzzApplication::Instance();
    AnswerMessagesWith(platform::MessageAnswer::Yes);
    const std::vector<std::string_view> parts = SplitInput(data, size, 2);
    const std::filesystem::path plan = WriteScratchFile("plan.xml", parts[0]);
    const std::filesystem::path settings = WriteScratchFile("ProgData/ImportElektroplus.xml", parts[1]);

    CRaumplanerImport engine(settings, application.HostFunctions());
    std::vector<RaumplanerRoom> rooms;
    if (!CRaumplanerImport::ReadRaumplanerFile(plan, rooms))
        return 0;
    Import(application, engine, rooms, false);
    JoinEveryRoom(rooms, engine.Settings());
    Import(application, engine, rooms, true);
    return 0;
}
