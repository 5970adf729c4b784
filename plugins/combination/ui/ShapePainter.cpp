/*
 * Converts between dialog units and pixels and paints segment shapes. DialogUnitScaleOf derives
 * the scale from a font's letter widths and height. Map shifts a unit rectangle by the scale's
 * origin, scales it and rounds each edge separately, so rectangles that share a unit edge share a
 * pixel edge. PaintShapes draws shapes in the given order, so later ones cover earlier ones.
 */
#include "plugins/combination/ui/ShapePainter.h"

#include "platform/QtText.h"
#include "widgets/color/QtColors.h"

#include <QFontMetricsF>
#include <QPainter>

namespace combination {

QRectF DialogUnitScale::Map(const DluRect& rect) const
{
    // Example with X 1.5 and Left 0: Left 3 and Right 10 give round(4.5) = 5 and 15, a width of
    // 10.
    const double left = std::round((rect.Left - Left) * X);
    const double top = std::round((rect.Top - Top) * Y);
    const double right = std::round((rect.Right - Left) * X);
    const double bottom = std::round((rect.Bottom - Top) * Y);
    return QRectF(left, top, right - left, bottom - top);
}

QPointF DialogUnitScale::ToUnits(QPointF pixels) const
{
    // Map's shift and scale undone, unrounded: pixel (0, 0) gives (Left, Top).
    return {pixels.x() / X + Left, pixels.y() / Y + Top};
}

int DialogUnitScale::Pixels(int unitsAcross) const
{
    // A length, without the origin shift: 4 units at X 1.5 give 6 pixels.
    return static_cast<int>(std::round(unitsAcross * X));
}

int DialogUnitScale::PixelsDown(int unitsDown) const
{
    return static_cast<int>(std::round(unitsDown * Y));
}

DialogUnitScale DialogUnitScaleOf(const QFont& font, int left, int top)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF metrics(font);
    // Example: an advance of 312 over the 52 letters is 6, giving X 1.5; a height of 13 gives Y
    // 1.625, the defaults.
    return {metrics.horizontalAdvance(letters) / letters.size() / 4.0, metrics.height() / 8.0, left, top};
}

void PaintShapes(QPainter& painter, const std::vector<DrawnShape>& shapes, const DialogUnitScale& scale,
                 QColor background)
{
    for (const DrawnShape& shape : shapes) {
        // The pen runs inside the shape's rectangle, as a one-pixel GDI pen does.
        const QRectF area = scale.Map(shape.Rect).adjusted(0, 0, -1, -1);
        painter.setPen(QPen(ToQColor(shape.Pen), 1));
        if (shape.Ellipse) {
            // Only ellipses clear their rectangle first, so the corners outside the curve show the
            // background instead of what lies beneath.
            if (shape.BackgroundFirst)
                painter.fillRect(area, background);
            painter.setBrush(ToQColor(shape.Fill));
            painter.drawEllipse(area);
        } else {
            painter.setBrush(ToQColor(shape.Fill));
            painter.drawRect(area);
        }
        // drawText uses only the pen, so the fill brush left set does not matter.
        painter.setPen(ToQColor(shape.TextColour));
        for (const DrawnText& text : shape.Texts) {
            const int vertical = text.Placement == TextPlacement::Bottom ? Qt::AlignBottom
                                 : text.Placement == TextPlacement::Top  ? Qt::AlignTop
                                                                         : Qt::AlignVCenter;
            painter.drawText(scale.Map(text.Rect), Qt::AlignHCenter | vertical | Qt::TextSingleLine,
                             platform::FromAnsi(text.Text));
        }
    }
}

} // namespace combination
