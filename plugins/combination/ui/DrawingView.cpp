/*
 * Shows shapes laid out in dialog units at a fixed size and turns left clicks into dialog-unit
 * coordinates for a handler.
 */
#include "plugins/combination/ui/DrawingView.h"

#include <QMouseEvent>
#include <QPainter>

namespace combination {

CDrawingView::CDrawingView(const DluRect& area, QWidget* parent)
    : QWidget(parent), m_area(area), m_scale(DialogUnitScaleOf(font(), area.Left, area.Top)),
      m_background(palette().color(QPalette::Window))
{
    // Fixed, so the widget always matches the pixel scale taken from the font at construction.
    setFixedSize(sizeHint());
}

QSize CDrawingView::sizeHint() const
{
    // One pixel more each way, so a line on the area's right or bottom edge still falls inside the
    // widget.
    return m_scale.Map(m_area).size().toSize() + QSize(1, 1);
}

void CDrawingView::paintEvent(QPaintEvent*)
{
    // With no shape source set, nothing is painted.
    if (!m_shapes)
        return;
    QPainter painter(this);
    PaintShapes(painter, m_shapes(), m_scale, m_background);
}

void CDrawingView::mousePressEvent(QMouseEvent* event)
{
    // Only left clicks are reported, and only when a handler is set.
    if (event->button() != Qt::LeftButton || !m_click)
        return;
    const QPointF units = m_scale.ToUnits(event->position());
    m_click(units.x(), units.y());
}

} // namespace combination
