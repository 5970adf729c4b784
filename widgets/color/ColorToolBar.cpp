/*
 * Without a bar colour the tool bar paints as standard. With one it fills its whole area in that
 * colour. A movable bar then has the style find and draw its gripper, because the standard
 * painting that drew it is skipped.
 */
#include "widgets/color/ColorToolBar.h"

#include "core/colors/ColorScheme.h"
#include "widgets/color/QtColors.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBar>

CColorToolBar::CColorToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

void CColorToolBar::SetColorScheme(const CColorScheme* scheme)
{
    m_scheme = scheme;
    update();
}

void CColorToolBar::paintEvent(QPaintEvent* event)
{
    if (!HasBarColour(m_scheme)) {
        QToolBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_scheme->BarColour));
    if (!isMovable())
        return;
    // The gripper stays.
    QStyleOptionToolBar option;
    initStyleOption(&option);
    option.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
    // The style may give no handle rectangle, and then nothing is drawn.
    if (option.rect.isValid())
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
}
