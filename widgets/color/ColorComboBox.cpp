/*
 * Lets the standard combo box paint itself, then, when the scheme has control colours, paints over
 * its drop button. The cover is a raised cell as wide as a scroll bar, filled in the scheme face
 * with a "v" as its arrow.
 */
#include "widgets/color/ColorComboBox.h"

#include "core/colors/ColorScheme.h"
#include "widgets/color/QtColors.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// The width of a 3-D edge, as the system draws it.
constexpr int kEdgeSize = 2;

} // namespace

// The scroll-bar width is taken from the style once, at construction; later style changes do not
// reach it.
CColorComboBox::CColorComboBox(QWidget* parent)
    : QComboBox(parent), m_scrollBarWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent)), m_edgeWidth(kEdgeSize),
      m_edgeHeight(kEdgeSize)
{
}

void CColorComboBox::SetColorScheme(const CColorScheme* scheme)
{
    m_scheme = scheme;
    update();
}

void CColorComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (!HasControlColours(m_scheme))
        return;
    QPainter painter(this);
    painter.setFont(font());
    // The drop-button cell at the right, inside the edges.
    const int right = width() - m_edgeWidth;
    // For a 120 × 24 box with a 16-pixel scroll bar, right is 118 and the cell is (102, 2, 16,
    // 20).
    QRect button(right - m_scrollBarWidth, m_edgeHeight, m_scrollBarWidth, height() - 2 * m_edgeHeight);
    qDrawWinButton(&painter, button, palette(), false, nullptr);
    button.adjust(1, 1, -1, -1);
    painter.fillRect(button, ToQColor(m_scheme->ControlFace));
    // Lowering the bottom by 2 lifts the centred "v" one pixel.
    button.adjust(0, 0, 0, -2);
    painter.setPen(ToQColor(m_scheme->ControlText));
    painter.drawText(button, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("v"));
}
