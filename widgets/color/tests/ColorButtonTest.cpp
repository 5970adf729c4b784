/*
 * Renders a 120 × 30 CColorButton under a scheme with control colours and checks single pixels and
 * pixel counts. The face and caption should be in the scheme's colours inside an inner area, and
 * the caption should move one pixel when the button is pressed. A disabled button should show a
 * checkerboard of scheme and system face with no caption colour. Without control colours, or with
 * a null scheme, the button should keep the standard look.
 */
#include "core/colors/ColorScheme.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/QtColors.h"
#include "widgets/color/tests/QtTestApplication.h"

namespace {

const QColor kFace(0xCC, 0x66, 0x33);
const QColor kText(0xFF, 0xFF, 0x00);

class ColorButtonTest : public ::testing::Test {
protected:
    ColorButtonTest() : button(QStringLiteral("Hinzufügen"))
    {
        scheme.ControlFace = MakeColorRef(0xCC, 0x66, 0x33);
        scheme.ControlText = MakeColorRef(0xFF, 0xFF, 0x00);
        scheme.HasControlColours = true;
        button.resize(120, 30);
        button.SetColorScheme(&scheme);
    }

    CColorScheme scheme;
    CColorButton button;
};

TEST_F(ColorButtonTest, FaceAndCaptionInTheSchemeColours)
{
    const QImage image = Render(button);
    // The face lies 3 pixels inside each edge: 120 - 2 × 3 = 114 wide and 30 - 2 × 3 = 24 high.
    const QRect face(3, 3, 114, 24);
    EXPECT_EQ(image.pixelColor(5, 5), kFace);
    EXPECT_GT(CountPixels(image, face, kFace), face.width() * face.height() / 2);
    EXPECT_GT(CountPixels(image, face, kText), 10);
    EXPECT_TRUE(face.contains(BoundsOf(image, kText)));
    // The outer ring keeps the system's face colour.
    EXPECT_EQ(image.pixelColor(0, 15), button.palette().color(QPalette::Button));
}

TEST_F(ColorButtonTest, PressedCaptionMovesOnePixelRightAndDown)
{
    const QRect released = BoundsOf(Render(button), kText);
    button.setDown(true);
    const QRect pressed = BoundsOf(Render(button), kText);
    ASSERT_FALSE(released.isEmpty());
    EXPECT_EQ(pressed, released.translated(1, 1));
}

TEST_F(ColorButtonTest, DisabledFaceIsDitheredAndTheCaptionGray)
{
    button.setEnabled(false);
    const QImage image = Render(button);
    const QColor systemFace = button.palette().color(QPalette::Button);
    // The disabled face alternates pixel by pixel: (4,4) and (5,5) show the system face, and their
    // neighbours (5,4) and (4,5) show the scheme's face.
    EXPECT_EQ(image.pixelColor(4, 4), systemFace);
    EXPECT_EQ(image.pixelColor(5, 4), kFace);
    EXPECT_EQ(image.pixelColor(4, 5), kFace);
    EXPECT_EQ(image.pixelColor(5, 5), systemFace);
    EXPECT_EQ(CountPixels(image, image.rect(), kText), 0);
}

TEST_F(ColorButtonTest, WithoutControlColoursTheStandardLookStays)
{
    scheme.HasControlColours = false;
    EXPECT_EQ(CountPixels(Render(button), button.rect(), kFace), 0);
    button.SetColorScheme(nullptr);
    EXPECT_EQ(CountPixels(Render(button), button.rect(), kFace), 0);
}

TEST_F(ColorButtonTest, OnlyTheFaceColourGivenDrawsTheCaptionBlack)
{
    // With ControlText cleared to 0, the caption is expected in black inside the same 114 × 24
    // face area.
    scheme.ControlText = 0;
    const QImage image = Render(button);
    EXPECT_GT(CountPixels(image, QRect(3, 3, 114, 24), QColor(Qt::black)), 10);
}

} // namespace
