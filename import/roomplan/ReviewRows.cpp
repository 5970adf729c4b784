/*
 * Flattens the rooms into the rows of the review list. For each room, BuildReviewRows adds an
 * empty row (except before the first room), a bold heading, and then one call to AddItemRows per
 * item. Each call gets a key holding the room index and the item index. AddItemRows replaces the
 * item part of that key with a kind marker for combinations and lamps.
 */
#include "import/roomplan/ReviewRows.h"

#include <string>

namespace {

void AddItemRows(const RaumplanerItem& item, ReviewRowKey key, const ImportSettings& settings,
                 std::vector<ReviewRow>& rows)
{
    const std::string count = std::to_string(item.Count);
    // A joined combination gets a blue row with its count, then one numbered row per gang, all
    // under the Kombination key. For example, GangTypes {4, 1} gives "1) " plus type 4's name and
    // "2) " plus type 1's name.
    if (item.IsJoinedKombination()) {
        key.Item = ReviewRowKey::Kombination;
        rows.push_back({key, count, "Kombination", ReviewRowStyle::Blue});
        for (std::size_t gang = 0; gang < item.GangTypes.size(); ++gang)
            rows.push_back({key, {}, std::to_string(gang + 1) + ") " + settings.DeviceName(item.GangTypes[gang]),
                            ReviewRowStyle::Blue});
        return;
    }
    if (item.Type == DeviceType::Lamp) {
        key.Item = ReviewRowKey::Lamp;
        rows.push_back({key, count, item.Name, ReviewRowStyle::Plain});
        return;
    }
    // Only single devices turn red, when their count is 0 or below; lamps always stay plain.
    rows.push_back({key, count, item.Name, item.Count <= 0 ? ReviewRowStyle::Red : ReviewRowStyle::Plain});
}

} // namespace

std::vector<ReviewRow> BuildReviewRows(const std::vector<RaumplanerRoom>& rooms, const ImportSettings& settings)
{
    std::vector<ReviewRow> rows;
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        // This empty row has a default key, that is Room -1.
        if (room > 0)
            rows.push_back({{}, {}, {}, ReviewRowStyle::Bold});
        const int roomIndex = static_cast<int>(room);
        rows.push_back({{roomIndex, ReviewRowKey::Heading}, {}, rooms[room].Name, ReviewRowStyle::Bold});
        const std::vector<RaumplanerItem>& items = rooms[room].Items;
        for (std::size_t item = 0; item < items.size(); ++item)
            AddItemRows(items[item], {roomIndex, static_cast<int>(item)}, settings, rows);
    }
    return rows;
}
