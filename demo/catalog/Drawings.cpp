/*
 * Draws the demo catalogue's pictures from rectangles, ellipses and shading on RgbImage canvases,
 * with colours as 0xRRGGBB values varied through Lighter. Three private helpers draw the recurring
 * parts: Plate draws a darker rim around a shaded face, Rocker draws a lighter face shaded only on
 * its upper half, and Socket draws a round recess with two pins and two grey clips. Each public
 * function makes a white canvas of fixed size and layers helpers and shapes on it. Later shapes
 * paint over earlier ones, so the order of the calls decides what stays visible.
 */
#include "demo/catalog/Drawings.h"

namespace democatalog {
namespace {

constexpr std::uint32_t Background = 0xFFFFFF;
constexpr std::uint32_t Outline = 0x505458;

void Plate(RgbImage& image, int left, int top, int right, int bottom, std::uint32_t rgb)
{
    // The whole rectangle is first filled 40 darker per channel; the face inset by 2 then leaves a
    // 2-pixel rim of that colour.
    image.FillRect(left, top, right, bottom, Lighter(rgb, -40));
    image.FillRect(left + 2, top + 2, right - 2, bottom - 2, rgb);
    // Strength 14 brightens the face's top rows by up to 14 per channel and darkens its bottom
    // rows by about as much.
    image.Shade(left + 2, top + 2, right - 2, bottom - 2, 14);
}

void Rocker(RgbImage& image, int left, int top, int right, int bottom, std::uint32_t rgb)
{
    image.FillRect(left, top, right, bottom, Lighter(rgb, -25));
    image.FillRect(left + 1, top + 1, right - 1, bottom - 1, Lighter(rgb, 8));
    // Only the upper half, down to (top + bottom) / 2, is shaded, so the lower half keeps its flat
    // colour.
    image.Shade(left + 1, top + 1, right - 1, (top + bottom) / 2, 12);
}

void Socket(RgbImage& image, int cx, int cy, int radius, std::uint32_t rgb)
{
    image.FillEllipse(cx - radius, cy - radius, cx + radius, cy + radius, Lighter(rgb, -45));
    image.FillEllipse(cx - radius + 3, cy - radius + 3, cx + radius - 3, cy + radius - 3, Lighter(rgb, -12));
    // The pin grows with the socket: radius 32 gives 32 / 6 + 1 = 6. The pins sit half a radius
    // left and right of the centre.
    const int pin = radius / 6 + 1;
    image.FillEllipse(cx - radius / 2 - pin, cy - pin, cx - radius / 2 + pin, cy + pin, 0x202020);
    image.FillEllipse(cx + radius / 2 - pin, cy - pin, cx + radius / 2 + pin, cy + pin, 0x202020);
    // Two 4-pixel-wide grey clips sit just inside the rim, one at the top and one at the bottom.
    image.FillRect(cx - 2, cy - radius + 3, cx + 2, cy - radius + 8, 0xA0A0A0);
    image.FillRect(cx - 2, cy + radius - 8, cx + 2, cy + radius - 3, 0xA0A0A0);
}

void Frame(RgbImage& image, int gangs, std::uint32_t rgb)
{
    // The canvas width is used for both axes, so the canvas must be square, as DrawArticle's 96 x
    // 96 is.
    const int size = image.Width;
    // Pitch is the width of one gang: on 96 pixels, one gang gets 80 and five gangs get 16. Top
    // centres a plate of pitch + 16 pixels in height: 0 for one gang, 32 for five.
    const int pitch = (size - 16) / gangs;
    const int top = (size - pitch - 16) / 2;
    // The openings are cut into the plate 8 pixels below its top edge, and each one is inset by 2
    // pixels on each side of its pitch cell.
    Plate(image, 4, top, size - 4, top + pitch + 16, rgb);
    for (int g = 0; g < gangs; ++g)
        image.FillRect(10 + g * pitch + 2, top + 8, 10 + (g + 1) * pitch - 2, top + pitch + 8, Background);
}

} // namespace

RgbImage DrawProgramme(std::uint32_t insertRgb)
{
    RgbImage image(121, 121, Background);
    Plate(image, 14, 14, 107, 107, insertRgb);
    Rocker(image, 30, 30, 91, 91, insertRgb);
    image.FillRect(56, 40, 65, 44, Lighter(insertRgb, -60));
    return image;
}

RgbImage DrawCombination(std::uint32_t insertRgb, std::uint32_t frameRgb)
{
    RgbImage image(150, 113, Background);
    Plate(image, 10, 4, 140, 109, frameRgb);
    // This 1-pixel darker line marks the frame's opening. The insert plate drawn next starts 3
    // pixels inside it.
    image.FrameRect(33, 14, 117, 99, 1, Lighter(frameRgb, -50));
    Plate(image, 36, 17, 114, 96, insertRgb);
    Rocker(image, 48, 29, 102, 84, insertRgb);
    return image;
}

RgbImage DrawArticle(const std::string& glyph, std::uint32_t rgb)
{
    RgbImage image(96, 96, Background);
    // The glyph must be exactly "rahmen" plus one digit from 1 to 5, and glyph[6] - '0' turns that
    // digit into the gang count. "rahmen6" or "rahmen12" falls through to the plain plate.
    if (glyph.starts_with("rahmen") && glyph.size() == 7 && glyph[6] >= '1' && glyph[6] <= '5') {
        Frame(image, glyph[6] - '0', rgb);
    } else if (glyph == "wippe") {
        Rocker(image, 14, 14, 82, 82, rgb);
        image.FillRect(44, 22, 52, 25, Lighter(rgb, -60));
    } else if (glyph == "taster") {
        Rocker(image, 14, 14, 82, 82, rgb);
        image.FillEllipse(40, 40, 56, 56, Lighter(rgb, -50));
    } else if (glyph == "steckdose") {
        Plate(image, 8, 8, 88, 88, rgb);
        Socket(image, 48, 48, 32, rgb);
    } else if (glyph == "einsatz") {
        image.FillRect(16, 16, 80, 80, 0x9A9EA2);
        image.FrameRect(16, 16, 80, 80, 3, Outline);
        image.FillEllipse(30, 30, 66, 66, 0xC8CACC);
        image.FillRect(6, 44, 90, 52, 0x9A9EA2);
    } else if (glyph == "melder") {
        image.FillEllipse(8, 8, 88, 88, Lighter(rgb, -30));
        image.FillEllipse(12, 12, 84, 84, rgb);
        image.FillEllipse(36, 36, 60, 60, 0xD83020);
    } else if (glyph == "dimmer") {
        Plate(image, 8, 8, 88, 88, rgb);
        image.FillEllipse(24, 24, 72, 72, Lighter(rgb, -35));
        image.FillRect(46, 26, 50, 42, 0x303030);
    } else if (glyph == "daten") {
        Plate(image, 8, 8, 88, 88, rgb);
        image.FillRect(24, 38, 42, 56, 0x303030);
        image.FillRect(54, 38, 72, 56, 0x303030);
    } else if (glyph == "usb") {
        Plate(image, 8, 8, 88, 88, rgb);
        image.FillRect(28, 42, 44, 50, 0x303030);
        image.FillRect(54, 40, 66, 52, 0x303030);
    } else {
        Plate(image, 12, 12, 84, 84, rgb);
    }
    return image;
}

RgbImage DrawNoPicture()
{
    RgbImage image(96, 96, Background);
    image.FrameRect(12, 12, 84, 84, 3, 0xB4B4B4);
    // Each step paints a 3 x 3 square one pixel further along both diagonals. The second square
    // mirrors the first, running from right to left, which crosses the plate out.
    for (int i = 0; i < 66; ++i) {
        image.FillRect(15 + i, 15 + i, 18 + i, 18 + i, 0xC8C8C8);
        image.FillRect(78 - i, 15 + i, 81 - i, 18 + i, 0xC8C8C8);
    }
    return image;
}

} // namespace democatalog
