/*
 * Checks WriteTemplateFile and TemplateValueLine. It compares exact file bytes against a
 * hand-written expected file and reads written files back through ReadTemplateFile. It also covers
 * sections beyond shortened counts, line folding, edges beyond the int range and a path that
 * cannot be written.
 */
#include "templates/file/TemplateFileWriter.h"

#include "platform/IniFile.h"
#include "platform/tests/TestFiles.h"
#include "templates/file/TemplateFileReader.h"
#include "templates/file/tests/TemplateFileText.h"

#include <gtest/gtest.h>


namespace {

// Sets every field that differs from the defaults, so each key of the format is checked with a
// value of its own.
TemplateFileContent EveryKindOfElement()
{
    TemplateFileContent content;
    LogFont bold;
    bold.lfHeight = 12;
    bold.lfWeight = 700;
    bold.lfUnderline = 1;
    // Set explicitly, because the default character set is 1.
    bold.lfCharSet = 0;
    // Only the italic flag and the face name differ from the defaults, so FONT1 also shows the
    // default values as written.
    LogFont italic;
    italic.lfItalic = 1;
    italic.lfFaceName = "Times New Roman";
    content.Fonts = {bold, italic};
    content.Site1Objects = {{{100, 200, 900, 400}, 0, 1, "Angebot Nr. #PROJECT_NR#", 0}};
    content.Site2Objects = {{{150, 100, 550, 300}, 1, 0, "/daten/logo.png", 1}};
    content.WorkAreaSite1 = {200, 1000, 1900, 2770};
    content.WorkAreaSite2 = {200, 500, 1900, 2770};
    content.Columns = {{0, 0, 200}, {1, 200, 1400}};
    content.Rows = {{1, 1, 20, 30, {{0, 0, 0, 0, "#POS_NR#"}, {1, 1, 1, 1, "#POS_GPRICE#"}}, {{0, 1, 45, 2}}}};
    return content;
}

// The Height and Width values are traced from the edges: SITE1OBJECT0 gets 400 - 200 and 900 -
// 100, and WORKAREASITE1 gets 2770 - 1000 and 1900 - 200. GENERAL's Height and Width are the
// content's defaults.
const std::string EveryKindOfElementFile = Crlf(R"([GENERAL]
ID=Template280404
Version=1
Height=2970
Width=2100
NrOfFonts=2
NrOfSiteObjects1=1
NrOfSiteObjects2=1
NrOfWorkAreaColumns=2
NrOfRows=1

[FONT0]
lfHeightPoints=12
lfWidth=0
lfEscapement=0
lfOrientation=0
lfWeight=700
lfItalic=0
lfUnderline=1
lfStrikeOut=0
lfCharSet=0
lfOutPrecision=0
lfClipPrecision=0
lfQuality=2
lfPitchAndFamily=0
lfFaceName=Arial

[FONT1]
lfHeightPoints=10
lfWidth=0
lfEscapement=0
lfOrientation=0
lfWeight=400
lfItalic=1
lfUnderline=0
lfStrikeOut=0
lfCharSet=1
lfOutPrecision=0
lfClipPrecision=0
lfQuality=2
lfPitchAndFamily=0
lfFaceName=Times New Roman

[WORKAREASITE1]
PosX=200
PosY=1000
Height=1770
Width=1700

[WORKAREASITE2]
PosX=200
PosY=500
Height=2270
Width=1700

[SITE1OBJECT0]
PosX=100
PosY=200
Height=200
Width=800
FontNr=0
TextAdjust=1
IsPicture=0
Value=Angebot Nr. #PROJECT_NR#

[SITE2OBJECT0]
PosX=150
PosY=100
Height=200
Width=400
FontNr=1
TextAdjust=0
IsPicture=1
Value=/daten/logo.png

[COLUMN0]
Typ=0
PosX=0
Width=200

[COLUMN1]
Typ=1
PosX=200
Width=1200

[ROW0]
PlugInTyp=1
PlugInPositionID=1
DistanceBefore=20
DistanceAfter=30
NrOfColumns=2
NrOfLines=1

[ROW0COLUMN0]
FromColumn=0
ToColumn=0
Adjust=0
FontNr=0
Value=#POS_NR#

[ROW0COLUMN1]
FromColumn=1
ToColumn=1
Adjust=1
FontNr=1
Value=#POS_GPRICE#

[ROW0LINE0]
FromColumn=0
ToColumn=1
PosY=45
SizePixel=2
)");

// Accepts any header, so a mismatch never stops a read-back.
bool AcceptAll(const TemplateHeader&) { return true; }

TemplateFileContent ReadBack(const std::filesystem::path& path)
{
    TemplateFileContent content;
    // EXPECT_TRUE rather than ASSERT_TRUE, because an ASSERT cannot be used in a function that
    // returns a value. A failed read still returns the content.
    EXPECT_TRUE(ReadTemplateFile(platform::IniFile(path), content, AcceptAll));
    return content;
}

TEST(TemplateFileWriter, WritesEverySectionAndKeyInTheFilesOrder)
{
    TempFolder folder;
    ASSERT_TRUE(WriteTemplateFile(folder / "a.tp1", EveryKindOfElement()));
    EXPECT_EQ(EveryKindOfElementFile, ReadTestFile(folder / "a.tp1"));
}

// Reads the expected file back and writes it again. Both the content and the new bytes must come
// out the same.
TEST(TemplateFileWriter, ReadingWhatWasWrittenGivesTheSameTemplateAndTheSameBytes)
{
    TempFolder folder;
    WriteTestFile(folder / "a.tp1", EveryKindOfElementFile);
    const TemplateFileContent content = ReadBack(folder / "a.tp1");
    EXPECT_EQ(EveryKindOfElement(), content);
    ASSERT_TRUE(WriteTemplateFile(folder / "b.tp1", content));
    EXPECT_EQ(EveryKindOfElementFile, ReadTestFile(folder / "b.tp1"));
}

TEST(TemplateFileWriter, SectionsBeyondTheNewCountsStayAndAreIgnored)
{
    TempFolder folder;
    TemplateFileContent content;
    content.Fonts.resize(1);
    for (int i = 0; i < 8; ++i)
        content.Site1Objects.push_back({{i, i, i + 10, i + 10}, 0, 0, "Feld " + std::to_string(i), 0});
    ASSERT_TRUE(WriteTemplateFile(folder / "a.tp1", content));
    // The second write names only five fields, but the sections of fields 5 to 7 from the first
    // write remain in the file.
    content.Site1Objects.resize(5);
    ASSERT_TRUE(WriteTemplateFile(folder / "a.tp1", content));

    EXPECT_EQ("Feld 7", platform::IniFile::ReadString(folder / "a.tp1", "SITE1OBJECT7", "Value"));
    EXPECT_EQ(5u, ReadBack(folder / "a.tp1").Site1Objects.size());
}

TEST(TemplateFileWriter, LineBreaksOfATextAreStoredAsThePlaceholderThatPrintsThem)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Covers a lone LF, CRLF, a lone CR, breaks in a row, a break at the end, and text with no
    // break.
    for (const Case& c : {Case{"eins\ntwo", "eins#BR#two"}, Case{"eins\r\nzwei", "eins#BR#zwei"},
                          Case{"eins\rzwei", "eins#BR#zwei"}, Case{"a\n\nb\r\n", "a#BR##BR#b#BR#"},
                          Case{"ohne", "ohne"}})
        EXPECT_EQ(c.stored, TemplateValueLine(c.typed)) << c.typed;

