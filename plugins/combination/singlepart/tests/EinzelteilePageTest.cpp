/*
 * Drives the single-part page's logic through a fake view over the fixture's four-article
 * catalogue. It checks what the logic shows, selects, saves and reports. The fake keeps each
 * control as a public field: a test sets fields, calls a handler and reads the fields back. The
 * fixture's scripted messages collect message-box texts and answer questions, and the test host
 * collects saved positions. Each test calls Start first and changes views the way a click would:
 * it sets the radio value, then calls OnViewClicked.
 */
#include "core/position/PositionData.h"
#include "plugins/combination/singlepart/EinzelteilePageController.h"
#include "plugins/combination/singlepart/EinzelteilePageView.h"
#include "plugins/combination/functions/tests/SinglePartBytes.h"
#include "plugins/combination/singlepart/tests/SinglePartFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace combination;

// The page's controls as plain values; SetPicture decodes nothing and answers as told.
class FakeEinzelteileView : public IEinzelteilePageView {
public:
    void SetListCount(int count) override { listCount = count; }
    int GetListSelection() const override { return listSelection; }
    void SelectListRow(int row) override { listSelection = row; }
    // Refilling the folder list drops its selection, so after OnFolderSelected no article is
    // selected until a row is chosen.
    void SetFolderListCount(int count) override
    {
        folderListCount = count;
        folderListSelection = -1;
    }
    int GetFolderListSelection() const override { return folderListSelection; }
    void SelectFolderListRow(int row) override { folderListSelection = row; }
    void ApplyColumnWidths() override { ++columnWidthsApplied; }
    void SetFolders(const std::vector<ArticleFolder>& shown) override { folders = shown; }
    int GetSelectedFolder() const override { return selectedFolder; }
    void SelectFolder(int folder) override { selectedFolder = folder; }
    int GetView() const override { return view; }
    void SetView(int shown) override { view = shown; }
    void ShowView(int shown) override { controlsOf = shown; }
    std::string GetSearchText() const override { return searchText; }
    void FocusSearchText() override { searchFocused = true; }
    std::string GetAmount() const override { return amount; }
    void SetAmount(const std::string& text) override { amount = text; }
    bool IsManualNrChecked() const override { return manualNrChecked; }
    void SetManualNrChecked(bool checked) override { manualNrChecked = checked; }
    std::string GetManualNr() const override { return manualNr; }
    void SetManualNr(const std::string& text) override { manualNr = text; }
    void EnableManualNr(bool enabled) override { manualNrEnabled = enabled; }
    void HidePicture() override { pictureShown = false; }
    // Stores what it is given and answers with decodes, so a test chooses whether the picture
    // counts as decodable.
    bool SetPicture(std::string_view bytes, int type) override
    {
        picture = {std::string(bytes), type};
        return decodes;
    }
    void SetPlaceholderPicture(const std::filesystem::path& file) override { picture = {file.string(), -1}; }
    void ShowPicture(const std::string& note) override
    {
        pictureShown = true;
        pictureNote = note;
    }
    void SetReplacing(const std::string& text) override { saveText = text; }
    void Close(int result) override { closed = result; }

    // -1 marks a count, selection or view that the page never set.
    int listCount = -1, listSelection = -1, folderListCount = -1, folderListSelection = -1;
    int columnWidthsApplied = 0;
    std::vector<ArticleFolder> folders;
    int selectedFolder = -1;
    int view = -1, controlsOf = -1;
    std::string searchText;
    bool searchFocused = false;
    std::string amount;
    bool manualNrChecked = false, manualNrEnabled = true;
    std::string manualNr;
    bool decodes = true;
    std::pair<std::string, int> picture; // bytes and type; the placeholder's path with type -1
    // Starts true so that a HidePicture call from the page shows up as false.
    bool pictureShown = true;
    std::string pictureNote;
    std::string saveText;
    // Stays empty until Close is called, which tells "never closed" apart from either result.
    std::optional<int> closed;
};

class EinzelteilePageTest : public SinglePartFixture {
protected:
    // Returns the texts shown since the last call and clears them, so each check sees only what
    // its own step showed.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> texts = messages.ShownTexts();
        messages.Clear();
        return texts;
    }
    // The article of a saved position's private data.
    std::string SavedArticle(std::size_t index)
    {
        // Copies the saved position's bytes into a stream and splits the blob, which must answer
        // 1. The private data starts with an int version followed by the article number.
        CMemStream bytes;
        bytes.Write(host.Positions.at(index).Bytes.data(), host.Positions.at(index).Bytes.size());
        bytes.SeekToBegin();
        PositionHeader header;
        PositionCommon common;
        CByteReader privateData;
        EXPECT_EQ(CPositionData::ReadPositionBlob(bytes, &header, &common, &privateData, nullptr), 1);
        int version = 0;
        std::string number;
        privateData.ReadInt(version);
        privateData.ReadString(number);
        return number;
    }

    // view is declared before page, so it is built first; page keeps a reference to it and to the
    // base's katalog, exe and strings.
    FakeEinzelteileView view;
    CEinzelteilePageController page{katalog, exe, strings, view};
};

