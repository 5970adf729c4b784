/*
 * Tests the arithmetic that fits a picture into a client area, and that CDibPicture keeps its
 * decoded bits when a later header is refused. The second test first decodes a real programme
 * picture from the test catalogue, then feeds it bytes that are no picture.
 */
#include "plugins/combination/pages/DibPicture.h"

#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/pages/tests/PagesCatalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace combination;

TEST(DibPictureTest, PictureIsFittedWithItsAspectRatioAndCentred)
{
    struct Case {
        int w, h, clientW, clientH;
        PictureTarget target;
    };
    // Each case gives the picture size, the client size and the expected target. The picture
    // scales to the tighter side and is centred on the other. For example, 300x100 in 100x100
    // gives height 33 at y = (100 - 33) / 2 = 33 after truncation.
    const Case cases[] = {
        {300, 100, 100, 100, {0, 33, 100, 33}},
        {100, 300, 100, 100, {33, 0, 33, 100}},
        {200, 100, 100, 50, {0, 0, 100, 50}}, // equal ratios
        {300, 100, 0, 100, {0, 0, 0, 100}},   // empty client: stretched
        {0, 100, 80, 60, {0, 0, 80, 60}},     // no picture size: stretched
        {150, 100, 95, 61, {2, 0, 91, 61}},   // width 61 x 150 / 100 = 91.5, truncated; (95 - 91) / 2 = 2
    };
    for (const Case& c : cases) {
        const PictureTarget t = FitPicture(c.w, c.h, c.clientW, c.clientH);
        EXPECT_EQ((std::vector<int>{t.X, t.Y, t.Width, t.Height}),
                  (std::vector<int>{c.target.X, c.target.Y, c.target.Width, c.target.Height}))
            << c.w << "x" << c.h << " in " << c.clientW << "x" << c.clientH;
    }
}

TEST(DibPictureTest, UnreadableHeaderKeepsThePreviousPicture)
{
    platform::ScriptedMessages messages;
    const platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog(strings);
    ASSERT_EQ(catalog.OpenBytes(PagesCatalogBytes()), 1);
    const std::string_view jpeg = catalog.GetPicture(catalog.GetProgramme(11)->PictureOffset);
    ASSERT_FALSE(jpeg.empty());

    CDibPicture picture;
    // A new picture holds nothing until a decode succeeds.
    EXPECT_FALSE(picture.HasPicture());
    ASSERT_EQ(picture.SetPicture(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size()),
              CDibPicture::Result::Decoded);
    ASSERT_TRUE(picture.HasPicture());
    EXPECT_GT(picture.Width(), 0);
    // The bits hold exactly Height rows of RowSize bytes, and each row is padded to a multiple of
    // four bytes.
    EXPECT_EQ(picture.Bits().size(), picture.RowSize() * static_cast<std::size_t>(picture.Height()));
    EXPECT_EQ(picture.RowSize() % 4, 0u);
    const auto bits = picture.Bits();

    const std::string garbage = "no picture at all";
    EXPECT_EQ(picture.SetPicture(reinterpret_cast<const unsigned char*>(garbage.data()), garbage.size()),
              CDibPicture::Result::HeaderRefused);
    // A null pointer with size 0 is refused the same way as garbage bytes.
    EXPECT_EQ(picture.SetPicture(nullptr, 0), CDibPicture::Result::HeaderRefused);
    // The bits still equal the copy taken after the good decode, so both refusals left the picture
    // untouched.
    EXPECT_EQ(picture.Bits(), bits);
}
