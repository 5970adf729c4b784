#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Keeps what a dialog looks like as a PNG file in the test's build folder (screenshots/<name>.png), to be
// looked at by a person.
inline void SaveScreenshot(QWidget& widget, const char* name)
{
    const QString folder = QStringLiteral(PLAVORA_TEST_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    widget.grab().save(folder + '/' + QString::fromLatin1(name) + QStringLiteral(".png"));
}
