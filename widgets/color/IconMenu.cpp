/*
 * A QMenu that measures and paints its own items through a proxy style. CIconMenuStyle sends item
 * sizes to MeasureItem and item drawing to DrawItem, and leaves the menu without frame or margins.
 * Every menu shares one IconMenuSettings, and each constructor resets it from the palette, so
 * values set on it hold only until the next CIconMenu is built. LoadMenu copies a source menu's
 * actions, rebuilding sub-menus as child CIconMenus. Top-level menus draw flat cells; the others
 * get an icon column on the left.
 */
#include "widgets/color/IconMenu.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Sends the menu's item measuring and drawing to the CIconMenu, and leaves no frame or margin around them.
class CIconMenuStyle : public QProxyStyle {
public:
    // Holds a reference to the menu, so the menu's destructor removes the style before it is gone.
    explicit CIconMenuStyle(const CIconMenu& menu) : m_menu(menu) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // With the panel, margins and frame at zero, the item rectangles start at the menu's edge,
        // which DrawItem's icon column relies on.
        switch (metric) {
        case PM_MenuPanelWidth:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !item)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // The size the style was given is ignored; MeasureItem alone decides the item size.
        return m_menu.MeasureItem(item->text, item->menuItemType == QStyleOptionMenuItem::Separator);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelMenu) {
            painter->fillRect(option->rect, CIconMenu::Settings().MenuBackground);
            return;
        }
        if (element == PE_FrameMenu)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // EmptyArea is menu space that no item covers, and it gets only the background.
        if (item->menuItemType == QStyleOptionMenuItem::EmptyArea) {
            painter->fillRect(item->rect, CIconMenu::Settings().MenuBackground);
            return;
        }
        // An item counts as checked only when it is also checkable.
        m_menu.DrawItem(*painter, item->rect, item->text, item->menuItemType == QStyleOptionMenuItem::Separator,
                        item->state & State_Selected, item->state & State_Enabled,
                        item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked,
                        item->menuItemType == QStyleOptionMenuItem::SubMenu);
    }

private:
    const CIconMenu& m_menu;
};

// Resets every field to the struct's defaults first, so only the colours come from the application
// palette.
void SetSystemSettings(IconMenuSettings& settings)
{
    const QPalette palette = QApplication::palette();
    settings = IconMenuSettings{};
    settings.TopLevelBackground = palette.color(QPalette::Button);
    settings.SelectionFill = palette.color(QPalette::Highlight);
    settings.MenuBackground = palette.color(QPalette::Window);
    settings.IconColumnColour = palette.color(QPalette::Button);
    settings.TextColour = palette.color(QPalette::WindowText);
    settings.DisabledTextColour = palette.color(QPalette::Disabled, QPalette::WindowText);
    settings.SeparatorColour = palette.color(QPalette::Button);
    settings.FrameColour = palette.color(QPalette::Dark);
    // Used only when SelectDisabled lets a disabled item show as selected.
    settings.DisabledSelectionFill = palette.color(QPalette::Window);
}

void DrawCheckMark(QPainter& painter, const QRect& cell, const QColor& colour)
{
    const QPointF centre = QRectF(cell).center();
    // For a cell centred at (10, 10) the tick runs (6, 10), (9, 13), (14, 7): down 3 and then up
    // to 3 above the centre.
    const QPointF mark[] = {centre + QPointF(-4, 0), centre + QPointF(-1, 3), centre + QPointF(4, -3)};
    painter.setPen(QPen(colour, 2));
    painter.drawPolyline(mark, 3);
}

void DrawSubMenuArrow(QPainter& painter, const QRect& item, const QColor& colour)
{
    const int middle = item.center().y();
    const int right = item.right() - 6;
    // For an item with right edge 199 and middle 10, right is 193 and the triangle (190, 6), (194,
    // 10), (190, 14) points right.
    const QPoint arrow[] = {QPoint(right - 3, middle - 4), QPoint(right + 1, middle), QPoint(right - 3, middle + 4)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(arrow, 3);
}

} // namespace

CIconMenu::CIconMenu(QWidget* owner) : QMenu(owner), m_owner(owner)
{
    // Resets the shared settings each time a menu is built, sub-menus included.
    SetSystemSettings(Settings());
    auto* style = new CIconMenuStyle(*this);
    // setStyle does not take ownership of the style, so parenting it to the menu ties its life to
    // the menu.
    style->setParent(this);
    setStyle(style);
}

CIconMenu::~CIconMenu()
{
    // The style refers to this menu; take it away before the children go.
    setStyle(nullptr);
}

IconMenuSettings& CIconMenu::Settings()
{
    // A function-local static: one settings object for all menus, made on the first call.
    static IconMenuSettings settings;
    return settings;
}

bool CIconMenu::LoadMenu(const QMenu& source)
{
    // Always true. Earlier items are not cleared, so a second load appends to them.
    ConvertItems(source, true);
    return true;
}

CIconMenu* CIconMenu::SubMenu(int index) const
{
    // The index counts sub-menus only, in the order they were met, not positions among all items.
    if (index < 0 || index >= static_cast<int>(m_subMenus.size()))
        return nullptr;
    return m_subMenus[static_cast<std::size_t>(index)];
}

