/*
 * Checks the device tree built from a programme's device pairs against the fixed test catalogue.
 * Each item is flattened to a "parent>label:image" line, so a whole tree compares in one
 * expectation. While flattening, Tree also checks every item's selected image. For each device it
 * also checks that the item's device id matches the record read at its offset.
 */
#include "plugins/combination/pages/DeviceTree.h"

#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/pages/tests/PagesCatalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "platform/CodePage.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

class DeviceTreeTest : public ::testing::Test {
protected:
    // The ASSERT in SetUp ends the test when the catalogue does not open with result 1, so Tree
    // never runs on an unopened catalogue.
    void SetUp() override { ASSERT_EQ(catalog.OpenBytes(PagesCatalogBytes()), 1); }

    // Each item as "parent>label:image", images as letters: y yellow folder, g grey folder, G green device,
    // R red device.
    std::vector<std::string> Tree(std::int32_t programme, std::int32_t orientation, int kind)
    {
        const auto pairs = catalog.GetDevicePairs(*catalog.GetProgramme(programme), orientation);
        std::vector<std::string> lines;
        for (const DeviceTreeItem& item : BuildDeviceTree(catalog, pairs, kind)) {
            // "?" marks any image outside the four expected ones, so an unexpected image shows up
            // in the failing line.
            const char image = item.Image == TreeImage::YellowFolder ? 'y'
                               : item.Image == TreeImage::GreyFolder ? 'g'
                               : item.Image == TreeImage::Available  ? 'G'
                               : item.Image == TreeImage::Unavailable ? 'R'
                                                                      : '?';
            lines.push_back(std::to_string(item.Parent) + ">" + platform::Utf8FromAnsi(item.Label) + ":" + image);
            // Folders carry device offset 0. A folder's selected image is the next image value,
            // while a device keeps the same image.
            const bool folder = item.DeviceOffset == 0;
            EXPECT_EQ(item.SelectedImage, folder ? item.Image + 1 : item.Image) << lines.back();
            if (!folder) {
                DeviceRecord device;
                EXPECT_TRUE(catalog.ReadDevice(item.DeviceOffset, device));
                EXPECT_EQ(item.DeviceId, device.Id);
            }
        }
        return lines;
    }

    platform::ScriptedMessages messages;
    platform::StringTable strings = MakePlavoraStrings();
    // It takes the string table, which is declared above it and so is already constructed, since
    // members are built in declaration order.
    CFileHersteller catalog{strings};
};

} // namespace

TEST_F(DeviceTreeTest, DevicesOfTheProgrammeAreGreenOthersOfSelectableProgrammesRed)
{
    using Lines = std::vector<std::string>;
    // A parent is the index of its folder in the list, -1 at the top. Here "Schutzkontakt" hangs
    // under item 3, "Steckdosen", and both sockets hang under item 4.
    EXPECT_EQ(Tree(11, Vertical, DeviceTreeKind::CentralPlates),
              (Lines{"-1>Schalter und Taster:y", "0>Schalter:G", "0>Taster (Auswahl):G", "-1>Steckdosen:y",
                     "3>Schutzkontakt:y", "4>Steckdose:G", "4>Doppelsteckdose:G"}));
    // The double socket has no horizontal variant here, but Lemra offers it.
    EXPECT_EQ(Tree(11, Horizontal, DeviceTreeKind::CentralPlates),
              (Lines{"-1>Schalter und Taster:y", "0>Schalter:G", "0>Taster (Auswahl):G", "-1>Steckdosen:y",
                     "3>Schutzkontakt:y", "4>Steckdose:G", "4>Doppelsteckdose:R"}));
    // A folder that holds no green device stays grey, up to the top.
    EXPECT_EQ(Tree(21, Vertical, DeviceTreeKind::CentralPlates),
              (Lines{"-1>Schalter und Taster:y", "0>Schalter:G", "0>Taster (Auswahl):R", "-1>Steckdosen:g",
                     "3>Schutzkontakt:g", "4>Steckdose:R", "4>Doppelsteckdose:R"}));
    // The complete-device trees: programme 11 offers the motion detector and programme 41 the
    // surface-mounted switch, and the other device turns red in each.
    EXPECT_EQ(Tree(11, Vertical, DeviceTreeKind::CompleteDevices),
              (Lines{"-1>Komplettgeräte:y", "0>Bewegungsmelder:G", "0>Aufputz-Schalter:R"}));
    EXPECT_EQ(Tree(41, Vertical, DeviceTreeKind::CompleteDevices),
              (Lines{"-1>Komplettgeräte:y", "0>Bewegungsmelder:R", "0>Aufputz-Schalter:G"}));
    // Kind None yields no items at all.
    EXPECT_TRUE(Tree(11, Vertical, DeviceTreeKind::None).empty());
}

// Programme 31 adds "Antenne" under the first folder, which pushes the later parent indices up by
// one, to 4 and 5 instead of 3 and 4.
TEST_F(DeviceTreeTest, DeviceOfAHiddenProgrammeOnlyShowsInThatProgramme)
{
    using Lines = std::vector<std::string>;
    // Lemra's tree above leaves the antenna socket out; the hidden programme itself lists it.
    EXPECT_EQ(Tree(31, Vertical, DeviceTreeKind::CentralPlates),
              (Lines{"-1>Schalter und Taster:y", "0>Schalter:G", "0>Taster (Auswahl):R", "0>Antenne:G", "-1>Steckdosen:g",
                     "4>Schutzkontakt:g", "5>Steckdose:R", "5>Doppelsteckdose:R"}));
}
