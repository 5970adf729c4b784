/*
 * Checks how ReadTemplateFile turns a file's text into content. It covers key and section
 * spelling, defaults for what is missing, the header check and its refusal, and the shared budget
 * for elements made only of defaults. Each test writes bytes to a temporary file and reads them
 * back through Read, which also records whether the header callback ran. The budget tests work
 * from MaxTemplateDefaultElements and never rely on its value.
 */
#include "templates/file/TemplateFileReader.h"

#include "platform/IniFile.h"
#include "platform/tests/TestFiles.h"
#include "templates/file/TemplateRowKeys.h"
#include "templates/file/tests/TemplateFileText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Reads the bytes as a template file and records the header check, answering as told.
struct ReadResult {
    // Whether the reader reported success.
    bool read = false;
    // Holds the header the reader passed to the callback; it stays empty when the callback never
    // ran.
    std::optional<TemplateHeader> asked;
    TemplateFileContent content;
};

// start seeds the content before reading, so a test can see which parts a refused read clears and
// which it keeps.
ReadResult Read(const std::string& bytes, bool accept = true, TemplateFileContent start = {})
{
    TempFolder folder;
    WriteTestFile(folder / "t.tp1", bytes);
    ReadResult result;
    result.content = std::move(start);
    // The reader fills result.content in place through the reference, and the lambda records the
    // header it was asked about.
    result.read = ReadTemplateFile(platform::IniFile(folder / "t.tp1"), result.content,
                                   [&](const TemplateHeader& header) {
                                       result.asked = header;
                                       return accept;
                                   });
    return result;
}

// A header whose ID and version both match, so no question is asked.
const std::string Header = "[GENERAL]\r\nID=Template280404\r\nVersion=1\r\n";

