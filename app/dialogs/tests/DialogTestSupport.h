#pragma once

#include "widgets/color/tests/QtTestApplication.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// The child of the dialog with that object name (a control id such as "Edit1074"); fails the test when
// there is none.
template <typename T>
T* Control(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Runs the action on the next modal dialog that opens, once the event loop shows it.
inline void OnNextModalDialog(std::function<void(QDialog&)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        action(*dialog);
    });
}

// Every edit of the shown dialog shows the whole text at once.
inline void ExpectEditsShowWhole(QDialog& dialog, const QString& text)
{
    dialog.show();
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        EXPECT_GE(edit->contentsRect().width() - 8, edit->fontMetrics().horizontalAdvance(text))
            << edit->objectName().toStdString();
}
