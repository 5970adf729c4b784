#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct LogFont;

// A rectangle on the print device, in device pixels, y growing downwards.
struct DeviceRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    bool operator==(const DeviceRect&) const = default;
};

// How wide and how tall a text is when laid out.
struct TextExtent {
    int Width = 0;
    int Height = 0;
};

enum class TextAlign { Left, Right };

// What printing draws on: a printer, a preview or a PDF page, or a fake in tests. Texts are Windows-1252.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    virtual int PixelsPerInchX() const = 0;
    virtual int PixelsPerInchY() const = 0;

    // Adds a device font made from a template font, pixelHeight pixels high (the character height without the
    // leading); fonts are numbered in the order they are added.
    virtual void AddFont(const LogFont& font, int pixelHeight) = 0;
    virtual std::size_t FontCount() const = 0;
    virtual void SelectFont(std::size_t index) = 0;
    virtual void ClearFonts() = 0;

    // The extent of a text in the selected font. With wordBreak, lines are broken at blanks to stay within
    // width; a single word wider than that is not broken, so the extent is wider. Line breaks ("\n") always
    // start a new line.
    virtual TextExtent MeasureText(std::string_view text, int width, bool wordBreak) = 0;
    // Draws the text from the rectangle's top, aligned within its width, laid out as MeasureText lays it out;
    // nothing is clipped.
    virtual void DrawText(std::string_view text, const DeviceRect& rect, TextAlign align, bool wordBreak) = 0;
    // A solid black horizontal line.
    virtual void DrawLine(int left, int right, int y, int penWidth) = 0;
    // The picture of the file stretched into the rectangle, transparent parts white; nothing when the file
    // holds no picture.
    virtual void DrawPicture(const std::string& path, const DeviceRect& rect) = 0;
};
