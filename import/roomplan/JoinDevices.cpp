/*
 * Joins single devices chosen in the review list into one combination item. CollectJoinableDevices
 * goes through the selected rows and keeps only known single devices of one room, with at most one
 * message per kind passed over. JoinDevices then takes those keys and the dialog's gang choices.
 * It lowers each device's count by the quantity times the gangs it fills, and inserts the new
 * combination before the first collected device. The keys must come from the same rooms vector
 * that JoinDevices then changes.
 */
#include "import/roomplan/JoinDevices.h"

#include "platform/Messages.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

const RaumplanerItem& ItemOf(const std::vector<RaumplanerRoom>& rooms, const ReviewRowKey& key)
{
    // at() throws for a key whose room or item index is out of range.
    return rooms.at(static_cast<std::size_t>(key.Room)).Items.at(static_cast<std::size_t>(key.Item));
}

int ClampToInt(std::int64_t value)
{
    // The difference is computed in 64 bits and then clamped. For example, 5 - 2147483647 * 2
    // falls below the int minimum and becomes INT_MIN.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

std::vector<ReviewRowKey> CollectJoinableDevices(const std::vector<ReviewRow>& rows,
                                                 const std::vector<int>& selectedRows,
                                                 const std::vector<RaumplanerRoom>& rooms)
{
    std::vector<ReviewRowKey> collected;
    bool passedOver = false;
    bool unknownType = false;
    for (const int row : selectedRows) {
        // Selected indexes outside the rows are ignored silently.
        if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
            continue;
        const ReviewRowKey& key = rows[static_cast<std::size_t>(row)].Key;
        if (!key.IsSingleDevice()) {
            passedOver = true;
            continue;
        }
        // Such a device has no catalogue device to fill a gang with.
        if (ItemOf(rooms, key).Type == DeviceType::Unknown) {
            unknownType = true;
            continue;
        }
        // Rooms are compared with the first collected device. On a mismatch the passed-over
        // messages below are not shown.
        if (!collected.empty() && collected.front().Room != key.Room) {
            platform::ShowMessage("Es k\xF6nnen nur Ger\xE4te aus dem gleichen Raum zusammengefasst werden!");
            return {};
        }
        collected.push_back(key);
    }
    // Each message is shown at most once, however many rows it concerns.
    if (passedOver)
        platform::ShowMessage("Leuchten und bereits erstellte Kombinationen k\xF6nnen nicht zusammengefasst werden!");
    if (unknownType)
        platform::ShowMessage("Ger\xE4te unbekannten Typs k\xF6nnen nicht zusammengefasst werden!");
    return collected;
}

void JoinDevices(std::vector<RaumplanerRoom>& rooms, const std::vector<ReviewRowKey>& collected, int quantity,
                 const std::vector<int>& gangChoices)
{
    if (collected.empty())
        return;
    RaumplanerItem kombination;
    kombination.Count = quantity;
    // uses[i] counts how many gangs collected device i fills.
    std::vector<std::int64_t> uses(collected.size(), 0);
    for (const int choice : gangChoices) {
        // at() throws for a choice outside the collected devices.
        const ReviewRowKey& device = collected.at(static_cast<std::size_t>(choice));
        kombination.GangTypes.push_back(ItemOf(rooms, device).Type);
        ++uses[static_cast<std::size_t>(choice)];
    }
    RaumplanerRoom& room = rooms.at(static_cast<std::size_t>(collected.front().Room));
    for (std::size_t i = 0; i < collected.size(); ++i) {
        RaumplanerItem& device = room.Items.at(static_cast<std::size_t>(collected[i].Item));
        // For example, quantity 2 and a device that fills two gangs lower its count by 4. The
        // count may fall below zero.
        device.Count = ClampToInt(device.Count - std::int64_t{quantity} * uses[i]);
    }
    // The counts are lowered first because this insert shifts the items at and after the first
    // collected index, which would make the stored item indexes stale.
    room.Items.insert(room.Items.begin() + collected.front().Item, std::move(kombination));
}
