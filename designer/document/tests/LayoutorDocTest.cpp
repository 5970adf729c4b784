/*
 * Exercises CLayoutorDoc end to end on real files in a temporary folder. It covers the standard
 * template, saving and reopening, the font table, repeated saves, and the questions on a wrong ID
 * or version. It also covers failures to open or save and the sheet and work-area commands.
 * Messages go to platform::ScriptedMessages, which records what would be shown and hands out
 * queued answers. Dialogs and views are replaced by the recording classes ScriptedDialogs and
 * CountingView.
 */
#include "designer/document/LayoutorDoc.h"

#include "designer/document/DesignerDialogs.h"
#include "designer/document/TemplateView.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"
#include "templates/file/tests/TemplateFileText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using platform::MessageAnswer;

namespace {

// The questions as the message box receives them, in the ANSI code page rather than the UTF-8 of
// the source.
const std::string WrongIdQuestion =
    "Dokumentvorlage enth\xE4lt falsche Dokument-ID !\nTrotzdem weitermachen? (Es k\xF6nnen Fehler auftreten!)";
const std::string WrongVersionQuestion =
    "Dokumentvorlage entspricht nicht der Version 1 !\nTrotzdem weitermachen? (Es k\xF6nnen Fehler auftreten!)";

// Other members keep LogFont's defaults, so fonts made from the same arguments are equal and share
// one table entry.
LogFont Font(const char* face, int points, int weight = 400)
{
    LogFont font;
    font.lfFaceName = face;
    font.lfHeight = points;
    font.lfWeight = weight;
    return font;
}

SiteObject Field(TemplateRect rect, const char* value, const LogFont& font, int isPicture = 0)
{
    SiteObject field;
    field.rect = rect;
    field.Value = value;
    field.IsPicture = isPicture;
    field.Font = font;
    return field;
}

RowText Text(int from, int to, const char* value, const LogFont& font)
{
    RowText text;
    text.FromColumn = from;
    text.ToColumn = to;
    text.Value = value;
    text.Font = font;
    return text;
}

// A template with fields on both pages, a picture, both kinds of column and rows with texts and lines.
void FillEveryKind(CLayoutorDoc& document)
{
    // Starts from the standard template, so the work areas are those of a new document. Bold
    // serves the first and third first-page fields and several row texts. arial serves the picture
    // and two row texts, and a lower-case arial serves the following-page field.
    document.OnNewDocument();
    const LogFont arial = Font("Arial", 10);
    const LogFont bold = Font("Arial", 12, 700);
    document.Site1Objects = {Field({100, 100, 900, 300}, "#COMPANY_ADDRESS#", bold),
                             Field({1200, 100, 1900, 600}, "/bilder/logo.png", arial, 1),
                             Field({100, 700, 900, 800}, "#DOC_TITLE# #PROJECT_NR#", bold)};
    document.Site2Objects = {Field({100, 100, 1900, 200}, "Seite #PAGE_NR# von #PAGE_COUNT#", Font("arial", 10))};
    document.Columns = {{0, 0, 200}, {1, 200, 1400}, {0, 1400, 1700}};
    RowDefinition combination{1, 1, 20, 10, {Text(0, 0, "#POS_NR#", arial), Text(1, 1, "#POS_DESCRIPTION#", arial),
                                              Text(2, 2, "#POS_GPRICE#", bold)},
                              {{0, 2, 0, 1}}};
    // Right-adjusting the price text checks that Adjust survives the file.
    combination.Texts[2].Adjust = 1;
    document.Rows = {combination, {0, 800, 0, 30, {Text(0, 2, "Pos  Beschreibung", bold)}, {{0, 2, 50, 2}}}};
}

TEST(LayoutorDoc, ANewTemplateIsAnEmptyA4SheetAndModified)
{
    CLayoutorDoc document;
    FillEveryKind(document);
    document.SetZoom(2.0);
    // A second OnNewDocument must drop everything FillEveryKind added and reset the zoom from 2.0
    // to 1.0.
    document.OnNewDocument();
    EXPECT_EQ(2100, document.Width);
    EXPECT_EQ(2970, document.Height);
    EXPECT_EQ(1.0, document.Zoom());
    EXPECT_EQ((TemplateRect{200, 1000, 1900, 2770}), document.WorkAreaSite1);
    EXPECT_EQ((TemplateRect{200, 500, 1900, 2770}), document.WorkAreaSite2);
    EXPECT_TRUE(document.Site1Objects.empty());
    EXPECT_TRUE(document.Site2Objects.empty());
    EXPECT_TRUE(document.Columns.empty());
    EXPECT_TRUE(document.Rows.empty());
    EXPECT_TRUE(document.IsModified());
}

TEST(LayoutorDoc, APathWithoutFileGetsTheStandardTemplateWhichTheFirstSaveCreates)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    CLayoutorDoc document;
    ASSERT_TRUE(document.OnOpenDocument(folder / "neu.tp1"));
    // The only message is the notice; no error follows it.
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Die Datei: '" + (folder / "neu.tp1").string() +
                  "' ist noch nicht vorhanden!\nEs wird automatisch ein Standardformular erstellt.",
              messages.Shown()[0].text);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ((TemplateRect{200, 500, 1900, 2770}), document.WorkAreaSite2);
    // Opening a missing path creates nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(folder / "neu.tp1"));

    ASSERT_TRUE(document.OnSaveDocument(folder / "neu.tp1"));
    EXPECT_FALSE(document.IsModified());
    // Work areas are written as position and size: 1900 - 200 = 1700 wide, and 2770 - 1000 = 1770
    // or 2770 - 500 = 2270 high. With no fonts or records, only counts of zero appear.
    EXPECT_EQ(Crlf(R"([GENERAL]
ID=Template280404
Version=1
Height=2970
Width=2100
NrOfFonts=0
NrOfSiteObjects1=0
NrOfSiteObjects2=0
NrOfWorkAreaColumns=0
NrOfRows=0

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
)"),
              ReadTestFile(folder / "neu.tp1"));
}