TEST_F(EinzelteilePageTest, ANewPositionOpensOnTheStructureWithAmountOne)
{
    // A preset number makes a new position start with "Pos-Nr. manuell" checked and that number
    // filled in.
    exe.Context.SetPreset("7.1");
    page.Start();
    // All four articles are in the list. The folder list stays empty while no folder is selected.
    // The tree shows five folders in tree order: Einsätze, Steckdosen, Alle Einsätze, Leer,
    // Rahmen.
    EXPECT_EQ(view.listCount, 4);
    EXPECT_EQ(view.folderListCount, 0);
    ASSERT_EQ(view.folders.size(), 5u);
    EXPECT_EQ(view.folders[1].Label, "Steckdosen");
    EXPECT_EQ(view.view, EinzelteileView::Struktur);
    EXPECT_EQ(view.controlsOf, EinzelteileView::Struktur);
    EXPECT_FALSE(view.pictureShown);
    EXPECT_EQ(view.amount, "1");
    EXPECT_TRUE(view.manualNrChecked);
    EXPECT_EQ(view.manualNr, "7.1");
    EXPECT_TRUE(view.manualNrEnabled);
    // A new position keeps "Speichern": saveText stays as the fake started.
    EXPECT_EQ(view.saveText, "");
    EXPECT_GT(view.columnWidthsApplied, 0);
}

TEST_F(EinzelteilePageTest, RowsShowTheHostsPriceOrWhatWentWrong)
{
    page.Start();
    // The price is ten times AB-200's list price 12,34, as HostPrices answers: 123.40. The full
    // list adds the article's extra in parentheses; the folder list does not.
    EXPECT_EQ(page.ListRow(1), (ArticleRow{"AB-200", "Wippe (mit Symbol)", "20", "123.40"}));
    view.selectedFolder = 2; // "Alle Einsätze"
    page.OnFolderSelected();
    EXPECT_EQ(view.folderListCount, 2);
    EXPECT_EQ(page.FolderListRow(1), (ArticleRow{"AB-200", "Wippe", "20", "123.40"}));
    // A row past the end gives "Fehler" in every column: row 2 of a two-row list, or row 4 of four
    // articles.
    const ArticleRow failed{"Fehler", "Fehler", "Fehler", "Fehler"};
    EXPECT_EQ(page.FolderListRow(2), failed);
    EXPECT_EQ(page.ListRow(4), failed);

    // Result is static, and the fixture's Register sets it back to 0 for every test. Answer 2
    // leaves only the price empty; answer 1 turns the whole row into "Fehler".
    HostPrices::Result() = 2; // the document shows no prices
    EXPECT_EQ(page.ListRow(0), (ArticleRow{"AB-100", "Steckdose", "10", ""}));
    HostPrices::Result() = 1;
    EXPECT_EQ(page.ListRow(0), failed);
    EXPECT_EQ(page.FolderListRow(0), failed);
}

TEST_F(EinzelteilePageTest, SearchFindsNumberOrTextIgnoringCaseAndWeiterGoesOnFromTheFirstArticleAfterAMiss)
{
    page.Start();
    view.SetView(EinzelteileView::Liste);
    page.OnViewClicked();
    struct Step {
        const char* text;
        bool next; // "Weiter", else "Suche"
        int selected;
        bool notFound;
    };
    // Trace: "steckdose" is in the texts of AB-100 (row 0) and CD-300 (row 2). Suche finds 0 and
    // Weiter finds 2. The next Weiter misses and keeps 2, and the one after starts over at 0.
    // "cd-4" matches CD-400's number at row 3, and Weiter after it misses. The miss with "xyz"
    // makes Weiter with "ab-" start at the first article and find AB-100.
    const Step steps[] = {
        {"STECKdose", false, 0, false}, {"STECKdose", true, 2, false}, {"STECKdose", true, 2, true},
        {"STECKdose", true, 0, false},  // after a miss the first article is found again
        {"cd-4", false, 3, false},      {"cd-4", true, 3, true},
        {"xyz", false, 3, true},        {"ab-", true, 0, false}, // a miss resets "Weiter" also for another text
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.text) + (step.next ? " Weiter" : " Suche"));
        view.searchText = step.text;
        step.next ? page.OnWeiter() : page.OnSuche();
        EXPECT_EQ(view.listSelection, step.selected);
        // On a miss the selection stays where it was and one "Nicht gefunden!" is shown; a hit
        // shows nothing.
        EXPECT_EQ(Shown(), step.notFound ? std::vector<std::string>{"Nicht gefunden!"} : std::vector<std::string>{});
    }
}

