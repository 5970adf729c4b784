/*
 * Builds a small catalogue folder with products.dat, a picture index and a picture archive. It
 * then checks how CKatalog joins index entries with archive files, how it copes with missing or
 * cut files, and how article descriptions gain their extra texts. Each test loads the folder
 * through Load, and some change or remove files between loads of one CKatalog.
 */
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "core/settings/tests/TempFolder.h"
#include "demo/catalog/CatalogFolder.h"
#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

const char* const Description = R"(
Text | 2 | Orvex
Text | 5 |
Artikel | OX 1 | Wippe | 4,10 | 10 | mit Symbol
Artikel | OX 2 | Rahmen | 3 | 12
)";

class KatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("products.dat", testcatalog::ProductsDat(Description));
        // The index covers one case per key: a commented line, the codes 0 to 4, a jpeg ending, a
        // name the archive lacks, an empty name and an upper-case name.
        folder.Write("articlepictures.csv", "# Artikel;Bild;Abweichung\r\n"
                                            "#OX 1;wippe.jpg;1\r\n"
                                            "OX 1;wippe.JPG;2\r\n"
                                            "OX 2;rahmen.png;3\r\n"
                                            "OX 3;rahmen.jpeg;4\r\n"
                                            "OX 4;wippe.jpg;0\r\n"
                                            "OX 5;fehlt.jpg;1\r\n"
                                            "OX 6;;1\r\n"
                                            "OX 7;GROSS.jpg;1\r\n");
        // The archive holds wippe.JPG and wippe.jpg with different bytes, and the 5000-byte
        // picture under a lower-case name.
        folder.Write("articlepictures.zip", democatalog::PictureArchive({
                                                {"", "wippe.JPG", 1, "JPEG-Bytes"},
                                                {"", "rahmen.png", 1, "PNG-Bytes"},
                                                {"", "rahmen.jpeg", 1, "JPEG2"},
                                                {"", "wippe.jpg", 1, "klein"},
                                                {"", "gross.jpg", 1, std::string(5000, 'x')},
                                            }));
    }

    TempFolder folder;
    platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog{strings};
};

} // namespace

TEST_F(KatalogTest, PicturesByKeyWithTypeAndDeviation)
{
    ASSERT_EQ(katalog.Load(folder.Path()), 1);
    struct Case {
        std::string key;
        std::string fileName;
        int type;
        int code;
        std::string bytes;
    };
    // OX 8 has no line, and ox 1 differs from OX 1 only in case; both find nothing, as index keys
    // are compared exactly.
    const std::vector<Case> cases = {
        {"OX 1", "wippe.JPG", JpegPicture, 2, "JPEG-Bytes"},
        {"OX 2", "rahmen.png", PngPicture, 3, "PNG-Bytes"},
        {"OX 3", "rahmen.jpeg", OtherPicture, 4, "JPEG2"},
        {"OX 4", "", OtherPicture, 0, ""},              // code 0: no picture although the file is there
        {"OX 5", "fehlt.jpg", JpegPicture, 1, ""},      // not in the archive
        {"OX 6", "", OtherPicture, 1, ""},              // no file name
        {"OX 7", "GROSS.jpg", JpegPicture, 1, std::string(5000, 'x')}, // found ignoring case
        {"OX 8", "", OtherPicture, 0, ""},
        {"ox 1", "", OtherPicture, 0, ""},
    };
    for (const Case& c : cases) {
        const ArticlePicture picture = katalog.GetPicture(c.key);
        EXPECT_EQ(picture.FileName, c.fileName) << c.key;
        EXPECT_EQ(picture.Type, c.type) << c.key;
        EXPECT_EQ(picture.DeviationCode, c.code) << c.key;
        EXPECT_EQ(picture.Bytes, c.bytes) << c.key;
    }
    // The size limit is inclusive: 5000 bytes need a maxSize of at least 5000.
    EXPECT_EQ(katalog.GetPicture("OX 7", 4999).Bytes, "");
    EXPECT_EQ(katalog.GetPicture("OX 7", 5000).Bytes.size(), 5000u);
    EXPECT_EQ(katalog.GetPlaceholderPath(), folder.Path() / "picture_none.png");
}