TEST(LayoutorDoc, SavingWritesEachFontOnceAndReopeningGivesTheSameTemplate)
{
    TempFolder folder;
    CLayoutorDoc document;
    FillEveryKind(document);
    // This zoom is not written to the file; the reopened document has 1.0.
    document.SetZoom(1.5);
    ASSERT_TRUE(document.OnSaveDocument(folder / "a.tp1"));

    platform::IniFile file(folder / "a.tp1");
    // Fonts are numbered in order of first use: bold 0, arial 1, and the lower-case arial 2 as an
    // entry of its own.
    EXPECT_EQ(3, file.GetInt("GENERAL", "NrOfFonts", -1)) << "Arial 12 bold, Arial 10, arial 10";
    EXPECT_EQ("arial", file.GetString("FONT2", "lfFaceName")) << "face names are compared with case";
    // ROWnCOLUMNm names text m of row n. Text 1 of the first row uses arial (1); its price text
    // and the second row's heading use bold (0).
    const std::pair<const char*, int> fontNumbers[] = {{"SITE1OBJECT0", 0}, {"SITE1OBJECT1", 1}, {"SITE1OBJECT2", 0},
                                                       {"SITE2OBJECT0", 2}, {"ROW0COLUMN1", 1},  {"ROW0COLUMN2", 0},
                                                       {"ROW1COLUMN0", 0}};
    for (const auto& [section, fontNr] : fontNumbers)
        EXPECT_EQ(fontNr, file.GetInt(section, "FontNr", -1)) << section;

    platform::ScriptedMessages messages;
    CLayoutorDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(folder / "a.tp1"));
    EXPECT_TRUE(messages.Shown().empty());
    // Opening an existing file leaves the document unmodified.
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_EQ(1.0, reopened.Zoom());
    // Equal in FontNr too: saving wrote the numbers into the document's records, and reading sets
    // the same ones.
    EXPECT_EQ(document.Site1Objects, reopened.Site1Objects);
    EXPECT_EQ(document.Site2Objects, reopened.Site2Objects);
    EXPECT_EQ(document.WorkAreaSite1, reopened.WorkAreaSite1);
    EXPECT_EQ(document.WorkAreaSite2, reopened.WorkAreaSite2);
    EXPECT_EQ(document.Columns, reopened.Columns);
    EXPECT_EQ(document.Rows, reopened.Rows);

    ASSERT_TRUE(reopened.OnSaveDocument(folder / "b.tp1"));
    // A template read and written again gives a byte-identical file.
    EXPECT_EQ(ReadTestFile(folder / "a.tp1"), ReadTestFile(folder / "b.tp1"));
}

