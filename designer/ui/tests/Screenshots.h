#pragma once

#include <QString>
#include <QWidget>

#include <cstdlib>

// Saves what the widget shows as a PNG into the folder that PLAVORA_SCREENSHOTS names, for looking at the
// designer's windows and dialogs; nothing without it.
inline void SaveScreenshot(QWidget& widget, const QString& name)
{
    const char* folder = std::getenv("PLAVORA_SCREENSHOTS");
    if (!folder || !*folder)
        return;
    widget.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/") + name + QStringLiteral(".png"));
}
