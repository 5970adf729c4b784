/*
 * Paints a push button in the scheme's control colours, or leaves it to the standard painting when
 * the scheme has none. DrawItem works from the outside in. It paints a 2-pixel ring in the system
 * face with the focus rectangle, then a Windows-style frame and then the face in the scheme
 * colour, dithered when disabled. DrawCaption then draws the caption over the face. SetColorScheme
 * only stores the pointer and asks for a repaint.
 */
#include "widgets/color/ColorButton.h"

#include "widgets/color/QtColors.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <qdrawutil.h>

namespace {

// Every pixel whose x + y is even, in the given colour: the dither of a disabled face.
QBrush DitherBrush(const QColor& colour)
{
    // The set pixels (0, 0) and (1, 1) tile into a checkerboard. The transparent ones let the face
    // colour show through.
    QImage pattern(2, 2, QImage::Format_ARGB32);
    pattern.fill(Qt::transparent);
    pattern.setPixelColor(0, 0, colour);
    pattern.setPixelColor(1, 1, colour);
    return QBrush(pattern);
}

} // namespace

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) {}

CColorButton::CColorButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CColorButton::SetColorScheme(const CColorScheme* scheme)
{
    m_scheme = scheme;
    update();
}

void CColorButton::paintEvent(QPaintEvent* event)
{
    if (!HasControlColours(m_scheme)) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    DrawItem(painter);
}

void CColorButton::DrawItem(QPainter& painter) const
{
    const QPalette& systemColours = palette();
    const ControlColours colours = ControlColoursOf(m_scheme, systemColours);
    const bool pressed = isDown();

    // A 2-pixel outer ring in the system face, with the focus rectangle along it.
    QRect area = rect();
    // Clipping to the ring keeps the fill of the whole rectangle from reaching the frame and face
    // inside it.
    painter.setClipRegion(QRegion(area).subtracted(QRegion(area.adjusted(2, 2, -2, -2))));
    painter.fillRect(area, systemColours.color(QPalette::Button));
    if (hasFocus()) {
        painter.setPen(QPen(systemColours.color(QPalette::ButtonText), 1, Qt::DotLine));
        // A 1-pixel pen draws one pixel right of and below the rectangle, so shrinking by one
        // keeps the dotted line inside the widget.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    painter.setClipping(false);

    // The push-button frame.
    area.adjust(1, 1, -1, -1);
    // The frame band runs from inset 1 to inset 3, so it overlaps the ring's inner pixel. The clip
    // stops qDrawWinButton's fill from covering the face.
    painter.setClipRegion(QRegion(area).subtracted(QRegion(area.adjusted(2, 2, -2, -2))));
    qDrawWinButton(&painter, area, systemColours, pressed, nullptr);
    painter.setClipping(false);

    // The face.
    area.adjust(1, 1, -1, -1);
    // The face starts at inset 2 and covers the frame band's inner pixel.
    painter.fillRect(area, colours.face);
    if (!isEnabled())
        painter.fillRect(area, DitherBrush(systemColours.color(QPalette::Button)));

    if (!text().isEmpty()) {
        QRect caption = area;
        if (pressed)
            caption.adjust(0, 0, 2, 2);
        DrawCaption(painter, caption, colours.text);
    }
}

void CColorButton::DrawCaption(QPainter& painter, const QRect& face, const QColor& textColour) const
{
    painter.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // The caption is cut with a trailing ellipsis to the face width. The mnemonic flag keeps the
    // '&' from counting as a visible character.
    const QString caption = painter.fontMetrics().elidedText(text(), Qt::ElideRight, face.width(), Qt::TextShowMnemonic);
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        // A disabled caption ignores the scheme's text colour. A light copy one pixel down and
        // right is drawn under the disabled text colour, which gives an engraved look.
        painter.drawText(face.translated(1, 1), flags, caption);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    } else {
        painter.setPen(textColour);
    }
    painter.drawText(face, flags, caption);
}