// The designer once read such a template without rows and saved NrOfRows=0.
TEST(LayoutorDoc, ATemplateWithManyFieldsKeepsItsRowsWhenSaved)
{
    TempFolder folder;
    // 9990 first-page fields followed by 14 row definitions.
    WriteTestFile(folder / "viele.tp1", ManyFieldsTemplate(9990));
    CLayoutorDoc document;
    ASSERT_TRUE(document.OnOpenDocument(folder / "viele.tp1"));
    EXPECT_EQ(9990u, document.Site1Objects.size());
    ASSERT_EQ(14u, document.Rows.size());
    ASSERT_TRUE(document.OnSaveDocument(folder / "viele.tp1"));

    const platform::IniFile saved(folder / "viele.tp1");
    EXPECT_EQ(14, saved.GetInt("GENERAL", "NrOfRows", -1));
    EXPECT_EQ(9990, saved.GetInt("GENERAL", "NrOfSiteObjects1", -1));
    // The last row's sections, which follow the many fields, are written back intact.
    EXPECT_EQ(1, saved.GetInt("ROW13", "NrOfColumns", -1));
    EXPECT_EQ("#POS_NR#", saved.GetString("ROW13COLUMN0", "Value"));
    EXPECT_EQ(1, saved.GetInt("ROW13LINE0", "SizePixel", -1));
}

// A face name ending in a CR lost it to a blank on the first save and the blank on the second.
TEST(LayoutorDoc, OpeningAndSavingTwiceGivesTheSameFileWhenTextsHoldABareCr)
{
    TempFolder folder;
    // A bare CR inside the face name and inside the value, while the lines themselves end in CR
    // LF.
    WriteTestFile(folder / "cr.tp1", Crlf("[GENERAL]\nID=Template280404\nVersion=1\nNrOfFonts=1\nNrOfSiteObjects1=1\n"
                                          "[FONT0]\nlfFaceName=a\rb\r\n[SITE1OBJECT0]\nValue=a\rb\n"));
    std::string saves[2];
    for (std::string& saved : saves) {
        CLayoutorDoc document;
        ASSERT_TRUE(document.OnOpenDocument(folder / "cr.tp1"));
        ASSERT_EQ(1u, document.Site1Objects.size());
        // The trailing CR belongs to the face name, not to the line end.
        EXPECT_EQ("a\rb\r", document.Site1Objects[0].Font.lfFaceName);
        ASSERT_TRUE(document.OnSaveDocument(folder / "cr.tp1"));
        saved = ReadTestFile(folder / "cr.tp1");
    }
    // The face name is written back with its CRs, while a bare CR in a value becomes #BR#.
    EXPECT_NE(std::string::npos, saves[0].find("lfFaceName=a\rb\r\r\n"));
    EXPECT_NE(std::string::npos, saves[0].find("Value=a#BR#b\r\n")) << "a line break typed into a text";
    // The second round must not change what the first wrote.
    EXPECT_EQ(saves[0], saves[1]);
}

// Re-saving an unchanged shipped form must not rewrite its font sections and font numbers.
TEST(LayoutorDoc, ShippedFormsAreExactlyWhatTheDesignerWrites)
{
    const std::filesystem::path forms = std::filesystem::path(PLAVORA_SOURCE_DIR) / "demo" / "Formulare";
    // Each demo form from the source tree must come out byte for byte as it went in, whether saved
    // over itself or under a new name.
    for (const char* name : {"Angebot.tp1", "Leistungsverzeichnis.tp1"}) {
        TempFolder folder;
        std::filesystem::copy_file(forms / name, folder / name);
        CLayoutorDoc document;
        ASSERT_TRUE(document.OnOpenDocument(folder / name)) << name;
        ASSERT_TRUE(document.OnSaveDocument(folder / name)) << name;
        ASSERT_TRUE(document.OnSaveDocument(folder / "neu.tp1")) << name;
        const std::string shipped = ReadTestFile(forms / name);
        EXPECT_EQ(shipped, ReadTestFile(folder / name)) << name << " saved over itself";
        EXPECT_EQ(shipped, ReadTestFile(folder / "neu.tp1")) << name << " saved as a new file";
    }
}

