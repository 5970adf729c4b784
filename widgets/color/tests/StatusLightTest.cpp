/*
 * Checks CStatusLight's defaults and painting. A rectangle should cover the widget inside a black
 * border, and an ellipse should leave the corners to a white parent. SetColorsAndRedraw should
 * both store the new fill and show it.
 */
#include "widgets/color/StatusLight.h"
#include "widgets/color/tests/QtTestApplication.h"

namespace {

const QColor kBorder(0, 0, 0);
const QColor kFill(0, 153, 51);

TEST(StatusLight, StartsAsABlackRingFilledWhite)
{
    CStatusLight light;
    EXPECT_EQ(light.BorderColour(), 0u);
    EXPECT_EQ(light.FillColour(), 0xFFFFFFu);
    EXPECT_EQ(light.Shape(), 0);
}

TEST(StatusLight, RectangleFillsTheWholeArea)
{
    CStatusLight light;
    light.resize(20, 12);
    light.SetColors(0, MakeColorRef(0, 153, 51), 1);
    const QImage image = Render(light);
    // A 20 × 12 widget has its outline on x 0 and 19 and on y 0 and 11, which leaves an inside of
    // 18 × 10 fill pixels.
    EXPECT_EQ(image.pixelColor(0, 0), kBorder);
    EXPECT_EQ(image.pixelColor(19, 11), kBorder);
    EXPECT_EQ(image.pixelColor(10, 0), kBorder);
    EXPECT_EQ(image.pixelColor(1, 1), kFill);
    EXPECT_EQ(image.pixelColor(18, 10), kFill);
    EXPECT_EQ(CountPixels(image, QRect(1, 1, 18, 10), kFill), 18 * 10);
}

TEST(StatusLight, EllipseLeavesTheCornersAlone)
{
    // A white auto-filled parent lets the corners outside the ellipse be told apart from the black
    // border and the green fill.
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    auto* light = new CStatusLight(&parent);
    light->setGeometry(0, 0, 20, 20);
    parent.resize(20, 20);
    light->SetColors(0, MakeColorRef(0, 153, 51), 0);
    const QImage image = Render(parent);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 10), kFill);
    EXPECT_EQ(image.pixelColor(10, 0), kBorder);
}

TEST(StatusLight, RedrawShowsTheNewColoursAtOnce)
{
    CStatusLight light;
    light.resize(10, 10);
    light.SetColors(0, 0xFFFFFF, 1);
    light.SetColorsAndRedraw(0, MakeColorRef(204, 0, 0));
    EXPECT_EQ(light.FillColour(), MakeColorRef(204, 0, 0));
    // The red fill must replace the white one set just before, at the light's centre.
    EXPECT_EQ(Render(light).pixelColor(5, 5), QColor(204, 0, 0));
}

} // namespace