// Sections in another order, keys in other spellings and with blanks, as a hand-edited file may hold them.
TEST(TemplateFileReader, ReadsEveryKeyOfTheFormatTable)
{
    // FONT1 comes before FONT0 and ROW0COLUMN1 before GENERAL, yet each element lands at the index
    // in its name. The quoted Value of ROW0COLUMN0 keeps its inner trailing blanks.
    const ReadResult result = Read(Crlf(R"(; written by hand
[row0column1]
value = #POS_GPRICE#
fromcolumn=2
tocolumn=3
adjust=1
fontnr=1
[General]
id=template280404
version=1
Height=2100
Width=1480
NrOfFonts=2
NrOfSiteObjects1=1
NrOfSiteObjects2=1
NrOfWorkAreaColumns=2
NrOfRows=1
[FONT1]
lfFaceName=Courier New
lfHeightPoints=8
lfWidth=5
lfEscapement=900
lfOrientation=450
lfWeight=700
lfItalic=1
lfUnderline=1
lfStrikeOut=1
lfCharSet=238
lfOutPrecision=3
lfClipPrecision=2
lfQuality=1
lfPitchAndFamily=49
[FONT0]
lfHeightPoints=12
[WorkAreaSite1]
PosX=200
PosY=1000
Width=1080
Height=1000
[WORKAREASITE2]
PosX=100
PosY=300
Width=1280
Height=1700
[SITE1OBJECT0]
PosX=100
PosY=50
Width=600
Height=100
FontNr=1
TextAdjust=1
IsPicture=0
Value=#COMPANY_NAME1#, #DATE#
[SITE2OBJECT0]
PosX=1000
PosY=20
Width=300
Height=150
IsPicture=1
Value=/bilder/logo.png
[COLUMN0]
Typ=0
PosX=0
Width=250
[COLUMN1]
Typ=1
PosX=250
Width=830
[ROW0]
PlugInTyp=2
PlugInPositionID=1
DistanceBefore=40
DistanceAfter=10
NrOfColumns=2
NrOfLines=1
[ROW0COLUMN0]
Value="#POS_NR#  "
[ROW0LINE0]
FromColumn=0
ToColumn=1
PosY=55
SizePixel=3
)"));
    ASSERT_TRUE(result.read);
    EXPECT_FALSE(result.asked) << "an ID that differs only in case asks nothing";

    TemplateFileContent expected;
    expected.Width = 1480;
    expected.Height = 2100;
    LogFont big;
    big.lfHeight = 12;
    const LogFont courier{8, 5, 900, 450, 700, 1, 1, 1, 238, 3, 2, 1, 49, "Courier New"};
    expected.Fonts = {big, courier};
    // Edges come from position plus extent: PosX 200 plus Width 1080 gives 1280, and PosY 1000
    // plus Height 1000 gives 2000.
    expected.WorkAreaSite1 = {200, 1000, 1280, 2000};
    expected.WorkAreaSite2 = {100, 300, 1380, 2000};
    // The field's rect is {100, 50, 100 + 600, 50 + 100}.
    expected.Site1Objects = {{{100, 50, 700, 150}, 1, 1, "#COMPANY_NAME1#, #DATE#", 0}};
    expected.Site2Objects = {{{1000, 20, 1300, 170}, 0, 0, "/bilder/logo.png", 1}};
    expected.Columns = {{0, 0, 250}, {1, 250, 1080}};
    // Text 0 has only a Value in its section, so its columns, adjust and font are 0. Text 1 takes
    // the lowercase keys of the hand-written section.
    expected.Rows = {{2, 1, 40, 10, {{0, 0, 0, 0, "#POS_NR#  "}, {2, 3, 1, 1, "#POS_GPRICE#"}}, {{0, 1, 55, 3}}}};
    EXPECT_EQ(expected, result.content);
}

TEST(TemplateFileReader, MissingKeysAndSectionsTakeTheirDefaults)
{
    // The counts name a font, a field and a row text and line that have no sections. Each is made
    // of defaults.
    const ReadResult result = Read(Header + "NrOfFonts=1\r\nNrOfSiteObjects1=1\r\nNrOfRows=1\r\n"
                                            "[ROW0]\r\nNrOfColumns=1\r\nNrOfLines=1\r\n");
    ASSERT_TRUE(result.read);
    const TemplateFileContent& content = result.content;
    EXPECT_EQ(2100, content.Width);
    EXPECT_EQ(2970, content.Height);
    ASSERT_EQ(1u, content.Fonts.size());
    // The default font: Arial at height 10, weight 400, character set 1 and quality 2.
    EXPECT_EQ((LogFont{10, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 2, 0, "Arial"}), content.Fonts[0]);
    EXPECT_EQ((TemplateRect{}), content.WorkAreaSite1);
    EXPECT_EQ((std::vector<TemplateField>{{}}), content.Site1Objects);
    EXPECT_TRUE(content.Site2Objects.empty());
    EXPECT_TRUE(content.Columns.empty());
    EXPECT_EQ((std::vector<TemplateRowDef>{{0, 0, 0, 0, {{}}, {{}}}}), content.Rows);
}

TEST(TemplateFileReader, ValuesAreReadAsTheProfileFunctionsReadThem)
{
    // A value of 6000 characters, longer than the 4999 the field keeps.
    const std::string longValue(6000, 'x');
    const ReadResult result = Read(Header + "NrOfFonts=1\r\nNrOfSiteObjects1=1\r\n"
                                            "[FONT0]\r\nlfFaceName=" + std::string(40, 'F') +
                                   "\r\nlfItalic=257\r\nlfWeight=fett\r\nlfHeightPoints=\r\nlfCharSet=-1\r\n"
                                   "[SITE1OBJECT0]\r\nValue=" + longValue + "\r\nPosX=12mm\r\nIsPicture=2\r\n");
    ASSERT_TRUE(result.read);
    const LogFont& font = result.content.Fonts.at(0);
    // 40 characters are given and 31 kept.
    EXPECT_EQ(std::string(31, 'F'), font.lfFaceName) << "face names hold 31 characters";
    // 257 wraps to 1 and, below, -1 wraps to 255.
    EXPECT_EQ(1, font.lfItalic) << "byte fields wrap";
    EXPECT_EQ(255, font.lfCharSet);
    EXPECT_EQ(0, font.lfWeight) << "a text that is no number reads as 0";
    EXPECT_EQ(10, font.lfHeight) << "an empty value reads as missing";
    const TemplateField& field = result.content.Site1Objects.at(0);
    EXPECT_EQ(std::string(4999, 'x'), field.Value);
    // "12mm" reads as 12 from its leading digits.
    EXPECT_EQ(12, field.rect.left);
    EXPECT_EQ(2, field.IsPicture);
}

TEST(TemplateFileReader, AWrongIdOrVersionIsAskedAboutAndARefusalLeavesTheListsEmpty)
{
    // general is the text of section GENERAL before its counts. asked tells whether the callback
    // must run. idMatches and versionMatches are what the header must report.
    struct Case {
        const char* general;
        bool asked;
        bool idMatches;
        bool versionMatches;
    };
    const Case cases[] = {
        {"ID=TEMPLATE280404\r\nVersion=1\r\n", false, true, true},
        {"ID=Template280405\r\nVersion=1\r\n", true, false, true},
        {"ID=Template280404\r\nVersion=2\r\n", true, true, false},
        {"ID=Template280404\r\n", true, true, false},
        {"Version=1\r\n", true, false, true},
        {"", true, false, false},
    };
    TemplateFileContent earlier;
    earlier.Fonts.resize(2);
    earlier.Site1Objects.resize(1);
    earlier.Site2Objects.resize(1);
    earlier.Columns.resize(1);
    earlier.Rows.resize(1);
    earlier.WorkAreaSite1 = {1, 2, 3, 4};
    for (const Case& c : cases) {
        const std::string file = "[GENERAL]\r\n" + std::string(c.general) +
                                 "NrOfFonts=1\r\nNrOfRows=1\r\n[WORKAREASITE1]\r\nPosX=7\r\n";
        const ReadResult refused = Read(file, false, earlier);
        EXPECT_EQ(!c.asked, refused.read) << c.general;
        ASSERT_EQ(c.asked, refused.asked.has_value()) << c.general;
        if (c.asked) {
            EXPECT_EQ(c.idMatches, refused.asked->idMatches) << c.general;
            EXPECT_EQ(c.versionMatches, refused.asked->versionMatches) << c.general;
            TemplateFileContent emptied = earlier;
            emptied.Fonts.clear();
            emptied.Site1Objects.clear();
            emptied.Site2Objects.clear();
            emptied.Columns.clear();
            emptied.Rows.clear();
            // A refusal clears every list but leaves both work areas as they were before the read.
            EXPECT_EQ(emptied, refused.content) << "work areas keep their values: " << c.general;
        }
        const ReadResult accepted = Read(file, true, earlier);
        // An accepted mismatch reads the file as usual.
        EXPECT_TRUE(accepted.read) << c.general;
        EXPECT_EQ(1u, accepted.content.Fonts.size()) << c.general;
        EXPECT_EQ(7, accepted.content.WorkAreaSite1.left) << c.general;
    }
}

TEST(TemplateFileReader, NegativeCountsReadAsNoneAndHugeCountsAreCapped)
{
    // The most negative int must also read as no lines.
    const ReadResult negative = Read(Header + "NrOfFonts=-3\r\nNrOfSiteObjects1=-1\r\nNrOfRows=1\r\n"
                                              "[ROW0]\r\nNrOfColumns=-5\r\nNrOfLines=-2147483648\r\n");
    ASSERT_TRUE(negative.read);
    EXPECT_TRUE(negative.content.Fonts.empty());
    EXPECT_TRUE(negative.content.Site1Objects.empty());
    ASSERT_EQ(1u, negative.content.Rows.size());
    EXPECT_TRUE(negative.content.Rows[0].Texts.empty());
    EXPECT_TRUE(negative.content.Rows[0].Lines.empty());

    // Fonts take the whole budget, Site1Objects 3 more than that, Site2Objects what remains below
    // the cap, and columns nothing. Row 0 has a section and is kept, while missing row 1 finds no
    // budget left.
    const ReadResult huge = Read(Header + "NrOfFonts=2000000000\r\nNrOfSiteObjects1=3\r\n"
                                          "NrOfSiteObjects2=2147483647\r\nNrOfWorkAreaColumns=99999999\r\n"
                                          "NrOfRows=2\r\n[ROW0]\r\nNrOfColumns=2000000000\r\n");
    ASSERT_TRUE(huge.read);
    const TemplateFileContent& content = huge.content;
    EXPECT_EQ(MaxTemplateDefaultElements, content.Fonts.size());
    EXPECT_EQ(3u, content.Site1Objects.size()) << "counts before the huge one are kept";
    EXPECT_EQ(MaxTemplateDefaultElements - 3, content.Site2Objects.size());
    EXPECT_TRUE(content.Columns.empty());
    ASSERT_EQ(1u, content.Rows.size()) << "the present row, not the missing second one";
    EXPECT_TRUE(content.Rows[0].Texts.empty());

    // Both rows are present, so they cost nothing. Row 0's texts use up the budget before its
    // lines and before row 1's lines.
    const ReadResult rows = Read(Header + "NrOfRows=2\r\n[ROW0]\r\nNrOfColumns=2000000000\r\nNrOfLines=5\r\n"
                                          "[ROW1]\r\nNrOfLines=3\r\n");
    ASSERT_EQ(2u, rows.content.Rows.size()) << "rows whose sections are present cost nothing";
    EXPECT_EQ(MaxTemplateDefaultElements, rows.content.Rows[0].Texts.size());
    EXPECT_TRUE(rows.content.Rows[0].Lines.empty());
    EXPECT_TRUE(rows.content.Rows[1].Lines.empty());
}

// The shared cap once cut the rows of a template with many fields.
TEST(TemplateFileReader, ElementsWhoseSectionsArePresentAreNeverCut)
{
    // One run below the budget and one beyond it: present sections count against no cap.
    for (const int fields : {9990, static_cast<int>(MaxTemplateDefaultElements) + 5}) {
        const ReadResult result = Read(ManyFieldsTemplate(fields));
        ASSERT_TRUE(result.read);
        const TemplateFileContent& content = result.content;
        ASSERT_EQ(static_cast<std::size_t>(fields), content.Site1Objects.size());
        EXPECT_EQ("Feld " + std::to_string(fields - 1), content.Site1Objects.back().Value);
        EXPECT_EQ(1u, content.Fonts.size());
        EXPECT_EQ(6u, content.Columns.size());
        ASSERT_EQ(14u, content.Rows.size()) << fields;
        for (const TemplateRowDef& row : content.Rows) {
            EXPECT_EQ((std::vector<TemplateRowText>{{0, 5, 0, 0, "#POS_NR#"}}), row.Texts);
            EXPECT_EQ((std::vector<TemplateRowLine>{{0, 5, 0, 1}}), row.Lines);
        }
        EXPECT_EQ(13, content.Rows.back().PlugInPositionID);
    }
}

// Totals the texts and lines of all rows, the elements the row counts can make up.
std::size_t RowElements(const TemplateFileContent& content)
{
    std::size_t elements = 0;
    for (const TemplateRowDef& row : content.Rows)
        elements += row.Texts.size() + row.Lines.size();
    return elements;
}

// Small sections whose counts each name billions of elements cost no more than the budget of defaults
// together; a present section is read when the missing sections before it fit the budget.
TEST(TemplateFileReader, ElementsMadeOfDefaultsShareOneBudget)
{
    // Three hundred present rows, each naming two billion texts and two billion lines.
    std::string manyRows = Header + "NrOfRows=300\r\n";
    for (int row = 0; row < 300; ++row)
        manyRows += "[ROW" + std::to_string(row) + "]\r\nNrOfColumns=2000000000\r\nNrOfLines=2000000000\r\n";
    const ReadResult rows = Read(manyRows);
    ASSERT_EQ(300u, rows.content.Rows.size());
    // Row elements made of defaults stop at one budget for all rows together.
    EXPECT_EQ(MaxTemplateDefaultElements, RowElements(rows.content));

    // Fields 0 and 9000 are present and so is field 20000. The defaults between them and after
    // them compete for the budget.
    const ReadResult scattered =
        Read(Header + "NrOfSiteObjects1=2000000000\r\nNrOfRows=2000000000\r\n[SITE1OBJECT0]\r\nValue=erstes\r\n"
                      "[SITE1OBJECT9000]\r\nValue=mitten\r\n[SITE1OBJECT20000]\r\nValue=fern\r\n"
                      "[ROW0]\r\nNrOfColumns=1\r\n[ROW0COLUMN0]\r\nValue=x\r\n");
    const std::vector<TemplateField>& fields = scattered.content.Site1Objects;
    // The two present fields that are read, plus one full budget of defaults. The gap before field
    // 20000 exceeds what is left, so that section is never reached.
    ASSERT_EQ(MaxTemplateDefaultElements + 2, fields.size());
    EXPECT_EQ("erstes", fields[0].Value);
    EXPECT_EQ("mitten", fields[9000].Value);
    ASSERT_EQ(1u, scattered.content.Rows.size()) << "no default lies before a present first row";
    EXPECT_EQ((std::vector<TemplateRowText>{{0, 0, 0, 0, "x"}}), scattered.content.Rows[0].Texts);
}

// The rows' PlugInPositionID values in order, which show which rows were read.
std::vector<int> RowKeys(const TemplateFileContent& content)
{
    std::vector<int> keys;
    for (const TemplateRowDef& row : content.Rows)
        keys.push_back(row.PlugInPositionID);
    return keys;
}

// Rows 0, 1 and 3 present, row 2 missing; row 3 needs the default row 2 for its index. The defaults beyond
// a list's last present section never crowd it out, only missing sections before present ones can, once
// they exceed the budget together.
TEST(TemplateFileReader, MissingSectionsBeforePresentOnesComeBeforeTheDefaultsBeyond)
{
    const std::string gappedRows = "[ROW0]\r\nPlugInPositionID=10\r\n[ROW1]\r\nPlugInPositionID=11\r\n"
                                   "[ROW3]\r\nPlugInPositionID=13\r\nNrOfColumns=2000000000\r\n"
                                   "[ROW3COLUMN1]\r\nValue=y\r\n";
    const std::string budget = std::to_string(MaxTemplateDefaultElements);
    const std::string beyondBudget = std::to_string(MaxTemplateDefaultElements + 1);
    struct Case {
        std::string fields;
        std::size_t fieldCount;
        std::string lastField;
        std::vector<int> rowKeys;
    };
    // First, no field section is present: the defaults of row 2 and of row 3's text 0 come first,
    // so the fields get the budget less two. Second, a field section far beyond the budget is
    // never reached, with the same result. Third, the Max - 2 missing fields before "nah" plus
    // those two defaults fill the budget exactly, so the one default field after "nah" is dropped.
    // Fourth, the Max missing fields before "fern" spend the whole budget, leaving none for row 2,
    // so row 3 is lost.
    const Case cases[] = {
        {"NrOfSiteObjects1=2000000000\r\n", MaxTemplateDefaultElements - 2, "", {10, 11, 0, 13}},
        {"NrOfSiteObjects1=2147483647\r\n[SITE1OBJECT2000000000]\r\nValue=fern\r\n",
         MaxTemplateDefaultElements - 2, "", {10, 11, 0, 13}},
        {"NrOfSiteObjects1=" + budget + "\r\n[SITE1OBJECT" + std::to_string(MaxTemplateDefaultElements - 2) +
             "]\r\nValue=nah\r\n",
         MaxTemplateDefaultElements - 1, "nah", {10, 11, 0, 13}},
        {"NrOfSiteObjects1=" + beyondBudget + "\r\n[SITE1OBJECT" + budget + "]\r\nValue=fern\r\n",
         MaxTemplateDefaultElements + 1, "fern", {10, 11}},
    };
    for (const Case& c : cases) {
        const ReadResult result = Read(Header + "NrOfRows=4\r\n" + c.fields + gappedRows);
        ASSERT_TRUE(result.read);
        const std::vector<TemplateField>& fields = result.content.Site1Objects;
        ASSERT_EQ(c.fieldCount, fields.size()) << c.fields;
        EXPECT_EQ(c.lastField, fields.back().Value) << c.fields;
        ASSERT_EQ(c.rowKeys, RowKeys(result.content)) << c.fields;
        // Row 3 is read only when its rows come back in full.
        if (c.rowKeys.size() == 4) {
            const std::vector<TemplateRowText>& texts = result.content.Rows[3].Texts;
            ASSERT_EQ(2u, texts.size()) << "the row's own missing text before its present one: " << c.fields;
            EXPECT_EQ("y", texts[1].Value);
        }
    }
}

TEST(TemplateFileReader, TheFourteenRowKeysInTheDesignersOrder)
{
    std::string keys;
    // Joins the table as name=type/id; entries, giving one string that shows the order and every
    // value.
    for (const RowTypeEntry& entry : RowTypeEntries())
        keys += std::string(entry.name) + "=" + std::to_string(entry.PlugInTyp) + "/" +
                std::to_string(entry.PlugInPositionID) + ";";
    EXPECT_EQ("Spaltenkopf=0/800;Allgemein=0/0;Kombination=1/1;Vollplatte=1/2;Einzelteil=1/3;Titel=2/1;"
              "Titelsumme=2/2;Freie Position=3/1;Textzeile=4/1;Abschluss: Netto=0/1000;Abschluss: Mwst.=0/1001;"
              "Abschluss: Brutto=0/1002;Abschluss: Text=0/1003;Abschluss: Preisgruppen-Summen=0/1005;",
              keys);
}

} // namespace