TEST(LayoutorDoc, AWrongIdAndAWrongVersionAreEachAskedAbout)
{
    struct Case {
        const char* general;
        std::vector<MessageAnswer> answers;
        std::vector<std::string> questions;
        bool opened;
    };
    // The ID is accepted in any case and a missing ID counts as wrong. Answering No to the ID
    // question ends the read before the version question.
    const Case cases[] = {
        {"ID=template280404\r\nVersion=1", {}, {}, true},
        {"ID=Vorlage\r\nVersion=1", {MessageAnswer::Yes}, {WrongIdQuestion}, true},
        {"ID=Vorlage\r\nVersion=1", {MessageAnswer::No}, {WrongIdQuestion}, false},
        {"ID=Template280404\r\nVersion=2", {MessageAnswer::Yes}, {WrongVersionQuestion}, true},
        {"ID=Template280404\r\nVersion=2", {MessageAnswer::No}, {WrongVersionQuestion}, false},
        {"Version=0", {MessageAnswer::Yes, MessageAnswer::Yes}, {WrongIdQuestion, WrongVersionQuestion}, true},
        {"Version=0", {MessageAnswer::Yes, MessageAnswer::No}, {WrongIdQuestion, WrongVersionQuestion}, false},
        {"Version=0", {MessageAnswer::No}, {WrongIdQuestion}, false},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // One field, so a completed open can be told from a refused one by the field count.
        WriteTestFile(folder / "a.tp1", "[GENERAL]\r\n" + std::string(c.general) +
                                            "\r\nNrOfSiteObjects1=1\r\n[SITE1OBJECT0]\r\nValue=Text\r\n");
        platform::ScriptedMessages messages;
        for (const MessageAnswer answer : c.answers)
            messages.QueueAnswer(answer);
        CLayoutorDoc document;
        EXPECT_EQ(c.opened, document.OnOpenDocument(folder / "a.tp1")) << c.general;
        std::vector<std::string> asked;
        for (const platform::MessageRequest& shown : messages.Shown()) {
            asked.push_back(shown.text);
            EXPECT_EQ(platform::MessageButtons::YesNo, shown.buttons);
            EXPECT_EQ(platform::MessageIcon::Error, shown.icon);
        }
        EXPECT_EQ(c.questions, asked) << c.general;
        // A refused open leaves the cleared document without the field.
        EXPECT_EQ(c.opened ? 1u : 0u, document.Site1Objects.size()) << c.general;
    }
}

TEST(LayoutorDoc, AFontNumberOutsideTheTableGivesTheDefaultFont)
{
    TempFolder folder;
    WriteTestFile(folder / "a.tp1", Crlf("[GENERAL]\nID=Template280404\nVersion=1\nNrOfFonts=1\nNrOfSiteObjects1=2\n"
                                         "[FONT0]\nlfFaceName=Verdana\n[SITE1OBJECT0]\nFontNr=0\n"
                                         "[SITE1OBJECT1]\nFontNr=1\n"));
    CLayoutorDoc document;
    ASSERT_TRUE(document.OnOpenDocument(folder / "a.tp1"));
    ASSERT_EQ(2u, document.Site1Objects.size());
    EXPECT_EQ("Verdana", document.Site1Objects[0].Font.lfFaceName);
    EXPECT_EQ(LogFont{}, document.Site1Objects[1].Font);
}

TEST(LayoutorDoc, AFileThatCannotBeReadIsNotOpened)
{
    TempFolder folder;
    // A directory named like a template exists, so it is not taken for a new file, yet it cannot
    // be read as one.
    std::filesystem::create_directory(folder / "ordner.tp1");
    platform::ScriptedMessages messages;
    CLayoutorDoc document;
    EXPECT_FALSE(document.OnOpenDocument(folder / "ordner.tp1"));
    ASSERT_EQ(1u, messages.Shown().size());
    // The literal is split after \xF6 because the following f would otherwise continue the hex
    // escape.
    EXPECT_EQ("Fehler: Datei: '" + (folder / "ordner.tp1").string() + "' kann nicht ge\xF6" "ffnet werden!",
              messages.Shown()[0].text);
}

TEST(LayoutorDoc, AFailedSaveSaysSoAndKeepsTheModifiedFlag)
{
    TempFolder folder;
    platform::ScriptedMessages messages;
    CLayoutorDoc document;
    document.OnNewDocument();
    // The folder fehlt is never created, so the write fails.
    const auto path = folder / "fehlt" / "a.tp1";
    EXPECT_FALSE(document.OnSaveDocument(path));
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Fehler: Datei: '" + path.string() +
                  "' kann nicht gespeichert werden!\nDie \xC4nderungen sind nicht gespeichert.",
              messages.Shown()[0].text);
    EXPECT_EQ(platform::MessageIcon::Error, messages.Shown()[0].icon);
}

// Records what each dialog was given. An empty sheetAnswer acts as Cancel; otherwise it replaces
// the settings as on OK.
class ScriptedDialogs : public DesignerDialogs {
public:
    bool EditSheet(SheetSettings& sheet) override
    {
        shownSheet = sheet;
        if (!sheetAnswer)
            return false;
        sheet = *sheetAnswer;
        return true;
    }
    void EditWorkArea(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows, int workWidth,
                      const LogFont& defaultFont) override
    {
        // Keeps the addresses, so a test can check that the dialog received the document's own
        // vectors rather than copies.
        workAreaColumns = &columns;
        workAreaRows = &rows;
        shownWorkWidth = workWidth;
        shownDefaultFont = defaultFont;
    }

