#pragma once

#include "plugins/combination/pages/SegmentDrawing.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <vector>

class QFont;
class QPainter;

namespace combination {

// Dialog units in pixels on a font, as the Windows dialog manager measured them: a quarter of the average
// width of the letters across, an eighth of the font's height down. A widget whose drawing is laid out in
// dialog units puts the unit point (Left, Top) of its area at its own (0, 0).
struct DialogUnitScale {
    double X = 1.5;
    double Y = 1.625;
    int Left = 0;
    int Top = 0;

    QRectF Map(const DluRect& rect) const;
    QPointF ToUnits(QPointF pixels) const;
    int Pixels(int unitsAcross) const;
    int PixelsDown(int unitsDown) const;
};
DialogUnitScale DialogUnitScaleOf(const QFont& font, int left = 0, int top = 0);

// Draws the shapes in order: filled rectangles, or ellipses over the background, with their centred texts.
void PaintShapes(QPainter& painter, const std::vector<DrawnShape>& shapes, const DialogUnitScale& scale,
                 QColor background);

} // namespace combination
