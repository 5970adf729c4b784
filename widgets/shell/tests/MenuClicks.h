#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

// Opens the menu of the menu bar by a click on its title, as a user does.
inline QMenu* OpenMenu(QMenuBar& bar, const QString& menuTitle)
{
    for (QAction* title : bar.actions()) {
        if (title->text() != menuTitle)
            continue;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(title).center());
        EXPECT_TRUE(title->menu()->isVisible()) << menuTitle.toStdString();
        return title->menu();
    }
    ADD_FAILURE() << "no menu " << menuTitle.toStdString();
    return nullptr;
}

// Opens the menu and clicks its entry.
inline void ClickMenuEntry(QMenuBar& bar, const QString& menuTitle, const QString& entryText)
{
    QMenu* menu = OpenMenu(bar, menuTitle);
    ASSERT_NE(menu, nullptr);
    for (QAction* entry : menu->actions()) {
        if (entry->text() != entryText)
            continue;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        EXPECT_FALSE(menu->isVisible());
        return;
    }
    ADD_FAILURE() << "no entry " << entryText.toStdString();
}
