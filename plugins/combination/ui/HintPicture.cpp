/*
 * Draws the hint as a yellow arrow-shaped label holding its caption, sized from the caption's text
 * extent.
 */
#include "plugins/combination/ui/HintPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace combination {

namespace {

// The arrow's length in front of the label.
constexpr int kArrow = 12;
// Space in pixels between the label's edges and the caption.
constexpr int kPadding = 6;

} // namespace

CHintPicture::CHintPicture(QString caption, QWidget* parent) : QWidget(parent), m_caption(std::move(caption))
{
    // Clicks pass through the hint to the widget beneath it, so the area the hint covers can still
    // be clicked.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
}

QSize CHintPicture::sizeHint() const
{
    const QRect text = fontMetrics().boundingRect(QRect(), Qt::AlignCenter, m_caption);
    // A caption of 100 by 30 pixels gives 100 + 12 + 12 + 2 = 126 by 30 + 12 = 42 pixels.
    return {text.width() + kArrow + 2 * kPadding + 2, text.height() + 2 * kPadding};
}

void CHintPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres, so antialiasing draws it
    // sharp and wholly inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath label;
    // The path starts at the arrow's tip, mid-left, runs to the top of the arrow's base, goes
    // around the body and closes back at the tip.
    label.moveTo(area.left(), area.center().y());
    label.lineTo(area.left() + kArrow, area.top());
    label.lineTo(area.right(), area.top());
    label.lineTo(area.right(), area.bottom());
    label.lineTo(area.left() + kArrow, area.bottom());
    label.closeSubpath();
    painter.setPen(QPen(QColor(120, 100, 0), 1));
    painter.setBrush(QColor(255, 236, 90));
    painter.drawPath(label);
    painter.setPen(Qt::black);
    // The caption is centred in the body, to the right of the arrow and inside the padding.
    painter.drawText(rect().adjusted(kArrow + kPadding, 0, -kPadding, 0), Qt::AlignCenter, m_caption);
}

} // namespace combination
