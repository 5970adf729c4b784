#pragma once

#include "platform/tests/TestApplication.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// One QApplication (offscreen platform, Fusion style, Qt's texts in German) for all tests of an executable.
class QtTestApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        m_application = MakeTestApplication(argc, argv);
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QApplication> m_application;
};

inline ::testing::Environment* const kQtTestApplication =
    ::testing::AddGlobalTestEnvironment(new QtTestApplication);

// The widget as it paints itself, in 32-bit RGB.
inline QImage Render(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the image within the rectangle have exactly this colour.
inline int CountPixels(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

// How many pixels within the rectangle are close to this colour (each channel within the tolerance), for
// antialiased text.
inline int CountPixelsNear(const QImage& image, const QRect& area, QColor colour, int tolerance)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance &&
                std::abs(pixel.green() - colour.green()) <= tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

// The smallest rectangle that holds every pixel of this colour; empty when there is none.
inline QRect BoundsOf(const QImage& image, QColor colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
