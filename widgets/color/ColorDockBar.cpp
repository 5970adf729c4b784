/*
 * Fills the main window in the bar colour from an event filter. On each paint event of the window
 * it paints first and then passes the event on, so the window and its children draw over the fill.
 */
#include "widgets/color/ColorDockBar.h"

#include "core/colors/ColorScheme.h"
#include "widgets/color/QtColors.h"

#include <QEvent>
#include <QMainWindow>
#include <QPainter>

CColorDockBar::CColorDockBar(QMainWindow* frame) : QObject(frame), m_frame(frame)
{
    // Without the filter on the window the paint events never reach this object.
    m_frame->installEventFilter(this);
}

void CColorDockBar::SetColorScheme(const CColorScheme* scheme)
{
    m_scheme = scheme;
    m_frame->update();
}

bool CColorDockBar::eventFilter(QObject* watched, QEvent* event)
{
    // The frame's own painting runs afterwards; its children cover everything but the docking sites.
    if (watched == m_frame && event->type() == QEvent::Paint && HasBarColour(m_scheme)) {
        QPainter painter(m_frame);
        painter.fillRect(m_frame->rect(), ToQColor(m_scheme->BarColour));
    }
    // The base returns false, so the paint event still reaches the window.
    return QObject::eventFilter(watched, event);
}
