#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace combination {

class CFileHersteller;

// Which devices the device dialog's tree lists.
namespace DeviceTreeKind {
inline constexpr int None = 0;
inline constexpr int CentralPlates = 1;   // inserts, ids below 50000
inline constexpr int CompleteDevices = 2; // ids 50000 to 99999
} // namespace DeviceTreeKind

// The plug-in's seven tree icons, by their place in its image list.
namespace TreeImage {
inline constexpr int YellowFolder = 0;
inline constexpr int YellowFolderOpen = 1;
inline constexpr int Available = 2; // green square
inline constexpr int GreenFolder = 3;
inline constexpr int Unavailable = 4; // red square
inline constexpr int GreyFolder = 5;
inline constexpr int GreyFolderOpen = 6;
inline constexpr int Count = 7;
} // namespace TreeImage

// One item of the device tree, in the order of insertion: a parent always comes before its children.
struct DeviceTreeItem {
    int Parent = -1; // index of the item it hangs under; -1 the root
    std::string Label;
    int Image = 0;
    int SelectedImage = 0;
    std::int32_t DeviceOffset = 0; // 0 for a folder
    std::int32_t DeviceId = 0;
};

// The catalogue's device tree for one programme: the devices of the kind that the programme has for the
// orientation (green), or that only other selectable programmes have (red), each under the folders above it.
// Folders without such a device are left out; folders that hold a green device are yellow, the others grey.
// available maps the programme's device record offsets to their variant lists.
std::vector<DeviceTreeItem> BuildDeviceTree(const CFileHersteller& catalog,
                                            const std::map<std::int32_t, std::int32_t>& available, int treeKind);

} // namespace combination
