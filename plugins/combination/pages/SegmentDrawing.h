#pragma once

#include "core/colors/ColorRef.h"
#include "plugins/combination/pages/DialogUnits.h"

#include <string>
#include <vector>

namespace combination {

class CSegment;

// How a text sits in its rectangle, always centred horizontally.
enum class TextPlacement { Centred, Bottom, Top };

struct DrawnText {
    DluRect Rect;
    std::string Text; // Windows-1252
    TextPlacement Placement = TextPlacement::Centred;
};

// One shape of a combination's drawing, drawn in list order with a one-pixel pen.
struct DrawnShape {
    DluRect Rect;
    bool Ellipse = false;      // an empty segment: a black ellipse
    bool BackgroundFirst = false; // the square is filled with the dialog's background before the ellipse
    ColorRef Fill = 0;
    ColorRef Pen = 0;
    ColorRef TextColour = 0;
    std::vector<DrawnText> Texts;
};

// Squares of one side in a column (vertical) or a row, a pitch apart from their first corner.
struct SquareRow {
    int Left;
    int Top;
    int Side;
    int Pitch;
    // The square of the 0-based index.
    DluRect Square(bool vertical, int index) const
    {
        return vertical ? DluRect{Left, Top + Pitch * index, Left + Side, Top + Side + Pitch * index}
                        : DluRect{Left + Pitch * index, Top, Left + Side + Pitch * index, Top + Side};
    }
};

// The fill of a segment by its status: green when ok (yellow when its properties changed), blue when
// covered by a device to its left, red on an error; black for an empty segment, which is drawn as an ellipse.
struct SegmentLook {
    bool Ellipse = false;
    ColorRef Fill = 0;
};
SegmentLook LookOfSegment(const CSegment& segment);

namespace DrawingColour {
inline constexpr ColorRef Black = MakeColorRef(0, 0, 0);
inline constexpr ColorRef White = MakeColorRef(255, 255, 255);
inline constexpr ColorRef Ok = MakeColorRef(0, 153, 51);
inline constexpr ColorRef Changed = MakeColorRef(255, 255, 0);
inline constexpr ColorRef Covered = MakeColorRef(51, 51, 255);
inline constexpr ColorRef Error = MakeColorRef(204, 0, 0);
inline constexpr ColorRef LightGrey = MakeColorRef(204, 204, 204);
inline constexpr ColorRef Editing = MakeColorRef(51, 255, 255); // the segment the device dialog edits
} // namespace DrawingColour

} // namespace combination
