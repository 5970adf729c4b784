/*
 * Checks the plain helpers behind the page-object dialogs, each called directly with hand-built
 * values and no dialog shown. They cover how a LogFont reads as one line of text and how a font
 * chosen in a font dialog is merged back into the stored LogFont. They also cover how picking a
 * placeholder line appends its placeholder, and how SheetForm turns sheet settings into the texts
 * of its edit fields and back.
 */
#include "designer/dialogs/FontChange.h"
#include "designer/dialogs/FontLine.h"
#include "designer/dialogs/Placeholders.h"
#include "designer/dialogs/SheetForm.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(FontLine, FaceAndPointsThenBoldUnderlinedItalic)
{
    struct Case {
        LogFont font;
        const char* line;
    };
    // The expected line is the face, then the points, then ",F" for a weight of 700 or more, then
    // ",U" and ",I". A weight of 699 stays plain, a strike-out adds nothing, and an unset face and
    // height read as the default face at 10 points.
    LogFont boldUnderlined;
    boldUnderlined.lfHeight = 12;
    boldUnderlined.lfWeight = 700;
    boldUnderlined.lfUnderline = 1;
    LogFont boldItalic;
    boldItalic.lfWeight = 900;
    boldItalic.lfItalic = 1;
    LogFont almostBold;
    almostBold.lfWeight = 699;
    almostBold.lfFaceName = "Times New Roman";
    almostBold.lfStrikeOut = 1;
    for (const Case& c : {Case{boldUnderlined, "Arial 12,F,U"}, Case{boldItalic, "Arial 10,F,I"},
                          Case{almostBold, "Times New Roman 10"}})
        EXPECT_EQ(c.line, FontLine(c.font));
}

TEST(FontAfterDialog, OnlyWhatTheUserChangedReplacesTheStoredFont)
{
    // stored holds values the dialog cannot show: weight 0, charset 0 and quality 5. opened is
    // what the dialog showed, so only a field of chosen that differs from opened may overwrite
    // stored.
    LogFont stored; // Arial 10, not installed: the dialog opened on its substitute
    stored.lfWeight = 0;
    stored.lfCharSet = 0;
    stored.lfQuality = 5;
    stored.lfUnderline = 1;
    const DialogFont opened{"DejaVu Sans", 10, 400, false, true, false};
    const auto changed = [&](auto change) {
        DialogFont chosen = opened;
        change(chosen);
        return chosen;
    };
    LogFont bigger = stored;
    bigger.lfHeight = 14;
    LogFont serif = stored;
    serif.lfFaceName = "DejaVu Serif";
    LogFont italic = stored;
    // A style change carries weight and italic together, so the stored weight 0 becomes the
    // dialog's 400.
    italic.lfWeight = 400;
    italic.lfItalic = 1;
    LogFont plain = stored;
    plain.lfUnderline = 0;
    plain.lfStrikeOut = 1;
    LogFont longName = stored;
    // The 40-character family is cut to its first 31 characters.
    longName.lfFaceName = "Eine Schrift mit einem sehr lan";
    struct Case {
        DialogFont chosen;
        LogFont expected;
        const char* what;
    };
    const Case cases[] = {
        {opened, stored, "OK without a change keeps every field, the face name too"},
        {changed([](DialogFont& f) { f.PointSize = 14; }), bigger, "another size"},
        {changed([](DialogFont& f) { f.Family = "DejaVu Serif"; }), serif, "another family"},
        {changed([](DialogFont& f) { f.Italic = true; }), italic, "another style: weight and italic"},
        {changed([](DialogFont& f) { f.Underline = false, f.StrikeOut = true; }), plain, "other effects"},
        {changed([](DialogFont& f) { f.Family = "Eine Schrift mit einem sehr langen Namen"; }), longName,
         "a face name is cut to what a file holds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FontAfterDialog(stored, opened, c.chosen)) << c.what;
}

// Finds the entry whose shown text matches and appends its placeholder to a fixed prefix, so an
// entry without a placeholder leaves the prefix unchanged.
std::string Picked(std::string_view shownText)
{
    const auto entries = PlaceholderEntries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const PlaceholderEntry& entry) { return entry.text == shownText; });
    EXPECT_NE(found, entries.end()) << shownText;
    std::string text = "Datum: ";
    AppendPlaceholder(text, found->placeholder);
    return text;
}

TEST(Placeholders, PickingALineAppendsItsPlaceholderAndHeadingsAppendNothing)
{
    EXPECT_EQ("Datum: #DATE#", Picked("Datum (Format: TT.MM.JJJJ)"));
    EXPECT_EQ("Datum: #PGSUM_PGSUM#", Picked("Preisgruppen-Summe"));
    EXPECT_EQ("Datum: ", Picked("ANSCHRIFTEN:"));
    EXPECT_EQ("Datum: ", Picked(""));
    const auto entries = PlaceholderEntries();
    // 56 entries, 46 of them with a placeholder; the other 10 are headings or blank lines.
    EXPECT_EQ(56u, entries.size());
    EXPECT_EQ(46, std::count_if(entries.begin(), entries.end(),
                                [](const PlaceholderEntry& entry) { return !entry.placeholder.empty(); }));
}

TEST(SheetForm, SizesInWholeMillimetresAndTheZoomAsTyped)
{
    LogFont verdana;
    verdana.lfFaceName = "Verdana";
    // Sizes are tenths of a millimetre and the texts show whole millimetres, so 2975 gives "297",
    // cut rather than rounded.
    SheetForm form(SheetSettings{2100, 2975, 1.5, verdana});
    EXPECT_EQ("297", form.HeightText);
    EXPECT_EQ("210", form.WidthText);
    EXPECT_EQ("1.5", form.ZoomText);
    EXPECT_EQ("Verdana", form.Font.lfFaceName);
    // Ten additions of 0.1 give 2.0000000000000004, yet the zoom text must still read "2".
    double tenSteps = 1.0;
    for (int i = 0; i < 10; ++i)
        tenSteps += 0.1;
    EXPECT_EQ("2", SheetForm(SheetSettings{2100, 2970, tenSteps, {}}).ZoomText) << "not 2.0000000000000004";

    form.HeightText = "210";
    // Store trims the blanks and multiplies by ten, so " 148 " becomes 1480.
    form.WidthText = " 148 ";
    form.Font.lfFaceName = "Arial";
    struct Case {
        const char* zoom;
        double stored;
    };
    // The zoom is stored as typed, with a comma taken as the decimal point. 0 and -1 are not
    // bounded here; the document's SetZoom does that.
    for (const Case& c : {Case{"0", 0.0}, Case{"-1", -1.0}, Case{"1,25", 1.25}, Case{"2.", 2.0}}) {
        form.ZoomText = c.zoom;
        SheetSettings sheet;
        form.Store(sheet);
        EXPECT_EQ(1480, sheet.Width);
        EXPECT_EQ(2100, sheet.Height);
        EXPECT_EQ(c.stored, sheet.Zoom) << c.zoom;
        EXPECT_EQ("Arial", sheet.DefaultFont.lfFaceName);
    }
    // 999999999 millimetres times ten exceeds int, so the stored value is 2147483640, the largest
    // multiple of ten within the int range.
    form.HeightText = "999999999";
    SheetSettings huge;
    form.Store(huge);
    EXPECT_EQ(2147483640, huge.Height) << "kept within the int range";
}

} // namespace