    TempFolder folder;
    TemplateFileContent content;
    content.Fonts.resize(1);
    // The byte 0xDF is a non-ASCII character and must pass through the writer unchanged.
    content.Site1Objects = {{{}, 0, 0, "Firma\nStra\xDF" "e", 0}};
    content.Rows = {{0, 0, 0, 0, {{0, 0, 0, 0, "#POS_NR#\n#POS_DESCRIPTION#"}}, {}}};
    ASSERT_TRUE(WriteTemplateFile(folder / "a.tp1", content));
    const TemplateFileContent read = ReadBack(folder / "a.tp1");
    EXPECT_EQ("Firma#BR#Stra\xDF" "e", read.Site1Objects[0].Value);
    EXPECT_EQ("#POS_NR##BR##POS_DESCRIPTION#", read.Rows[0].Texts[0].Value);
}

TEST(TemplateFileWriter, EdgesBeyondTheIntegerRangeWrapBackToTheSizesRead)
{
    TempFolder folder;
    // PosX plus Width and the column's two values go beyond the int range when turned into edges.
    // The negative PosY and Height go below it.
    WriteTestFile(folder / "a.tp1", Crlf("[GENERAL]\nID=Template280404\nVersion=1\nNrOfWorkAreaColumns=1\n"
                                         "[WORKAREASITE1]\nPosX=2147483000\nWidth=2000\nPosY=-2147483000\n"
                                         "Height=-2000\n[COLUMN0]\nPosX=2147483647\nWidth=2147483647\n"));
    const TemplateFileContent content = ReadBack(folder / "a.tp1");
    ASSERT_TRUE(WriteTemplateFile(folder / "b.tp1", content));
    platform::IniFile written(folder / "b.tp1");
    EXPECT_EQ(2000, written.GetInt("WORKAREASITE1", "Width", 0));
    EXPECT_EQ(-2000, written.GetInt("WORKAREASITE1", "Height", 0));
    EXPECT_EQ(2147483647, written.GetInt("COLUMN0", "Width", 0));
}

// The first path lies in a folder that does not exist, and the second names a directory.
TEST(TemplateFileWriter, AFileThatCannotBeWrittenIsReported)
{
    TempFolder folder;
    EXPECT_FALSE(WriteTemplateFile(folder / "fehlt" / "a.tp1", EveryKindOfElement()));
    std::filesystem::create_directory(folder / "ordner.tp1");
    EXPECT_FALSE(WriteTemplateFile(folder / "ordner.tp1", EveryKindOfElement()));
}

} // namespace
