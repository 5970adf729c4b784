/*
 * Draws the program icon: a white sheet with a black border, two dark bars and a blue block. Each
 * shape is laid out on a 16 by 16 grid and scaled by size / 16, so the 16 and 32 pixel images
 * match.
 */
#include "designer/ui/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Sheet(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const double unit = size / 16.0;
    const auto rect = [unit](double x, double y, double width, double height) {
        return QRectF(x * unit, y * unit, width * unit, height * unit);
    };
    painter.setPen(QPen(Qt::black, unit));
    painter.setBrush(Qt::white);
    // The one-unit pen is centred on half-unit coordinates, so at 16 pixels the border covers
    // whole pixels, columns 2 to 13 and rows 0 to 15.
    painter.drawRect(rect(2.5, 0.5, 11, 15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(rect(4, 2, 5, 1));
    painter.drawRect(rect(4, 4, 3, 1));
    painter.setBrush(QColor(80, 80, 200));
    painter.drawRect(rect(4, 7, 8, 7));
    return pixmap;
}

} // namespace

QIcon LayoutorIcon()
{
    QIcon icon;
    icon.addPixmap(Sheet(16));
    icon.addPixmap(Sheet(32));
    return icon;
}
