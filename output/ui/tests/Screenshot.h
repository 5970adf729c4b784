#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Keeps a picture as a PNG file in the test's build folder (screenshots/<name>.png), to be looked at by a person.
inline void SaveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(PLAVORA_TEST_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    image.save(folder + '/' + name + QStringLiteral(".png"));
}

// What a dialog looks like.
inline void SaveScreenshot(QWidget& widget, const char* name)
{
    SaveScreenshot(widget.grab().toImage(), QString::fromLatin1(name));
}
