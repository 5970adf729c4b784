/*
 * Lays out the combination page's drawing in dialog units, and maps a click back to a segment. A
 * complete device is one shape. A combination is an optional frame plus one numbered square per
 * gang, each filled by its segment's look and status. DrawKombination and HitKombination use the
 * same rectangles, so a change to one layout must be made in both. An orientation that is neither
 * vertical nor horizontal draws nothing and hits nothing.
 */
#include "plugins/combination/pages/KombinationDrawing.h"

#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

// Inserts are squares of 35 dialog units, 39 apart, from (15, 59); the frame reaches 4 units around them.
constexpr int kLeft = 15;
constexpr int kTop = 59;
constexpr int kSide = 35;
constexpr int kPitch = 39;
constexpr int kFrameMargin = 4;

// index is 0-based, so segment i is drawn at index i-1.
DluRect InsertRect(bool vertical, int index)
{
    return SquareRow{kLeft, kTop, kSide, kPitch}.Square(vertical, index);
}

DluRect FrameRect(bool vertical, int gangs)
{
    const int left = kLeft - kFrameMargin;
    const int top = kTop - kFrameMargin;
    // The far edge uses the pitch, because the last square ends 4 short of it. Example: 3 vertical
    // gangs give a frame from (11, 55) to (54, 176), while the last square ends at 59+39*2+35 =
    // 172.
    return vertical ? DluRect{left, top, kLeft + kSide + kFrameMargin, kTop + kPitch * gangs}
                    : DluRect{left, top, kLeft + kPitch * gangs, kTop + kSide + kFrameMargin};
}

// The complete device on the page, and the part of it that a click hits.
DluRect DeviceRect(bool vertical)
{
    return vertical ? DluRect{11, 59, 54, 129} : DluRect{15, 59, 85, 98};
}
DluRect DeviceClickRect(bool vertical)
{
    return vertical ? DluRect{15, 59, 50, 129} : DluRect{15, 59, 85, 94};
}

bool IsKnownOrientation(std::int32_t orientation)
{
    return orientation == Vertical || orientation == Horizontal;
}

DrawnShape SegmentShape(const CSegment& segment, const DluRect& rect, bool withFrame)
{
    const SegmentLook look = LookOfSegment(segment);
    DrawnShape shape;
    shape.Rect = rect;
    shape.Ellipse = look.Ellipse;
    // The background is drawn first only for an ellipse in a framed combination. Text is white on
    // an ellipse and black otherwise.
    shape.BackgroundFirst = look.Ellipse && withFrame;
    shape.Fill = look.Fill;
    shape.Pen = DrawingColour::Black;
    shape.TextColour = look.Ellipse ? DrawingColour::White : DrawingColour::Black;
    return shape;
}

} // namespace

bool DrawKombination(const CKombination& kombination, const platform::StringTable& strings,
                     KombinationDrawing& drawing)
{
    // The drawing is reset first, so a failure returns an empty drawing.
    drawing = {};
    if (!IsKnownOrientation(kombination.GetOrientation())) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return false;
    }
    const bool vertical = kombination.GetOrientation() == Vertical;
    const bool withFrame = !kombination.IsWithoutFrame();
    DluRect first;
    if (kombination.IsDevice()) {
        const CSegment* device = kombination.GetSegment(1);
        // A device without segment 1 returns success with an empty drawing and the hint left
        // unset.
        if (device == nullptr)
            return true;
        first = DeviceRect(vertical);
        DrawnShape shape = SegmentShape(*device, first, withFrame);
        if (vertical) {
            // The vertical label is split at the middle. The upper text sits at the bottom of the
            // top half and the lower text at the top of the bottom half, so the two meet in the
            // centre.
            const int middle = (first.Top + first.Bottom) / 2;
            shape.Texts.push_back({{first.Left, first.Top, first.Right, middle},
                                   strings.Get(PlavoraString::CompleteDeviceUpper), TextPlacement::Bottom});
            shape.Texts.push_back({{first.Left, middle, first.Right, first.Bottom},
                                   strings.Get(PlavoraString::CompleteDeviceLower), TextPlacement::Top});
        } else {
            shape.Texts.push_back({first, strings.Get(PlavoraString::CompleteDevice), TextPlacement::Centred});
        }
        drawing.Shapes.push_back(std::move(shape));
    } else if (kombination.IsKombination()) {
        const int gangs = kombination.GetGangs();
        if (kombination.HasFrame() || kombination.HasIntegratedFrame()) {
            DrawnShape frame;
            frame.Rect = FrameRect(vertical, gangs);
            // An integrated frame is always drawn as covered. Otherwise the frame's colour follows
            // the status of segment 0.
            frame.Fill = kombination.HasIntegratedFrame()                       ? DrawingColour::Covered
                         : kombination.GetSegmentStatus(0) == SegmentStatus::Ok ? DrawingColour::Ok
                                                                                : DrawingColour::Error;
            drawing.Shapes.push_back(frame);
        }
        for (int i = 1; i <= gangs; ++i) {
            const CSegment* insert = kombination.GetSegment(i);
            // The loop stops at the first missing segment, so later gangs are not drawn.
            if (insert == nullptr)
                break;
            DrawnShape shape = SegmentShape(*insert, InsertRect(vertical, i - 1), withFrame);
            shape.Texts.push_back({shape.Rect, std::to_string(i), TextPlacement::Centred});
            drawing.Shapes.push_back(std::move(shape));
        }
        first = InsertRect(vertical, 0);
    }
    // The hint is placed right of the first shape, at its vertical centre.
    drawing.HintLeft = first.Right;
    drawing.HintCentreY = (first.Top + first.Bottom) / 2;
    return true;
}

SegmentHit HitKombination(const CKombination& kombination, double x, double y)
{
    if (!IsKnownOrientation(kombination.GetOrientation()))
        return {};
    const bool vertical = kombination.GetOrientation() == Vertical;
    if (kombination.IsDevice())
        return DeviceClickRect(vertical).Contains(x, y) ? SegmentHit{1, false} : SegmentHit{};
    if (!kombination.IsKombination())
        return {};
    for (int i = 1; i <= kombination.GetGangs(); ++i)
        if (InsertRect(vertical, i - 1).Contains(x, y))
            return {i, kombination.GetSegmentStatus(i) == SegmentStatus::Covered};
    return {};
}

DluRect KombinationDrawingArea()
{
    // This is a fixed area in the same dialog units as the shapes.
    return {11, 55, 210, 254};
}

} // namespace combination
