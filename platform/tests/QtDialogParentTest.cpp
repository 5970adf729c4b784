/*
 * Checks that DialogParent gives null without windows, the shown main window otherwise, and the
 * modal dialog while one runs.
 */
#include "platform/QtDialogParent.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(DialogParent, TheOpenDialogElseTheMainWindow)
{
    EXPECT_EQ(nullptr, platform::DialogParent());
    QMainWindow main;
    main.show();
    EXPECT_EQ(&main, platform::DialogParent());

    QDialog dialog(&main);
    QWidget* parentWhileOpen = nullptr;
    // The timer fires inside exec's loop, while the dialog is open, then closes it.
    QTimer::singleShot(0, [&] {
        parentWhileOpen = platform::DialogParent();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(&dialog, parentWhileOpen);
}

} // namespace
