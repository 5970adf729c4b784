/*
 * Tests CIconMenu against a source menu built in code: one top-level popup holding an action, a
 * separator, a second action and a nested menu. The tests check the converted items and their
 * command ids, and that triggering a loaded action reaches the source's connection. They also
 * check item sizes, drawing in the class-wide settings, and that constructing a menu resets those
 * settings.
 */
#include "widgets/color/IconMenu.h"
#include "widgets/color/tests/QtTestApplication.h"

#include <QAction>

namespace {

const QColor kMenuBackground(0xE0, 0xF0, 0xD0);
const QColor kIconColumn(0x40, 0x50, 0x60);
const QColor kMenuText(0x90, 0x00, 0x20);

// Like menu 137: one popup with items, a separator and a nested menu.
class IconMenuTest : public ::testing::Test {
protected:
    IconMenuTest()
    {
        // The source's only entry is this popup, so the loaded menu has one top-level item with
        // CommandId -1 and exactly one sub-menu.
        QMenu* popup = source.addMenu(QStringLiteral("Popup"));
        add = popup->addAction(QStringLiteral("Kombination + Komplettgerät"));
        add->setData(32780);
        popup->addSeparator();
        QAction* title = popup->addAction(QStringLiteral("Titel"));
        title->setData(32779);
        QMenu* nested = popup->addMenu(QStringLiteral("Weitere"));
        nested->addAction(QStringLiteral("Textzeile"))->setData(32800);
    }

    QWidget owner;
    QMenu source;
    QAction* add = nullptr;
};

TEST_F(IconMenuTest, LoadingKeepsEveryItemWithItsCommand)
{
    CIconMenu menu(&owner);
    ASSERT_TRUE(menu.LoadMenu(source));
    ASSERT_EQ(menu.Items().size(), 1u);
    EXPECT_EQ(menu.Items()[0].CommandId, -1);
    EXPECT_EQ(menu.Items()[0].IsTopLevel, 1);

    const CIconMenu* popup = menu.SubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(menu.SubMenu(1), nullptr);
    const std::vector<MenuItemData>& items = popup->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].CommandId, 32780);
    EXPECT_EQ(items[0].Text, QStringLiteral("Kombination + Komplettgerät"));
    EXPECT_EQ(items[1].CommandId, 0);
    EXPECT_EQ(items[2].CommandId, 32779);
    EXPECT_EQ(items[3].CommandId, -1);
    for (const MenuItemData& item : items)
        EXPECT_EQ(item.IsTopLevel, 0);
    ASSERT_NE(popup->SubMenu(0), nullptr);
    EXPECT_EQ(popup->SubMenu(0)->Items().at(0).CommandId, 32800);
}

TEST_F(IconMenuTest, ActionsStaySharedWithTheSource)
{
    CIconMenu menu(&owner);
    menu.LoadMenu(source);
    int triggered = 0;
    QObject::connect(add, &QAction::triggered, [&triggered] { ++triggered; });
    // The connection was made on the source's action, so this count only reaches 1 when the loaded
    // sub-menu holds that same QAction.
    menu.SubMenu(0)->actions().at(0)->trigger();
    EXPECT_EQ(triggered, 1);
}

TEST_F(IconMenuTest, ItemsAreAtLeastAsHighAsAnIconWithItsMargins)
{
    CIconMenu menu(&owner);
    menu.LoadMenu(source);
    const QFontMetrics metrics(owner.font());
    const QSize item = menu.SubMenu(0)->MeasureItem(QStringLiteral("Titel"), false);
    // Height: the 16-pixel icon with a 3-pixel margin above and below gives 22, or the font's
    // height plus 6 when that is taller. Width: 16 + (3 + 5) × 2 + text advance, so a 30-pixel
    // text gives 62.
    EXPECT_EQ(item.height(), std::max(22, metrics.height() + 6));
    EXPECT_EQ(item.width(), 16 + (3 + 5) * 2 + metrics.horizontalAdvance(QStringLiteral("Titel")));
    const int textTop = CIconMenu::Settings().TextTop;
    // TextTop is read after the first measure because measuring may raise it; a separator is 2 ×
    // TextTop + 1 high.
    EXPECT_EQ(menu.SubMenu(0)->MeasureItem({}, true).height(), 2 * textTop + 1);
    // The top-level menu's own item is expected at a fixed 25 × 20, unlike the sub-menu's items.
    EXPECT_EQ(menu.MeasureItem(QStringLiteral("Popup"), false), QSize(25, 20));
}

TEST_F(IconMenuTest, DrawnInTheClassWideColours)
{
    CIconMenu menu(&owner);
    menu.LoadMenu(source);
    IconMenuSettings& settings = CIconMenu::Settings();
    // The settings are class-wide, so colours set after LoadMenu reach the sub-menu that is
    // rendered next.
    settings.MenuBackground = kMenuBackground;
    settings.IconColumnColour = kIconColumn;
    settings.TextColour = kMenuText;
    CIconMenu& popup = *menu.SubMenu(0);
    popup.resize(popup.sizeHint());
    const QImage image = Render(popup);
    const QRect first = popup.actionGeometry(popup.actions().at(0));
    EXPECT_EQ(first.left(), 0);
    // The icon column, then the item's background with its text.
    EXPECT_EQ(image.pixelColor(5, first.center().y()), kIconColumn);
    EXPECT_EQ(image.pixelColor(21, first.center().y()), kIconColumn);
    EXPECT_EQ(image.pixelColor(23, first.top() + 1), kMenuBackground);
    EXPECT_GT(CountPixels(image, first, kMenuText), 10);
}

TEST_F(IconMenuTest, EveryConstructorRestoresTheSystemColours)
{
    // Both a colour and TextTop are changed first, so the test shows that the constructor resets
    // colours and measures alike.
    CIconMenu::Settings().MenuBackground = kMenuBackground;
    CIconMenu::Settings().TextTop = 9;
    CIconMenu menu(&owner);
    EXPECT_EQ(CIconMenu::Settings().MenuBackground, QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(CIconMenu::Settings().TextTop, 3);
}

} // namespace
