#pragma once

#include "plugins/combination/pages/DialogUnits.h"
#include "plugins/combination/ui/DrawingView.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The user's moves on the plug-in's widgets, for the offscreen tests.
namespace uidriver {

template <typename T>
T* Find(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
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

} // namespace uidriver
