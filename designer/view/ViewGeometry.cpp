/*
 * Converts between tenths of a millimetre and screen pixels, using a scale of pixels per inch ×
 * 0.004 × zoom. Results are truncated toward zero and clamped to the int range, so no conversion
 * overflows. Round trips lose precision: at 96 dpi and zoom 1 the scale is 0.384, so 120 tenths
 * become 46 pixels, and 46 pixels come back as 119 tenths.
 */
#include "designer/view/ViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double InchesPerTenth = 0.004;

int Truncated(double value)
{
    // NaN, e.g. 0/0 when the zoom is 0, maps to 0; infinities clamp to the int limits.
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    return static_cast<int>(std::clamp(truncated, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

int Offset(int value, int delta)
{
    // Added in 64 bits, so an edge near the int limits stops there instead of wrapping around.
    return static_cast<int>(std::clamp(static_cast<long long>(value) + delta,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

} // namespace

PixelRect PixelRect::Moved(int dx, int dy) const
{
    return {Offset(left, dx), Offset(top, dy), Offset(right, dx), Offset(bottom, dy)};
}

PixelRect PixelRect::Resized(int dx, int dy) const
{
    return {left, top, Offset(right, dx), Offset(bottom, dy)};
}

PixelRect PixelRect::Normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

PixelRect PixelRect::United(const PixelRect& other) const
{
    const PixelRect a = Normalized();
    const PixelRect b = other.Normalized();
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Resolutions below 1 count as 1, so only a zoom of zero can make a scale zero.
ViewGeometry::ViewGeometry(int pixelsPerInchX, int pixelsPerInchY, double zoom)
    : m_scaleX(std::max(pixelsPerInchX, 1) * InchesPerTenth * zoom),
      m_scaleY(std::max(pixelsPerInchY, 1) * InchesPerTenth * zoom)
{
}

int ViewGeometry::ToPixels(int tenths) const
{
    // Single values use only the horizontal scale, for both axes; only ScrollSize uses the
    // vertical scale.
    return Truncated(tenths * m_scaleX);
}

int ViewGeometry::ToTenths(int pixels) const
{
    return Truncated(pixels / m_scaleX);
}

PixelRect ViewGeometry::ToPixels(const TemplateRect& rect) const
{
    return {ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.right), ToPixels(rect.bottom)};
}

TemplateRect ViewGeometry::ToTenths(const PixelRect& rect) const
{
    return {ToTenths(rect.left), ToTenths(rect.top), ToTenths(rect.right), ToTenths(rect.bottom)};
}

PixelPoint ViewGeometry::ToTenths(PixelPoint pixels) const
{
    return {ToTenths(pixels.x), ToTenths(pixels.y)};
}

PixelSize ViewGeometry::ScrollSize(int width, int height) const
{
    // Negative document sizes give an empty sheet rather than a negative one.
    return {std::max(Truncated(width * m_scaleX), 0), std::max(Truncated(height * m_scaleY), 0)};
}