TEST_F(EinzelteilePageTest, TheSelectedArticleGoesAlongWhenTheViewChanges)
{
    // AB-200 matches "Alle Einsätze" (AB-*) but not "Steckdosen" (AB-1*). Switching to the
    // structure therefore selects folder 2 and row 1 of its two rows, and shows the picture.
    page.Start();
    view.SetView(EinzelteileView::Liste);
    page.OnViewClicked();
    view.listSelection = 1; // AB-200: in "Alle Einsätze" only
    view.SetView(EinzelteileView::Struktur);
    page.OnViewClicked();
    EXPECT_EQ(view.controlsOf, EinzelteileView::Struktur);
    EXPECT_EQ(view.selectedFolder, 2);
    EXPECT_EQ(view.folderListCount, 2);
    EXPECT_EQ(view.folderListSelection, 1);
    EXPECT_TRUE(view.pictureShown);

    // Choosing another folder refills its list without a selection, so the picture is hidden. Row
    // 1 of "Rahmen" (CD-*) is CD-400, which is row 3 of the full list.
    view.selectedFolder = 4; // "Rahmen"
    page.OnFolderSelected();
    EXPECT_FALSE(view.pictureShown);
    view.folderListSelection = 1; // CD-400
    view.SetView(EinzelteileView::Liste);
    page.OnViewClicked();
    EXPECT_EQ(view.listSelection, 3);

    view.listSelection = 0; // AB-100: "Steckdosen" is the first folder that lists it
    view.SetView(EinzelteileView::Struktur);
    page.OnViewClicked();
    EXPECT_EQ(view.selectedFolder, 1);
    EXPECT_EQ(view.folderListSelection, 0);

    view.folderListSelection = -1; // nothing selected: nothing is taken along
    view.listSelection = 2;
    view.SetView(EinzelteileView::Liste);
    page.OnViewClicked();
    EXPECT_EQ(view.listSelection, 2);
}

TEST_F(EinzelteilePageTest, ThePictureOfTheArticleWithItsNoteOrThePlaceholder)
{
    page.Start();
    view.SetView(EinzelteileView::Liste);
    page.OnViewClicked();
    // Each case without a picture of its own expects the catalogue's placeholder path, which the
    // fake stores with type -1.
    const std::string placeholder = katalog.GetPlaceholderPath().string();
    struct Case {
        int row;
        bool decodes;
        int type; // -1: the placeholder
        const char* note;
    };
    // AB-200's entry carries a code and "png" and gets the note "Bild:" with the colour text.
    // AB-100's entry, with neither, is shown as JPEG without a note.
    const Case cases[] = {
        {1, true, PngPicture, "Bild: (Farbe abw.)"},
        {0, true, JpegPicture, ""},
        {1, false, -1, ""}, // cannot be decoded: the placeholder without a note
        {2, true, -1, ""},  // no picture
        {3, true, -1, ""},  // code 0: no picture although the archive has one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        view.decodes = c.decodes;
        view.listSelection = c.row;
        page.OnArticleSelected();
        // Every case shows the picture control, whether with a picture or with the placeholder.
        EXPECT_TRUE(view.pictureShown);
        EXPECT_EQ(view.picture.second, c.type);
        if (c.type < 0)
            EXPECT_EQ(view.picture.first, placeholder);
        else
            EXPECT_EQ(view.picture.first, katalog.GetPicture(c.row == 1 ? "AB-200" : "AB-100").Bytes);
        EXPECT_EQ(view.pictureNote, c.note);
    }
}

