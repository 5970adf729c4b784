/*
 * Checks DrawKombination, which turns an evaluated CKombination into a KombinationDrawing of
 * shapes with rectangles, fills, texts and a hint position, using a small test catalogue. The
 * fixture's Draw evaluates first, so the segment statuses match the current devices and
 * orientation before they are drawn. With a frame, shape 0 is the frame and one shape per insert
 * follows it. A failing draw returns false, leaves no shapes and shows an error message.
 */
#include "plugins/combination/pages/KombinationDrawing.h"

#include "platform/CodePage.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pages/tests/PagesFixture.h"

using namespace combination;

namespace {

class KombinationDrawingTest : public PagesFixture {
protected:
    KombinationDrawing Draw()
    {
        // Evaluate runs before each draw because the loop changes the orientation, and the fills
        // follow the statuses that Evaluate derives.
        kombination.Evaluate();
        KombinationDrawing drawing;
        EXPECT_TRUE(DrawKombination(kombination, strings, drawing));
        return drawing;
    }
    // The order is left, top, right, bottom, so a rectangle compares directly with a brace list.
    static std::vector<int> Corners(const DluRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

    CKombination kombination{katalog, strings, exe};
};

} // namespace

TEST_F(KombinationDrawingTest, InsertsInTheColoursOfTheirStatusInsideTheFrame)
{
    kombination.SetType(PositionKind::Kombination);
    kombination.SetInsertProgramme(11);
    kombination.SetFrameProgramme(11);
    kombination.SetGangs(3);
    kombination.GetSegment(1)->DeviceId = 301; // takes gangs 1 and 2
    for (const std::int32_t orientation : {Vertical, Horizontal}) {
        kombination.SetOrientation(orientation);
        const KombinationDrawing drawing = Draw();
        ASSERT_EQ(drawing.Shapes.size(), 4u);
        const bool vertical = orientation == Vertical;
        // The inserts start at 59 along the running axis and at 15 across it, each 35 wide and 39
        // apart; the frame reaches 4 beyond them, so the vertical third insert spans 137 to 172
        // and the frame ends at 172 + 4 = 176.
        const std::vector<int> frameRect = vertical ? std::vector<int>{11, 55, 54, 176} : std::vector<int>{11, 55, 132, 98};
        const std::vector<int> thirdRect = vertical ? std::vector<int>{15, 137, 50, 172} : std::vector<int>{93, 59, 128, 94};
        EXPECT_EQ(Corners(drawing.Shapes[0].Rect), frameRect);
        EXPECT_EQ(Corners(drawing.Shapes[3].Rect), thirdRect);
        EXPECT_EQ(drawing.Shapes[0].Fill, DrawingColour::Ok);
        // The double socket has no horizontal variant.
        EXPECT_EQ(drawing.Shapes[1].Fill, vertical ? DrawingColour::Ok : DrawingColour::Error);
        // When vertical, the second gang is covered by the double socket; when horizontal, the
        // double socket is in error and the gang is drawn black.
        EXPECT_EQ(drawing.Shapes[2].Fill, vertical ? DrawingColour::Covered : DrawingColour::Black);
        // The empty third insert: a black ellipse on the background, numbered in white.
        EXPECT_TRUE(drawing.Shapes[3].Ellipse);
        EXPECT_TRUE(drawing.Shapes[3].BackgroundFirst);
        EXPECT_EQ(drawing.Shapes[3].TextColour, DrawingColour::White);
        EXPECT_EQ(drawing.Shapes[3].Texts[0].Text, "3");
        EXPECT_EQ(drawing.Shapes[1].TextColour, DrawingColour::Black);
        // Both hint values are the same in both orientations; 50 equals the right edge of the
        // first insert (15 + 35).
        EXPECT_EQ(drawing.HintLeft, 50);
        EXPECT_EQ(drawing.HintCentreY, 76);
    }
    // Without a frame nothing is drawn behind the inserts, and an empty one is not filled first.
    kombination.SetWithFrame(false);
    // With the frame gone, shape 2 is the third insert.
    const KombinationDrawing without = Draw();
    ASSERT_EQ(without.Shapes.size(), 3u);
    EXPECT_FALSE(without.Shapes[2].BackgroundFirst);
}

TEST_F(KombinationDrawingTest, CompleteDeviceIsLabelledInOneOrTwoLines)
{
    kombination.SetType(PositionKind::CompleteDevice);
    kombination.SetInsertProgramme(11);
    kombination.GetSegment(1)->DeviceId = 50011;
    kombination.SetOrientation(Vertical);
    KombinationDrawing drawing = Draw();
    ASSERT_EQ(drawing.Shapes.size(), 1u);
    // The complete device covers two insert pitches: 59 to 129 is 70 high in the vertical case,
    // and 15 to 85 is 70 wide in the horizontal one.
    EXPECT_EQ(Corners(drawing.Shapes[0].Rect), (std::vector<int>{11, 59, 54, 129}));
    EXPECT_EQ(drawing.Shapes[0].Fill, DrawingColour::Ok);
    ASSERT_EQ(drawing.Shapes[0].Texts.size(), 2u);
    EXPECT_EQ(drawing.Shapes[0].Texts[0].Text, "Komplett-");
    EXPECT_EQ(drawing.Shapes[0].Texts[0].Placement, TextPlacement::Bottom);
    // The first line sits at the bottom of the upper half (59 to 94) and the second at the top of
    // the rest, so the two lines meet in the middle.
    EXPECT_EQ(Corners(drawing.Shapes[0].Texts[0].Rect), (std::vector<int>{11, 59, 54, 94}));
    // Labels come as code-page text, so the umlaut is compared after conversion to UTF-8.
    EXPECT_EQ(platform::Utf8FromAnsi(drawing.Shapes[0].Texts[1].Text), "gerät");
    EXPECT_EQ(drawing.Shapes[0].Texts[1].Placement, TextPlacement::Top);
    EXPECT_EQ(drawing.HintLeft, 54);

    kombination.SetOrientation(Horizontal);
    drawing = Draw();
    EXPECT_EQ(Corners(drawing.Shapes[0].Rect), (std::vector<int>{15, 59, 85, 98}));
    ASSERT_EQ(drawing.Shapes[0].Texts.size(), 1u);
    EXPECT_EQ(platform::Utf8FromAnsi(drawing.Shapes[0].Texts[0].Text), "Komplettgerät");
}

TEST_F(KombinationDrawingTest, IntegratedFrameIsBlueAndAnUnknownOrientationIsReported)
{
    kombination.SetType(PositionKind::Kombination);
    kombination.SetInsertProgramme(11);
    kombination.SetFrameProgramme(11);
    kombination.GetSegment(0)->DeviceId = 20009999; // as an evaluation of a device with its own frame leaves it
    KombinationDrawing drawing;
    // No Evaluate here, so segment 0 keeps the device id set above.
    ASSERT_TRUE(DrawKombination(kombination, strings, drawing));
    EXPECT_EQ(drawing.Shapes[0].Fill, DrawingColour::Covered);

    // 0x1234 is neither Vertical nor Horizontal; the same drawing is reused, so its emptiness
    // shows that a failed draw clears earlier shapes.
    kombination.SetOrientation(0x1234);
    EXPECT_FALSE(DrawKombination(kombination, strings, drawing));
    EXPECT_TRUE(drawing.Shapes.empty());
    ASSERT_EQ(messages.Shown().size(), 1u);
    // rfind at position 0 checks that the message starts with this prefix.
    EXPECT_EQ(messages.Shown()[0].text.rfind("Error: File:KombinationDrawing.cpp, Line:", 0), 0u);
}
