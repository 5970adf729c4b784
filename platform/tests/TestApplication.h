#pragma once

#include "platform/QtDialogTitles.h"
#include "platform/QtGermanApplication.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The least width of a window that shows this title whole in its title bar: the text in the bold form of the
// title bars' font, and room for the icon, three buttons and the bar's edges: five places, each as wide as the bar
// is high.
inline int UncutTitleWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 5 * (metrics.height() + 8);
}

// Fails the running test when a dialog with a title bar has been shown narrower than its title needs, or than
// the screen when that is narrower; checked once the dialog is on the screen, after every handler of its show
// event.
class DialogTitleWidthCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShowToParent)
            return false;
        const auto* dialog = qobject_cast<const QDialog*>(watched);
        if (!dialog || platform::TitleBarWidth(*dialog) == 0)
            return false;
        const int screen = dialog->screen()->availableGeometry().width();
        const int needed = std::min(UncutTitleWidth(dialog->windowTitle()), screen);
        EXPECT_GE(dialog->width(), needed) << "title \"" << dialog->windowTitle().toStdString() << "\"";
        EXPECT_GE(dialog->minimumWidth(), needed) << "title \"" << dialog->windowTitle().toStdString() << "\"";
        return false;
    }
};

// The QApplication of a test program, made as the programs make theirs; every dialog that a test shows is
// checked to be as wide as its title needs.
inline std::unique_ptr<QApplication> MakeTestApplication(int& argc, char** argv)
{
    std::unique_ptr<QApplication> application = platform::MakeGermanApplication(argc, argv);
    application->installEventFilter(new DialogTitleWidthCheck(application.get()));
    return application;
}