TEST_F(KatalogTest, MissingOrDamagedPictureFilesGiveNoPicturesAndNoMessage)
{
    platform::ScriptedMessages messages;
    std::filesystem::remove(folder / "articlepictures.csv");
    // Without the index no key has an entry, although the archive is still there.
    ASSERT_EQ(katalog.Load(folder.Path()), 1);
    EXPECT_EQ(katalog.GetPicture("OX 1").Bytes, "");

    folder.Write("articlepictures.csv", "OX 1;wippe.JPG;1\n");
    const std::string archive = folder.Read("articlepictures.zip");
    // Cutting the last ten bytes leaves an archive that cannot be read, so it gives no picture.
    folder.Write("articlepictures.zip", archive.substr(0, archive.size() - 10));
    ASSERT_EQ(katalog.Load(folder.Path()), 1);
    EXPECT_EQ(katalog.GetPicture("OX 1").Bytes, "");

    std::filesystem::remove(folder / "articlepictures.zip");
    // Without the archive the index still names the file, but no bytes come with it.
    ASSERT_EQ(katalog.Load(folder.Path()), 1);
    EXPECT_EQ(katalog.GetPicture("OX 1").FileName, "wippe.JPG");
    EXPECT_EQ(katalog.GetPicture("OX 1").Bytes, "");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(KatalogTest, LoadAnswersWithTheCatalogueFile)
{
    ASSERT_EQ(katalog.Load(folder.Path()), 1);
    EXPECT_EQ(katalog.GetFile().GetArticleCount(), 2);
    std::filesystem::remove(folder / "products.dat");
    // Load passes on Open's failure as 0.
    EXPECT_EQ(katalog.Load(folder.Path()), 0);
    EXPECT_EQ(katalog.GetFile().GetOpenResult(), CBinFile::CannotOpen);
    EXPECT_EQ(katalog.GetPicture("OX 1").Bytes, "JPEG-Bytes"); // the pictures were read first
}

TEST_F(KatalogTest, ArticleDescriptionAppendsTheExtraText)
{
    ASSERT_EQ(katalog.Load(folder.Path()), 1);
    ArticleRecord first, second;
    ASSERT_TRUE(katalog.GetFile().ReadArticle(0, first));
    ASSERT_TRUE(katalog.GetFile().ReadArticle(1, second));
    // The first article's extra text record holds "mit Symbol"; the second article has none.
    EXPECT_EQ(katalog.GetArticleDescription(first.Text, first.ExtraTextOffset), "Wippe (mit Symbol)");
    EXPECT_EQ(katalog.GetArticleDescription(second.Text, second.ExtraTextOffset), "Rahmen");
    // Any text record gives the extra text, an empty one nothing (the text table holds ids 2 and 5 first).
    const std::int32_t texts = katalog.GetFile().GetTable(0).Offset;
    EXPECT_EQ(katalog.GetArticleDescription("Wippe", texts), "Wippe (Orvex)");
    EXPECT_EQ(katalog.GetArticleDescription("Wippe", texts + 8), "Wippe");
}

TEST(DeviationNote, StringsOfTheDeviationCodes)
{
    // Code 1 and the codes outside 2 to 4 have no note; the other ids are checked as plain
    // numbers.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 0}, {2, 4061}, {3, 4062}, {4, 4063}, {5, 0}, {-1, 0}};
    for (const auto& [code, id] : cases)
        EXPECT_EQ(DeviationNote(code), id) << code;
    // The id of code 3 resolves through the string table.
    EXPECT_EQ(MakePlavoraStrings().Get(DeviationNote(3)), "(Prod. abw.)");
}
