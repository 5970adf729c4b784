#pragma once

#include "output/print/PrintSurface.h"
#include "templates/model/PrintTemplate.h"

// Turns template lengths (tenths of a millimetre) into device pixels: length x pixels per inch / 254,
// truncated toward zero.
class DeviceUnits {
public:
    DeviceUnits(int pixelsPerInchX, int pixelsPerInchY) : m_x(pixelsPerInchX), m_y(pixelsPerInchY) {}

    int X(int tenthsOfMillimetre) const;
    int Y(int tenthsOfMillimetre) const;
    DeviceRect Rect(const TemplateRect& rect) const;
    // The pixel height of a font of that many points: points x pixels per inch / 72, rounded.
    int FontHeight(int points) const;

private:
    int m_x;
    int m_y;
};
