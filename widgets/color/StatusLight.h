#pragma once

#include "core/colors/ColorRef.h"

#include <QWidget>

// A lamp: its whole area drawn as a filled ellipse (shape 0) or rectangle (any other shape) with a 1-pixel
// border.
class CStatusLight : public QWidget {
public:
    explicit CStatusLight(QWidget* parent = nullptr);

    // Stores the colours and shape without repainting.
    void SetColors(ColorRef border, ColorRef fill, int shape);
    // Stores the colours and repaints at once.
    void SetColorsAndRedraw(ColorRef border, ColorRef fill);

    ColorRef BorderColour() const { return m_border; }
    ColorRef FillColour() const { return m_fill; }
    int Shape() const { return m_shape; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRef m_border = 0;
    ColorRef m_fill = 0xFFFFFF;
    int m_shape = 0;
};
