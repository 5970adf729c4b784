#pragma once

#include "output/print/PrintSurface.h"

#include <QFont>

#include <vector>

class QPaintDevice;
class QPainter;

// Print pages on a printer, the preview or a PDF writer, in device pixels. Texts are measured with the device's
// metrics before the device is opened, so that a print is laid out before a job starts; drawing needs a painter
// that is active on the device.
class QtPrintSurface : public PrintSurface {
public:
    explicit QtPrintSurface(QPaintDevice& device);

    // Draws from now on with the painter (active on the surface's device), in the selected font.
    void PaintWith(QPainter& painter);

    int PixelsPerInchX() const override { return m_dpiX; }
    int PixelsPerInchY() const override { return m_dpiY; }
    void AddFont(const LogFont& font, int pixelHeight) override;
    std::size_t FontCount() const override { return m_fonts.size(); }
    void SelectFont(std::size_t index) override;
    void ClearFonts() override;
    TextExtent MeasureText(std::string_view text, int width, bool wordBreak) override;
    void DrawText(std::string_view text, const DeviceRect& rect, TextAlign align, bool wordBreak) override;
    void DrawLine(int left, int right, int y, int penWidth) override;
    void DrawPicture(const std::string& path, const DeviceRect& rect) override;

private:
    QPaintDevice& m_device;
    QPainter* m_painter = nullptr;
    int m_dpiX;
    int m_dpiY;
    std::vector<QFont> m_fonts;
    std::size_t m_selected = 0;
};
