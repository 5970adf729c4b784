/*
 * Tests of the template editor, driven as a view drives it: pointer presses, releases and moves in
 * pixels at 96 dpi and zoom 1, with the edit mode and current page set on the shared designer
 * state. The fixture builds a document with three fields on the first page and one on the
 * following pages and saves it, so each test starts unmodified. Field dialogs are scripted: they
 * record what was opened and answer as the test sets. Expected rectangles are traced from tenths
 * to pixels and back, where truncation at 0.384 pixels per tenth shifts values by a tenth or so.
 */
#include "designer/view/TemplateEditor.h"

#include "designer/document/LayoutorDoc.h"
#include "designer/document/TemplateView.h"
#include "designer/view/FieldDialogs.h"
#include "platform/tests/TestFiles.h"

#include <gtest/gtest.h>

namespace {

constexpr int Dpi = 96; // 0.384 pixels per tenth of a millimetre at zoom 1

// Each edit dialog logs its kind with the field's value before editing, then writes newValue into
// the field whatever it answers, so a test can tell whether the editor kept the dialog's change.
class ScriptedFieldDialogs : public FieldDialogs {
public:
    bool EditContent(SiteObject& field) override
    {
        opened.push_back("Inhalt:" + field.Value);
        field.Value = newValue;
        return answer;
    }
    bool EditPicture(SiteObject& field) override
    {
        opened.push_back("Bild:" + field.Value);
        field.Value = newValue;
        return answer;
    }
    ObjectType AskObjectType() override
    {
        opened.push_back("Objekttyp");
        return objectType;
    }

    std::vector<std::string> opened;
    bool answer = true;
    std::string newValue = "bearbeitet";
    ObjectType objectType = ObjectType::Text;
};

// A field with a rectangle in tenths and a value; isPicture 1 makes it a picture field, which
// selects the picture dialog in content mode.
SiteObject Field(TemplateRect rect, const char* value, int isPicture = 0)
{
    SiteObject field;
    field.rect = rect;
    field.Value = value;
    field.IsPicture = isPicture;
    return field;
}

struct EditorFixture : testing::Test {
    EditorFixture()
    {
        document.OnNewDocument();
        // Pixels at 96 dpi: 115..230 x 38..76, 192..384 x 38..76, and the second overlapping the first.
        document.Site1Objects = {Field({300, 100, 600, 200}, "eins"), Field({500, 100, 1000, 200}, "zwei", 1),
                                 Field({1500, 1500, 1600, 1600}, "drei")};
        document.Site2Objects = {Field({100, 100, 200, 200}, "Folgeseite")};
        EXPECT_TRUE(document.OnSaveDocument(folder / "a.tp1")); // clears the modified flag
    }
    void Click(PixelPoint at)
    {
        editor.OnLeftButtonDown(at);
        editor.OnLeftButtonUp(at);
    }
    // Press and release at different points with no move between them, so only the release point
    // gives the displacement.
    void Drag(PixelPoint from, PixelPoint to)
    {
        editor.OnLeftButtonDown(from);
        editor.OnLeftButtonUp(to);
    }

