/*
 * Paints the main dialog's tab bar itself when the scheme has control colours, and otherwise
 * leaves the painting to QTabBar. CColorTabCtrl installs such a bar on a QTabWidget. Without a
 * scheme background, the selected tab takes the palette's window colour.
 */
#include "plugins/combination/ui/ColorTabCtrl.h"

#include "core/colors/ColorScheme.h"
#include "widgets/color/QtColors.h"

#include <QPainter>

namespace combination {

namespace {

// Tab texts are cut to the length a tab item's text buffer held.
constexpr int kMaxTabText = 255;

} // namespace

CColorTabBar::CColorTabBar(const CColorScheme& scheme, QWidget* parent) : QTabBar(parent), m_scheme(scheme) {}

void CColorTabBar::paintEvent(QPaintEvent* event)
{
    if (!HasControlColours(&m_scheme)) {
        QTabBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    const QColor background = m_scheme.HasBackground ? ToQColor(m_scheme.Background) : palette().color(QPalette::Window);
    // The whole bar is filled only for an explicit scheme background; otherwise the widget's own
    // background shows between the tabs.
    if (m_scheme.HasBackground)
        painter.fillRect(rect(), background);
    const QColor face = ToQColor(m_scheme.ControlFace);
    const QColor text = ToQColor(m_scheme.ControlText);
    for (int i = 0; i < count(); ++i) {
        const QRect item = tabRect(i);
        const bool selected = i == currentIndex();
        painter.fillRect(item, selected ? background : face);
        painter.setPen(text);
        painter.drawLine(item.right(), item.top(), item.right(), item.bottom());
        painter.setPen(selected ? QColor(Qt::black) : text);
        // A centred single line, cut to kMaxTabText characters and clipped to the tab's rectangle.
        painter.drawText(item, Qt::AlignCenter | Qt::TextSingleLine, tabText(i).left(kMaxTabText));
    }
}

CColorTabCtrl::CColorTabCtrl(const CColorScheme& scheme, QWidget* parent) : QTabWidget(parent)
{
    // QTabWidget needs the bar set before any tab is added, hence in the constructor.
    setTabBar(new CColorTabBar(scheme, this));
}

} // namespace combination
