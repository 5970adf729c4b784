#pragma once

#include <string>
#include <vector>

// The kinds of device of a room plan, by the item names of the file.
namespace DeviceType {
inline constexpr int Unknown = 0;
inline constexpr int Switch = 1;      // "Schalter"
inline constexpr int PowerOutlet = 2; // "Steckdosen"
inline constexpr int Antenna = 3;     // "Antennensteckdosen"
inline constexpr int Telephone = 4;   // "Telefonsteckdosen"
inline constexpr int Lamp = 5;        // "Leuchten"
inline constexpr int LastDevice = Telephone; // types 1 to 4 become combinations
} // namespace DeviceType

// One kind of device of a room with its number, or a combination joined in the review.
struct RaumplanerItem {
    std::string Name; // the item name of the file; empty for a joined combination
    int Count = 0;
    int Type = DeviceType::Unknown; // a joined combination has no type of its own
    std::vector<int> GangTypes;     // one device type per gang of a joined combination; empty otherwise

    bool IsJoinedKombination() const { return !GangTypes.empty(); }
};

struct RaumplanerRoom {
    int Id = 0;
    std::string Name;
    std::vector<RaumplanerItem> Items;
};
