#pragma once

#include "platform/tests/TestApplication.h"

#include <QApplication>

// The QApplication that dialog tests need; made once and kept for the whole test run.
inline void EnsureQApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "plugin-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = MakeTestApplication(argc, argv).release();
    (void)application;
}