void CIconMenu::ConvertItems(const QMenu& source, bool isTopLevel)
{
    m_isTopLevel = isTopLevel;
    for (QAction* action : source.actions()) {
        MenuItemData item;
        item.Text = action->text();
        // Only this menu is top level; sub-menus are converted with false and so get the icon
        // column.
        item.IsTopLevel = isTopLevel ? 1 : 0;
        if (action->isSeparator()) {
            // CommandId is 0 for a separator and -1 for a sub-menu, and otherwise the action's
            // data as an int.
            item.CommandId = 0;
            addSeparator();
        } else if (QMenu* sourceSubMenu = action->menu()) {
            item.CommandId = -1;
            auto* subMenu = new CIconMenu(m_owner);
            // Passing the sub-menu's own window flags keeps it a popup while it becomes a child
            // that is deleted with this menu.
            subMenu->setParent(this, subMenu->windowFlags());
            subMenu->setTitle(action->text());
            subMenu->ConvertItems(*sourceSubMenu, false);
            addMenu(subMenu);
            m_subMenus.push_back(subMenu);
        } else {
            item.CommandId = action->data().toInt();
            // The source's action object itself is added, so its text, state and triggering are
            // shared with the source menu.
            addAction(action);
        }
        // m_items gets one entry per source action, in order, separators and sub-menus included.
        m_items.push_back(std::move(item));
    }
}

QSize CIconMenu::MeasureItem(const QString& text, bool separator) const
{
    IconMenuSettings& settings = Settings();
    const QFontMetrics metrics(m_owner ? m_owner->font() : font());
    if (m_isTopLevel)
        return QSize(5 * static_cast<int>(text.size()), 20);
    // The width is the icon, its margin on both sides and the text gap on both sides, plus the
    // caption's width without '&'.
    const int width = settings.IconWidth + (settings.IconMarginX + settings.TextGap) * 2 +
                      metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    if (separator)
        return QSize(width, 2 * settings.TextTop + 1);
    int height = metrics.height() + 2 * settings.TextTop;
    const int minimumHeight = settings.IconHeight + 2 * settings.IconMarginY;
    if (height < minimumHeight) {
        // Raises the shared TextTop so the text stays centred in the taller row, and the change
        // holds for every later measure and draw. With a font height of 13, TextTop 2, IconHeight
        // 16 and IconMarginY 2, the height is 17 against a minimum of 20, so TextTop becomes 3.
        // The next item then gets 19 and (20 - 19) / 2 = 0 more.
        settings.TextTop += (minimumHeight - height) / 2;
        height = minimumHeight;
    }
    return QSize(width, height);
}

void CIconMenu::DrawItem(QPainter& painter, const QRect& item, const QString& text, bool separator, bool selected,
                         bool enabled, bool checked, bool opensSubMenu) const
{
    const IconMenuSettings& settings = Settings();
    QRect textBackground = item;
    // Top-level items keep this default text area, inset 2 from the left and 3 from the top.
    QRect textArea = item.adjusted(2, 3, 0, 0);
    QRect iconCell;
    if (!m_isTopLevel) {
        // The icon column is the icon plus both margins wide and takes the item's full height; the
        // text background begins just right of it.
        const QRect iconColumn(item.left(), item.top(), settings.IconWidth + 2 * settings.IconMarginX, item.height());
        iconCell = QRect(item.left() + settings.IconMarginX, item.top() + settings.IconMarginY, settings.IconWidth,
                         settings.IconHeight);
        textBackground.setLeft(iconColumn.right() + 1);
        textArea = textBackground.adjusted(settings.TextGap, settings.TextTop, 0, 0);
        painter.fillRect(iconColumn, settings.IconColumnColour);
    }

    if (separator) {
        painter.fillRect(textBackground, settings.MenuBackground);
        // The separator line runs across the middle, from the text gap to the right edge of the
        // text background.
        const int middle = textBackground.top() + textBackground.height() / 2;
        painter.setPen(settings.SeparatorColour);
        painter.drawLine(textBackground.left() + settings.TextGap, middle, textBackground.right(), middle);
        return;
    }

    const QColor textColour = enabled ? settings.TextColour : settings.DisabledTextColour;
    // A selected disabled item is highlighted only when SelectDisabled is set, and then in the
    // disabled selection fill.
    if (selected && (enabled || settings.SelectDisabled)) {
        painter.setPen(QPen(settings.FrameColour, 1));
        painter.setBrush(enabled ? settings.SelectionFill : settings.DisabledSelectionFill);
        // Shrinking by one keeps the 1-pixel frame inside the item, and the brush fills its
        // interior.
        painter.drawRect(item.adjusted(0, 0, -1, -1));
    } else {
        // Only the text background is filled, so the icon column keeps its colour; for a top-level
        // item that is the whole item.
        painter.fillRect(textBackground, m_isTopLevel ? settings.TopLevelBackground : settings.MenuBackground);
    }

    // Top-level items have no icon cell, so the check box is drawn only in sub-menus.
    if (checked && !m_isTopLevel) {
        painter.setPen(QPen(settings.FrameColour, 1));
        painter.setBrush(settings.IconColumnColour);
        painter.drawRect(iconCell.adjusted(0, 0, -1, -1));
        DrawCheckMark(painter, iconCell, textColour);
    }
    if (opensSubMenu && !m_isTopLevel)
        DrawSubMenuArrow(painter, item, textColour);

    painter.setPen(textColour);
    // The brush is cleared here because the selection or check box above may have left one set.
    painter.setBrush(Qt::NoBrush);
    // Top-level captions are centred across the item, and the others start at the text area's
    // left.
    const Qt::Alignment horizontal = m_isTopLevel ? Qt::AlignHCenter : Qt::AlignLeft;
    // TextExpandTabs lays out the tab before a shortcut, and TextShowMnemonic underlines the
    // character after '&'.
    painter.drawText(textArea, horizontal | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextShowMnemonic, text);
}
