#pragma once

#include "templates/file/TemplateFileContent.h"

// Points and rectangles of a view in pixels of the scrolled sheet.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelRect&) const = default;
    // Right and bottom edges are outside.
    bool Contains(PixelPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    PixelRect Moved(int dx, int dy) const;
    // The right and bottom edges moved, the top-left corner kept.
    PixelRect Resized(int dx, int dy) const;
    // Left not greater than right, top not greater than bottom.
    PixelRect Normalized() const;
    // The smallest rectangle that holds both, each taken normalised.
    PixelRect United(const PixelRect& other) const;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Tenths of a millimetre to screen pixels and back: a tenth of a millimetre is shown as 0.004 inch times
// the zoom. Results are truncated toward zero and kept within the int range.
class ViewGeometry {
public:
    // The screen's pixels per inch; the horizontal density converts both coordinates.
    ViewGeometry(int pixelsPerInchX, int pixelsPerInchY, double zoom);

    int ToPixels(int tenths) const;
    int ToTenths(int pixels) const;
    PixelRect ToPixels(const TemplateRect& rect) const;
    TemplateRect ToTenths(const PixelRect& rect) const;
    PixelPoint ToTenths(PixelPoint pixels) const;
    // The scrolled area of a sheet of this size; a negative size gives none.
    PixelSize ScrollSize(int width, int height) const;

private:
    double m_scaleX;
    double m_scaleY;
};