TEST_F(EinzelteilePageTest, SavingNeedsAnArticleOfTheShownViewAndAnAmount)
{
    page.Start();
    view.listSelection = 1; // selected in the hidden list: the structure has no selection
    page.OnSpeichern();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Kein Teil in der Liste ausgew\xE4hlt !"});

    view.SetView(EinzelteileView::Liste);
    page.OnViewClicked();
    // A negative amount is refused with a message before any question is asked.
    view.amount = "-2";
    page.OnSpeichern();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Menge kleiner '0' nicht m\xF6glich!"});
    view.amount = "0";
    // The scripted "No" to the zero question cancels: nothing is saved and the page stays open.
    messages.QueueAnswer(platform::MessageAnswer::No);
    page.OnSpeichern();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Wirklich mit Menge '0' speichern ?"});
    EXPECT_TRUE(host.Positions.empty());
    EXPECT_FALSE(view.closed);

    // "3x" is saved as amount 3, so text after the leading number is not refused. With the box
    // checked, flag 1 and "A.1" go into the blob.
    view.amount = "3x";
    view.manualNrChecked = true;
    view.manualNr = "A.1";
    page.OnSpeichern();
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(host.Positions.size(), 1u);
    // The expected blob is built from AB-200's catalogue data, the amount 3, the flag and the
    // manual number.
    const SinglePartArticle ab200{"AB-200", "Wippe", "4012345000024", "Wippe (mit Symbol)", "20", 12.34};
    EXPECT_EQ(host.Positions[0].Bytes, SinglePartBlob(ab200, 3, 1, "A.1"));
    // A successful Speichern closes the main dialog with 1.
    EXPECT_EQ(view.closed, 1);
}

TEST_F(EinzelteilePageTest, SpeichernNeuKeepsThePageWithTheNextNumberAndTheSearchReady)
{
    page.Start();
    view.SetView(EinzelteileView::Liste);
    page.OnViewClicked();
    // The first save takes AB-100 with amount 2 and no manual number.
    view.listSelection = 0;
    view.amount = "2";
    page.OnSpeichernNeu();
    view.listSelection = 2;
    view.manualNrChecked = true;
    view.manualNr = "5";
    // After a save, the host's next number proposal replaces the typed manual number, while the
    // amount stays for the next part.
    host.NumberProposal = "6";
    page.OnSpeichernNeu();
    EXPECT_FALSE(view.closed);
    EXPECT_EQ(view.amount, "2");
    // In "Liste" the search text gets the focus, ready for the next part.
    EXPECT_TRUE(view.searchFocused);
    EXPECT_EQ(view.manualNr, "6"); // the host's proposal
    ASSERT_EQ(host.Positions.size(), 2u);
    EXPECT_EQ(SavedArticle(0), "AB-100");
    EXPECT_EQ(SavedArticle(1), "CD-300");

    view.searchFocused = false; // in the structure the search is hidden
    view.SetView(EinzelteileView::Struktur);
    page.OnViewClicked();
    // The list selection CD-300 is carried into the structure, so the third save succeeds without
    // focusing the search.
    page.OnSpeichernNeu();
    EXPECT_FALSE(view.searchFocused);
    EXPECT_EQ(host.Positions.size(), 3u);
}

TEST_F(EinzelteilePageTest, EditingSelectsTheStoredArticleOrSaysItIsGone)
{
    struct Case {
        const char* number;
        int selected;
        const char* message;
    };
    // "ab-200  " finds row 1, so stored numbers match regardless of case and trailing blanks. An
    // unknown number shows the not-found text with that number. An empty number shows an error
    // report instead.
    const Case cases[] = {
        {"ab-200  ", 1, nullptr},
        {"XX-1", -1, "Der Artikel mit ArtNr. 'XX-1' wurde nicht gefunden!"},
        {"", -1, "Error: File:EinzelteilePageController.cpp, Line:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Each case gets its own view and controller, because Load has to come before Start on a
        // fresh page.
        FakeEinzelteileView edited;
        CEinzelteilePageController editing{katalog, exe, strings, edited};
        exe.Context.SetTarget(SaveMode::Replace, 0);
        editing.Load(c.number, 4, 1, "B.2");
        editing.Start();
        // Found or not, an edited position opens on "Liste" with its stored amount (4 shown as
        // "4") and manual number.
        EXPECT_EQ(edited.saveText, "Ersetzen");
        EXPECT_EQ(edited.view, EinzelteileView::Liste);
        EXPECT_EQ(edited.listSelection, c.selected);
        EXPECT_EQ(edited.pictureShown, c.selected >= 0);
        EXPECT_EQ(edited.amount, "4");
        EXPECT_TRUE(edited.manualNrChecked);
        EXPECT_EQ(edited.manualNr, "B.2");
        const std::vector<std::string> shown = Shown();
        if (c.message == nullptr) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            // rfind at position 0 checks only the start of the text, so the error report's line
            // number does not matter.
            EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
        }
        if (c.selected < 0) {
            editing.OnSpeichern(); // "Ersetzen" without an article
            EXPECT_EQ(Shown(), std::vector<std::string>{"Kein Teil in der Liste ausgew\xE4hlt !"});
        }
    }
}

} // namespace