    TempFolder folder;
    CLayoutorDoc document;
    DesignerState state;
    ScriptedFieldDialogs dialogs;
    TemplateEditor editor{document, state, dialogs, Dpi, Dpi};
};

TEST_F(EditorFixture, TheFirstFieldOfTheCurrentPageUnderThePointIsHit)
{
    // Field 0 spans 115..230 x 38..76 pixels and field 1 192..384 x 38..76; at (230, 75) the
    // first's right edge is already outside, so only the second is hit.
    EXPECT_EQ(0u, editor.FindFieldAt({200, 50}));
    EXPECT_EQ(0u, editor.FindFieldAt({192, 38})) << "both overlap there: the first in the array";
    EXPECT_EQ(0u, editor.FindFieldAt({229, 75}));
    EXPECT_EQ(1u, editor.FindFieldAt({230, 75}));
    EXPECT_EQ(std::nullopt, editor.FindFieldAt({384, 50})) << "the right edge is outside";
    EXPECT_EQ(std::nullopt, editor.FindFieldAt({200, 76})) << "the bottom edge is outside";
    state.CurrentSite = Site::FollowingPages;
    // The following pages' one field lies at 38..76 x 38..76 pixels, so (50, 50) hits it and (200,
    // 50) hits nothing there.
    EXPECT_EQ(0u, editor.FindFieldAt({50, 50}));
    EXPECT_EQ(std::nullopt, editor.FindFieldAt({200, 50}));
}

TEST_F(EditorFixture, MovingAFieldDropsItOnePixelFurtherAndAClickMovesNothing)
{
    const TemplateRect before = document.Site1Objects[0].rect;
    ASSERT_FALSE(document.IsModified());
    // Releasing where pressed leaves the rectangle as it was, without the extra pixel a real move
    // gets, yet still marks the document modified.
    Click({150, 50});
    EXPECT_EQ(before, document.Site1Objects[0].rect);
    EXPECT_TRUE(document.IsModified()) << "every release marks the template modified";

    editor.OnLeftButtonDown({150, 50});
    // While dragging, the field is drawn shifted by the pointer's 38 pixels only: 115 + 38 = 153
    // and 230 + 38 = 268, without the pixel added on release.
    EXPECT_EQ((PixelRect{153, 38, 268, 76}), editor.FieldsOnScreen({188, 50})[0].rect) << "drawn where dragged";
    editor.OnLeftButtonUp({188, 50});
    // 115..230 x 38..76 moved by 38 + 1 and 0 + 1 pixels: 154..269 x 39..77, back in tenths.
    EXPECT_EQ((TemplateRect{401, 101, 700, 200}), document.Site1Objects[0].rect);
    EXPECT_FALSE(editor.IsDragging());
}

TEST_F(EditorFixture, ResizingPastTheTopLeftCornerLeavesANormalisedRectangle)
{
    state.Mode = EditMode::Size;
    // In size mode a press anywhere inside the field moves its right and bottom edges by the
    // pointer's displacement, here -100 and -30 pixels.
    Drag({120, 40}, {20, 10});
    // Right and bottom edges 230, 76 moved by -100, -30 to 130, 46, then the whole by one pixel:
    // 116..131 x 39..47.
    EXPECT_EQ((TemplateRect{302, 101, 341, 122}), document.Site1Objects[0].rect);
    // 576..614 x 576..614 to 576..14 x 576..14, one pixel further, normalised: 15..577 x 15..577.
    Drag({600, 600}, {0, 0});
    EXPECT_EQ((TemplateRect{39, 39, 1502, 1502}), document.Site1Objects[2].rect);
}

TEST_F(EditorFixture, ResizingAWorkAreaGivesTheOtherPageTheSameWidthMovingDoesNot)
{
    // The first page's work area is 76..729 x 384..1063 pixels.
    state.Mode = EditMode::Position;
    // A 38-pixel move plus the extra pixel shifts the work area to 115..768 x 385..1064 pixels,
    // which are 299, 1002, 2000, 2770 in tenths; the other page's area stays put.
    Drag({400, 800}, {438, 800});
    EXPECT_EQ((TemplateRect{299, 1002, 2000, 2770}), document.WorkAreaSite1);
    EXPECT_EQ((TemplateRect{200, 500, 1900, 2770}), document.WorkAreaSite2);

    state.Mode = EditMode::Size;
    // Shrinking the first page's work area by 38 pixels must carry the same width to the second
    // page while its left, top and bottom stay.
    Drag({400, 800}, {362, 800});
    const TemplateRect& first = document.WorkAreaSite1;
    const TemplateRect& second = document.WorkAreaSite2;
    EXPECT_EQ(first.right - first.left, second.right - second.left);
    EXPECT_EQ(200, second.left);
    EXPECT_EQ(500, second.top);
    EXPECT_EQ(2770, second.bottom);

    state.CurrentSite = Site::FollowingPages;
    // On the following pages in size mode, press and release at one point leave both widths equal.
    Drag({400, 800}, {400, 800});
    EXPECT_EQ(first.right - first.left, second.right - second.left) << "a click resizes nothing";
}

TEST_F(EditorFixture, DeleteModeRemovesEveryFieldUnderThePoint)
{
    state.Mode = EditMode::Delete;
    // No field covers (50, 10), so nothing is deleted.
    Click({50, 10});
    EXPECT_EQ(3u, document.Site1Objects.size()) << "no field there";
    // Both overlapping fields cover (200, 50) and both go, leaving only "drei"; the following
    // pages' field is untouched.
    Click({200, 50}); // inside the first and the second
    ASSERT_EQ(1u, document.Site1Objects.size());
    EXPECT_EQ("drei", document.Site1Objects[0].Value);
    EXPECT_EQ(1u, document.Site2Objects.size());
}

TEST_F(EditorFixture, NewModeAsksForTheKindAndPlacesAFortyByTenMillimetreField)
{
    state.Mode = EditMode::New;
    state.DefaultFont.lfFaceName = "Verdana";
    dialogs.objectType = ObjectType::Cancel;
    // Cancelling the kind question adds nothing, though the question was asked and logged.
    Click({115, 192});
    EXPECT_EQ(3u, document.Site1Objects.size());

    dialogs.objectType = ObjectType::Text;
    // (115, 192) pixels are 299 and 500 tenths, and the new field is 400 by 100 tenths from there:
    // 299..699 x 500..600.
    Click({115, 192}); // 30 mm, 50 mm
    dialogs.objectType = ObjectType::Picture;
    // A new field is placed even over existing fields.
    Click({200, 50}); // over existing fields
    ASSERT_EQ(5u, document.Site1Objects.size());
    const SiteObject& text = document.Site1Objects[3];
    EXPECT_EQ((TemplateRect{299, 500, 699, 600}), text.rect);
    EXPECT_EQ("Neues Feld", text.Value);
    EXPECT_EQ(0, text.IsPicture);
    EXPECT_EQ(0, text.TextAdjust);
    EXPECT_EQ("Verdana", text.Font.lfFaceName);
    EXPECT_EQ(1, document.Site1Objects[4].IsPicture);
    // Three kind questions in all, one per click, including the cancelled one.
    EXPECT_EQ(3u, dialogs.opened.size());
}

TEST_F(EditorFixture, ContentModeOpensTheDialogOfTheFieldsKindOnACopy)
{
    state.Mode = EditMode::Content;
    // The dialog writes "bearbeitet" but answers no, and the document keeps "eins": the dialog
    // edits a copy that is stored only on yes.
    dialogs.answer = false;
    Click({150, 50});
    EXPECT_EQ("eins", document.Site1Objects[0].Value);
    dialogs.answer = true;
    Click({150, 50});
    // (300, 50) lies only in field 1, a picture, so the picture dialog opens; (20, 20) hits no
    // field and opens nothing.
    Click({300, 50});
    Click({20, 20});
    EXPECT_EQ((std::vector<std::string>{"Inhalt:eins", "Inhalt:eins", "Bild:zwei"}), dialogs.opened);
    EXPECT_EQ("bearbeitet", document.Site1Objects[0].Value);
    EXPECT_EQ("bearbeitet", document.Site1Objects[1].Value);
    EXPECT_EQ((TemplateRect{300, 100, 600, 200}), document.Site1Objects[0].rect);
}

TEST_F(EditorFixture, TheCursorOverAFieldShowsTheEditMode)
{
    // Only position, size and content modes show a special cursor over a field; new and delete
    // show the arrow.
    const std::pair<EditMode, ViewCursor> cases[] = {{EditMode::Position, ViewCursor::Move},
                                                     {EditMode::Size, ViewCursor::Resize},
                                                     {EditMode::Content, ViewCursor::Cross},
                                                     {EditMode::New, ViewCursor::Arrow},
                                                     {EditMode::Delete, ViewCursor::Arrow}};
    for (const auto& [mode, cursor] : cases) {
        state.Mode = mode;
        const auto overField = editor.OnMouseMove({150, 50});
        EXPECT_EQ(cursor, overField.cursor);
        // Over a field a redraw is requested in every mode; over empty space neither a special
        // cursor nor a redraw.
        EXPECT_TRUE(overField.redraw);
        const auto elsewhere = editor.OnMouseMove({10, 10});
        EXPECT_EQ(ViewCursor::Arrow, elsewhere.cursor);
        EXPECT_FALSE(elsewhere.redraw);
    }
}

TEST_F(EditorFixture, EditsRedrawEveryViewOfTheDocument)
{
    struct CountingView : TemplateView {
        void UpdateScrollSizes() override {}
        void Redraw() override { ++redraws; }
        int redraws = 0;
    } other;
    // A second view on the same document must be redrawn once by a single click; it is removed
    // before it goes out of scope, so the document keeps no address of a destroyed view.
    document.AddView(&other);
    Click({150, 50});
    EXPECT_EQ(1, other.redraws);
    document.RemoveView(&other);
}

TEST_F(EditorFixture, TheSheetAndTheWorkAreaFollowTheZoom)
{
    // 806 x 1140 pixels at 0.384 per tenth match a 2100 x 2970 tenth sheet; at zoom 2 the factor
    // is 0.768, giving 1612 x 2280.
    EXPECT_EQ((PixelSize{806, 1140}), editor.SheetSize());
    EXPECT_EQ((PixelRect{76, 384, 729, 1063}), editor.WorkAreaOnScreen({}));
    document.SetZoom(2.0);
    EXPECT_EQ((PixelSize{1612, 2280}), editor.SheetSize());
    EXPECT_EQ((PixelRect{153, 768, 1459, 2127}), editor.WorkAreaOnScreen({}));
}

TEST_F(EditorFixture, TheDrawingAreaHoldsTheSheetAndTheFieldsOfTheCurrentPageBeyondIt)
{
    EXPECT_EQ((PixelRect{0, 0, 806, 1140}), editor.DrawingArea()) << "all on the sheet";
    // 1000 x 500 tenths are 384 x 192 pixels, and field "drei" at 576..614 pixels reaches past
    // both edges, so the area grows to 614 x 614.
    document.Width = 1000; // made smaller: "drei" (576..614) sticks out
    document.Height = 500;
    EXPECT_EQ((PixelRect{0, 0, 614, 614}), editor.DrawingArea());
    // The reversed rectangle is taken normalised: -500..-100 x 2800..3000 tenths are -192..-38 x
    // 1075..1152 pixels, widening the area to the left and down.
    document.Site1Objects.push_back(Field({-500, 3000, -100, 2800}, "links, verdreht"));
    EXPECT_EQ((PixelRect{-192, 0, 614, 1152}), editor.DrawingArea());
    state.CurrentSite = Site::FollowingPages; // its one field lies on the sheet
    EXPECT_EQ((PixelRect{0, 0, 384, 192}), editor.DrawingArea());
}

} // namespace
