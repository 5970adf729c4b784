#pragma once

#include <QColor>
#include <QMenu>
#include <QString>

#include <memory>
#include <vector>

// One item of a CIconMenu.
struct MenuItemData {
    int CommandId = 0;  // the action's data(); 0 for a separator, -1 for an item that opens a sub-menu
    QString Text;
    int IsTopLevel = 0; // 1 for the items of the loaded menu, 0 for those of its sub-menus
};

// Colours and measures shared by every CIconMenu; each constructor sets them back to the system's, so set
// colours of your own after constructing and loading the menu.
struct IconMenuSettings {
    QColor TopLevelBackground;
    QColor SelectionFill;
    QColor MenuBackground;
    QColor IconColumnColour;
    QColor TextColour;
    QColor DisabledTextColour;
    QColor SeparatorColour;
    QColor FrameColour;
    QColor DisabledSelectionFill;
    int IconWidth = 16;
    int IconHeight = 16;
    int IconMarginX = 3;
    int IconMarginY = 3;
    int TextGap = 5;
    int TextTop = 3; // raised while items are measured, until every item reaches the icon's height
    bool SelectDisabled = false;
};

// A popup menu whose items are drawn by the menu itself, with an icon column, in the class-wide colours.
// LoadMenu takes a menu built in code the way a menu resource is loaded: the source's items are the top
// level, and a popup shows one of the sub-menus (SubMenu(0) for a menu with one popup). The actions are
// shared with the source, so their connections and command ids stay as they are.
class CIconMenu : public QMenu {
public:
    explicit CIconMenu(QWidget* owner);
    ~CIconMenu() override;

    bool LoadMenu(const QMenu& source);
    CIconMenu* SubMenu(int index) const;
    const std::vector<MenuItemData>& Items() const { return m_items; }
    bool IsTopLevel() const { return m_isTopLevel; }

    static IconMenuSettings& Settings();

    // The size of an item, as measured on the owner window's font; may raise Settings().TextTop.
    QSize MeasureItem(const QString& text, bool separator) const;
    void DrawItem(QPainter& painter, const QRect& item, const QString& text, bool separator, bool selected,
                  bool enabled, bool checked, bool opensSubMenu) const;

private:
    void ConvertItems(const QMenu& source, bool isTopLevel);

    QWidget* m_owner;
    bool m_isTopLevel = false;
    std::vector<MenuItemData> m_items;
    std::vector<CIconMenu*> m_subMenus; // children of this menu
};
