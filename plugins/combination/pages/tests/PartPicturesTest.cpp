/*
 * Loads the pages catalogue written to a temporary folder and checks that part pictures are
 * collected and labelled one per key, in the given order. It also checks that thumbnail sides
 * shrink by a quarter once the scroll bar is taken off.
 */
#include "plugins/combination/pages/PartPictures.h"

#include "core/settings/tests/TempFolder.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "plugins/combination/pages/tests/PagesCatalog.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <gtest/gtest.h>

using namespace combination;

TEST(PartPicturesTest, PicturesOfTheKeysWithTheirNotes)
{
    TempFolder folder;
    testcatalog::WriteFolder(kPagesCatalogDescription, folder.Path());
    platform::ScriptedMessages messages;
    const platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog(strings);
    ASSERT_EQ(katalog.Load(folder.Path()), 1);

    // The repeated W-101 shows that duplicate keys are kept, each with its own entry.
    const auto pictures = CollectPartPictures(katalog, strings, {"W-101", "E-101", "G-1", "XX", "W-101"});
    ASSERT_EQ(pictures.size(), 5u);
    struct Expected {
        const char* key;
        int type;
        bool bytes;
        const char* label;
    };
    const Expected expected[] = {
        {"W-101", PngPicture, true, "W-101\n(Farbe abw.)"}, // a PNG whose colour differs
        {"E-101", JpegPicture, true, "E-101"},
        {"G-1", OtherPicture, false, "G-1"}, // listed without a picture
        {"XX", OtherPicture, false, "XX"},   // not listed at all
        {"W-101", PngPicture, true, "W-101\n(Farbe abw.)"},
    };
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].Key, expected[i].key);
        EXPECT_EQ(pictures[i].Type, expected[i].type) << i;
        EXPECT_EQ(!pictures[i].Bytes.empty(), expected[i].bytes) << i;
        // The label comes as ANSI text and is converted so that it can be compared with the UTF-8
        // literals.
        EXPECT_EQ(platform::Utf8FromAnsi(PartPictureLabel(pictures[i], false)), expected[i].label) << i;
        // The placeholder never carries the note.
        EXPECT_EQ(PartPictureLabel(pictures[i], true), expected[i].key) << i;
    }
    // An empty key list gives no entries.
    EXPECT_TRUE(CollectPartPictures(katalog, strings, {}).empty());
}

TEST(PartPicturesTest, ThumbnailSideLeavesRoomForTheScrollBar)
{
    // 120 less the 20 of the scroll bar is 100, and that less its quarter of 25 gives 75.
    EXPECT_EQ(ThumbnailSide(120, 20), 75);
    EXPECT_EQ(ThumbnailSide(103, 17), 65); // 86 less a quarter, truncated
}
