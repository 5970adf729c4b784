/*
 * Builds the rows of the device dialog's tree from the catalogue's device tree, read in order. It
 * keeps the last folder seen at each level. A device of the requested kind that the programme has,
 * or that a selectable programme offers, is placed under its chain of folders. Folders are
 * inserted only when the first such device needs them, so a parent's index is always lower than
 * its children's and empty folders never appear. After the walk, folders above an available device
 * are switched to the yellow icons.
 */
#include "plugins/combination/pages/DeviceTree.h"

#include "plugins/combination/catalog/FileHersteller.h"

#include <optional>

namespace combination {

namespace {

bool FitsKind(std::int32_t deviceId, int treeKind)
{
    // Example: id 49999 is a central plate and 50000 a complete device. None or any other kind
    // lists nothing.
    switch (treeKind) {
    case DeviceTreeKind::CentralPlates:
        return deviceId < 50000;
    case DeviceTreeKind::CompleteDevices:
        return deviceId >= 50000 && deviceId <= 99999;
    default:
        return false;
    }
}

// A folder of the catalogue's tree that is the last one read at its level, and its item once inserted.
struct PendingFolder {
    std::string Label;
    int Item = -1;
};

} // namespace

std::vector<DeviceTreeItem> BuildDeviceTree(const CFileHersteller& catalog,
                                            const std::map<std::int32_t, std::int32_t>& available, int treeKind)
{
    std::vector<DeviceTreeItem> items;
    // folders[k] holds the last folder read at level k + 1, or nothing when a shallower folder has
    // closed that level.
    std::vector<std::optional<PendingFolder>> folders; // by level - 1
    std::vector<bool> holdsAvailable;
    for (const TreeNode& node : catalog.GetDeviceTree()) {
        if (node.Level < 1)
            continue;
        const std::size_t level = static_cast<std::size_t>(node.Level);
        if (node.Value == 0) {
            // A new folder ends the folders below its level.
            folders.resize(level);
            folders[level - 1] = PendingFolder{node.Label, -1};
            continue;
        }
        DeviceRecord device;
        if (!catalog.ReadDevice(node.Value, device) || !FitsKind(device.Id, treeKind))
            continue;
        const bool isAvailable = available.count(node.Value) != 0;
        if (!isAvailable && !catalog.IsInSelectableProgramme(node.Value))
            continue;
        // A device at level 3 needs folders at levels 1 and 2. A level-1 device hangs directly
        // under the root.
        if (folders.size() < level - 1)
            continue; // a folder above the device is missing
        bool complete = true;
        for (std::size_t k = 0; k + 1 < level; ++k)
            complete = complete && folders[k].has_value();
        if (!complete)
            continue;
        int parent = -1;
        for (std::size_t k = 0; k + 1 < level; ++k) {
            PendingFolder& folder = *folders[k];
            if (folder.Item < 0) {
                folder.Item = static_cast<int>(items.size());
                items.push_back({parent, folder.Label, TreeImage::GreyFolder, TreeImage::GreyFolderOpen, 0, 0});
                holdsAvailable.push_back(false);
            }
            parent = folder.Item;
        }
        const int image = isAvailable ? TreeImage::Available : TreeImage::Unavailable;
        items.push_back({parent, node.Label, image, image, node.Value, device.Id});
        holdsAvailable.push_back(false);
        // The walk goes up from the device's folder and stops at the first folder already marked,
        // because its ancestors were marked with it.
        if (isAvailable)
            for (int folder = parent; folder >= 0 && !holdsAvailable[static_cast<std::size_t>(folder)];
                 folder = items[static_cast<std::size_t>(folder)].Parent)
                holdsAvailable[static_cast<std::size_t>(folder)] = true;
    }
    // DeviceOffset 0 marks a folder, so device rows keep their green or red icon.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (holdsAvailable[i] && items[i].DeviceOffset == 0) {
            items[i].Image = TreeImage::YellowFolder;
            items[i].SelectedImage = TreeImage::YellowFolderOpen;
        }
    return items;
}

} // namespace combination
