#pragma once

#include "plugins/combination/pages/DialogUnits.h"
#include "plugins/combination/pages/PartPictures.h"
#include "plugins/combination/ui/DrawingView.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The user's moves on the plug-in's widgets, for the offscreen tests.
namespace uidriver {

// The pages of the main dialog share control ids: the child on the page shown comes first.
template <typename T>
T* Find(QWidget& parent, const char* name)
{
    const QList<T*> children = parent.findChildren<T*>(QString::fromLatin1(name));
    EXPECT_FALSE(children.isEmpty()) << name;
    for (T* child : children)
        if (child->isVisible())
            return child;
    return children.isEmpty() ? nullptr : children.front();
}

// Chooses an entry of a combo box as the user does, which reports it through activated.
inline void Choose(QComboBox& combo, const QString& text)
{
    const int index = combo.findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

// A left click at a point given in dialog units of the view.
inline void ClickAt(combination::CDrawingView& view, double x, double y)
{
    const combination::DialogUnitScale& scale = view.Scale();
    const QPointF at((x - scale.Left) * scale.X, (y - scale.Top) * scale.Y);
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
}

inline void SelectTreeItem(QTreeWidget& tree, const QString& label)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << label.toStdString();
    tree.setCurrentItem(found.front());
}

// The middle of a tree item's rectangle, found by its label and scrolled into view, for the mouse.
inline QPoint TreeItemPoint(QTreeWidget& tree, const QString& label)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_FALSE(found.isEmpty()) << label.toStdString();
    if (found.isEmpty())
        return {};
    tree.scrollToItem(found.front());
    return tree.visualItemRect(found.front()).center();
}

inline void ClickTreeItem(QTreeWidget& tree, const QString& label)
{
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, TreeItemPoint(tree, label));
}

// A double click arrives as a click followed by a second press that is a double click.
inline void DoubleClickTreeItem(QTreeWidget& tree, const QString& label)
{
    const QPoint at = TreeItemPoint(tree, label);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

inline void Tick(QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    found.front()->setCheckState(Qt::Checked);
}

inline QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The part picture list as shown: its thumbnails' side, the size of each picture and the distance from each
// picture to the next.
inline std::vector<int> ShownThumbnails(const QListWidget& list)
{
    std::vector<int> sizes = {list.iconSize().width()};
    for (int i = 0; i < list.count(); ++i)
        sizes.push_back(list.item(i)->icon().actualSize(QSize(500, 500)).width());
    for (int i = 1; i < list.count(); ++i)
        sizes.push_back(list.visualItemRect(list.item(i)).center().y() -
                        list.visualItemRect(list.item(i - 1)).center().y());
    return sizes;
}

// The same as the list's width asks for it.
inline std::vector<int> ThumbnailsForWidth(const QListWidget& list)
{
    const int side =
        combination::ThumbnailSide(list.width(), list.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    std::vector<int> sizes(static_cast<std::size_t>(list.count()) + 1, side);
    for (int i = 1; i < list.count(); ++i)
        sizes.push_back(side + combination::PartPictureLabelGap);
    return sizes;
}

} // namespace uidriver
