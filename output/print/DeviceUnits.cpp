#include "output/print/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kInchesPerMillimetre = 0.03937007874015748;

// Clamped to the int range, so a damaged template cannot overflow it.
int ToDevice(int length, int pixelsPerInch)
{
    const double device = std::trunc(static_cast<double>(length) * pixelsPerInch * kInchesPerMillimetre * 0.1);
    return static_cast<int>(std::clamp(device, -1e9, 1e9));
}

} // namespace

int DeviceUnits::X(int tenthsOfMillimetre) const
{
    return ToDevice(tenthsOfMillimetre, m_x);
}

int DeviceUnits::Y(int tenthsOfMillimetre) const
{
    return ToDevice(tenthsOfMillimetre, m_y);
}

DeviceRect DeviceUnits::Rect(const TemplateRect& rect) const
{
    return {X(rect.left), Y(rect.top), X(rect.right), Y(rect.bottom)};
}

int DeviceUnits::FontHeight(int points) const
{
    // As MulDiv(points, pixels per inch, 72): the exact quotient rounded half away from zero.
    const long long product = static_cast<long long>(points) * m_y;
    const long long rounded = (std::llabs(product) + 36) / 72;
    return static_cast<int>(product < 0 ? -rounded : rounded);
}
