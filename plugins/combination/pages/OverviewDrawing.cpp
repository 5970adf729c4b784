/*
 * Lays out the device dialog's overview. Inserts are drawn as squares in a row or a column, and a
 * complete device as one rectangle as long as two squares. Each shape is coloured by
 * LookOfSegment. Clicks are mapped back to insert numbers through the same SquareRect layout that
 * drawing uses, so changing the constants moves both together.
 */
#include "plugins/combination/pages/OverviewDrawing.h"

#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

// Squares of 12 dialog units, 14 apart, from (3, 1).
constexpr int kLeft = 3;
constexpr int kTop = 1;
constexpr int kSide = 12;
// With a pitch of 14 and a side of 12, neighbouring squares are 2 units apart.
constexpr int kPitch = 14;

DluRect SquareRect(bool vertical, int index)
{
    return SquareRow{kLeft, kTop, kSide, kPitch}.Square(vertical, index);
}

DluRect DeviceRect(bool vertical)
{
    // The device spans the first two squares' length, side plus pitch (26 units). Vertically that
    // is (3,1) to (15,27).
    return vertical ? DluRect{kLeft, kTop, kLeft + kSide, kTop + kSide + kPitch}
                    : DluRect{kLeft, kTop, kLeft + kSide + kPitch, kTop + kSide};
}

DrawnShape OverviewShape(const CSegment& segment, const DluRect& rect)
{
    const SegmentLook look = LookOfSegment(segment);
    DrawnShape shape;
    shape.Rect = rect;
    shape.Ellipse = look.Ellipse;
    shape.Fill = look.Fill;
    shape.Pen = DrawingColour::Black;
    shape.TextColour = DrawingColour::LightGrey;
    return shape;
}

} // namespace

std::vector<DrawnShape> DrawOverview(const CKombination& kombination, int currentSegment,
                                     const platform::StringTable& strings)
{
    const std::int32_t orientation = kombination.GetOrientation();
    // Any other orientation is reported and yields no shapes.
    if (orientation != Vertical && orientation != Horizontal) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return {};
    }
    const bool vertical = orientation == Vertical;
    std::vector<DrawnShape> shapes;
    if (kombination.IsDevice()) {
        // A complete device is drawn from segment 1 only. Without that segment the result is
        // empty.
        if (const CSegment* device = kombination.GetSegment(1)) {
            DrawnShape shape = OverviewShape(*device, DeviceRect(vertical));
            shape.Texts.push_back({shape.Rect, strings.Get(PlavoraString::CompleteDeviceShort), TextPlacement::Centred});
            shapes.push_back(std::move(shape));
        }
        return shapes;
    }
    // The loop draws nothing for a kind that is neither device nor combination, and it stops at
    // the first missing insert.
    for (int i = 1; kombination.IsKombination() && i <= kombination.GetGangs(); ++i) {
        const CSegment* insert = kombination.GetSegment(i);
        if (insert == nullptr)
            break;
        DrawnShape shape = OverviewShape(*insert, SquareRect(vertical, i - 1));
        if (i == currentSegment)
            shape.Pen = shape.TextColour = DrawingColour::Editing;
        shape.Texts.push_back({shape.Rect, std::to_string(i), TextPlacement::Centred});
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

int HitOverview(const CKombination& kombination, double x, double y)
{
    const std::int32_t orientation = kombination.GetOrientation();
    // An invalid orientation gives 0 here without a report, unlike DrawOverview.
    if (orientation != Vertical && orientation != Horizontal)
        return 0;
    // The first square containing the point wins, and only squares up to the gang count are
    // tested.
    for (int i = 1; i <= kombination.GetGangs(); ++i)
        if (SquareRect(orientation == Vertical, i - 1).Contains(x, y))
            return i;
    return 0;
}

DluRect OverviewArea()
{
    // The fifth square's far edge plus one, in both directions: 3+56+12+1 = 72 wide and 1+56+12+1
    // = 70 high. This covers either orientation.
    return {0, 0, kLeft + kPitch * 4 + kSide + 1, kTop + kPitch * 4 + kSide + 1};
}

} // namespace combination
