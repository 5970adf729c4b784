#pragma once

#include "platform/QtDialogTitles.h"
#include "platform/QtGermanApplication.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <memory>

// Fails the running test when a dialog has been shown narrower than its title bar needs; checked once the
// dialog is on the screen, after every handler of its show event.
class DialogTitleWidthCheck : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShowToParent)
            return false;
        if (const auto* dialog = qobject_cast<const QDialog*>(watched)) {
            const int needed = platform::TitleBarWidth(*dialog);
            EXPECT_GE(dialog->width(), needed) << "title \"" << dialog->windowTitle().toStdString() << "\"";
            EXPECT_GE(dialog->minimumWidth(), needed) << "title \"" << dialog->windowTitle().toStdString() << "\"";
        }
        return false;
    }
};

// The least width of a window that shows this title whole in its title bar: the text in the title bars' font,
// an icon and a close button.
inline int UncutTitleWidth(const QString& title)
{
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 100;
}

// The QApplication of a test program, made as the programs make theirs; every dialog that a test shows is
// checked to be as wide as its title needs.
inline std::unique_ptr<QApplication> MakeTestApplication(int& argc, char** argv)
{
    std::unique_ptr<QApplication> application = platform::MakeGermanApplication(argc, argv);
    application->installEventFilter(new DialogTitleWidthCheck(application.get()));
    return application;
}