    std::optional<SheetSettings> sheetAnswer;
    SheetSettings shownSheet;
    std::vector<TemplateColumn>* workAreaColumns = nullptr;
    std::vector<RowDefinition>* workAreaRows = nullptr;
    int shownWorkWidth = 0;
    LogFont shownDefaultFont;
};

class CountingView : public TemplateView {
public:
    void UpdateScrollSizes() override { ++scrollSizeUpdates; }
    void Redraw() override { ++redraws; }
    int scrollSizeUpdates = 0;
    int redraws = 0;
};

TEST(LayoutorDoc, TheSheetDialogSetsSizeZoomAndDefaultFontOnlyOnOk)
{
    CLayoutorDoc document;
    document.OnNewDocument();
    // 2975 shows that the dialog is given the document's height, not the standard one.
    document.Height = 2975;
    CountingView first, second;
    document.AddView(&first);
    document.AddView(&second);
    ScriptedDialogs dialogs;
    LogFont defaultFont;

    document.OnSheetSettings(dialogs, defaultFont);
    EXPECT_EQ(2975, dialogs.shownSheet.Height);
    EXPECT_EQ(0, first.scrollSizeUpdates);
    // Cancel leaves the caller's default font unchanged and calls no view.
    EXPECT_EQ(LogFont{}, defaultFont);
    EXPECT_EQ(2975, document.Height) << "cancelled";

    TempFolder folder;
    // Saving clears the modified flag, so the check below sees the flag that the dialog set.
    ASSERT_TRUE(document.OnSaveDocument(folder / "a.tp1"));
    dialogs.sheetAnswer = SheetSettings{1480, 2100, 1.5, Font("Verdana", 9)};
    document.OnSheetSettings(dialogs, defaultFont);
    EXPECT_EQ(1480, document.Width);
    EXPECT_EQ(2100, document.Height);
    EXPECT_EQ(1.5, document.Zoom());
    EXPECT_EQ("Verdana", defaultFont.lfFaceName);
    EXPECT_TRUE(document.IsModified());
    for (const CountingView* view : {&first, &second}) {
        EXPECT_EQ(1, view->scrollSizeUpdates);
        EXPECT_EQ(1, view->redraws);
    }
    // A removed view is not called again, so its count stays at 1.
    document.RemoveView(&second);
    document.RedrawAllViews();
    EXPECT_EQ(1, second.redraws);
}

TEST(LayoutorDoc, TheWorkAreaDialogEditsTheDocumentsArraysAndClosingMarksItModified)
{
    TempFolder folder;
    CLayoutorDoc document;
    FillEveryKind(document);
    // Saved first, so only OnWorkArea can set the modified flag.
    ASSERT_TRUE(document.OnSaveDocument(folder / "a.tp1"));
    ScriptedDialogs dialogs;
    document.OnWorkArea(dialogs, Font("Verdana", 9));
    EXPECT_EQ(&document.Columns, dialogs.workAreaColumns);
    EXPECT_EQ(&document.Rows, dialogs.workAreaRows);
    // The first page's work width: 1900 - 200.
    EXPECT_EQ(1700, dialogs.shownWorkWidth);
    EXPECT_EQ("Verdana", dialogs.shownDefaultFont.lfFaceName);
    // The scripted dialog changed nothing, yet the document is modified.
    EXPECT_TRUE(document.IsModified());
}

TEST(LayoutorDoc, TheZoomStaysWithinItsBounds)
{
    // Values at the bounds are kept. Smaller values, 1e-17 included, and NaN give MinZoom; larger
    // values and infinity give MaxZoom.
    const std::pair<double, double> cases[] = {{1.0, 1.0},
                                               {0.1, 0.1},
                                               {0.0, CLayoutorDoc::MinZoom},
                                               {-2.0, CLayoutorDoc::MinZoom},
                                               {1e-17, CLayoutorDoc::MinZoom},
                                               {10.0, 10.0},
                                               {1e9, CLayoutorDoc::MaxZoom},
                                               {std::numeric_limits<double>::infinity(), CLayoutorDoc::MaxZoom},
                                               {std::nan(""), CLayoutorDoc::MinZoom}};
    for (const auto& [zoom, expected] : cases) {
        CLayoutorDoc document;
        document.SetZoom(zoom);
        EXPECT_EQ(expected, document.Zoom()) << zoom;
    }
}

} // namespace
