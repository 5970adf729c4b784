/*
 * Stores a lamp's border, fill and shape, and paints them with a 1-pixel pen over the widget's
 * whole area. SetColors only stores them, so they show at the next paint, while SetColorsAndRedraw
 * paints straight away.
 */
#include "widgets/color/StatusLight.h"

#include "widgets/color/QtColors.h"

#include <QPainter>

CStatusLight::CStatusLight(QWidget* parent) : QWidget(parent) {}

void CStatusLight::SetColors(ColorRef border, ColorRef fill, int shape)
{
    m_border = border;
    m_fill = fill;
    m_shape = shape;
}

void CStatusLight::SetColorsAndRedraw(ColorRef border, ColorRef fill)
{
    m_border = border;
    m_fill = fill;
    // repaint() paints at once instead of queueing an update, so the new colours are on screen
    // when the call returns.
    repaint();
}

void CStatusLight::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(m_border), 1));
    painter.setBrush(ToQColor(m_fill));
    // The outline's right and bottom pixels lie inside the widget, as a Windows rectangle's do.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    if (m_shape != 0)
        painter.drawRect(outline);
    else
        painter.drawEllipse(outline);
}
