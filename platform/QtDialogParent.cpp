/*
 * Picks a dialog's parent: the open modal dialog, else the active window, else a visible main
 * window.
 */
#include "platform/QtDialogParent.h"

#include <QApplication>
#include <QMainWindow>

namespace platform {

QWidget* DialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // The first visible QMainWindow in Qt's top-level list wins.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

} // namespace platform
