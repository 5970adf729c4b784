/*
 * Implements the print surface on a Qt paint device. Fonts built from LogFont records are kept in
 * a list and chosen by index. Text is measured with the device's font metrics, and drawing goes
 * through a QPainter that PaintWith hands in later. Measuring works before any painter exists, so
 * a layout can run first, while DrawText, DrawLine and a readable DrawPicture dereference
 * m_painter and so need PaintWith first. The selected index lasts until ClearFonts and is applied
 * again when a painter arrives.
 */
#include "output/ui/QtPrintSurface.h"

#include "platform/Files.h"
#include "platform/QtText.h"
#include "templates/file/LogFont.h"

#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

int TextFlags(bool wordBreak)
{
    return Qt::AlignTop | Qt::AlignLeft | (wordBreak ? Qt::TextWordWrap : 0);
}

} // namespace

QtPrintSurface::QtPrintSurface(QPaintDevice& device)
    : m_device(device), m_dpiX(device.logicalDpiX()), m_dpiY(device.logicalDpiY())
{
}

void QtPrintSurface::PaintWith(QPainter& painter)
{
    m_painter = &painter;
    // A font selected before the painter existed takes effect here; with no fonts added, the
    // painter keeps its default font.
    if (m_selected < m_fonts.size())
        m_painter->setFont(m_fonts[m_selected]);
}

void QtPrintSurface::AddFont(const LogFont& font, int pixelHeight)
{
    QFont device(platform::FromAnsi(font.lfFaceName));
    device.setPixelSize(std::max(1, pixelHeight));
    // A weight of 0 or below maps to 400; any other weight is clamped into 100..900, so 1000
    // becomes 900 and 50 becomes 100.
    device.setWeight(static_cast<QFont::Weight>(font.lfWeight <= 0 ? 400 : std::clamp(font.lfWeight, 100, 900)));
    device.setItalic(font.lfItalic != 0);
    device.setUnderline(font.lfUnderline != 0);
    device.setStrikeOut(font.lfStrikeOut != 0);
    m_fonts.push_back(device);
}

void QtPrintSurface::SelectFont(std::size_t index)
{
    // An index past the list is ignored and the previous selection stays.
    if (index >= m_fonts.size())
        return;
    m_selected = index;
    if (m_painter)
        m_painter->setFont(m_fonts[index]);
}

void QtPrintSurface::ClearFonts()
{
    m_fonts.clear();
    m_selected = 0;
}

TextExtent QtPrintSurface::MeasureText(std::string_view text, int width, bool wordBreak)
{
    const QFontMetrics metrics(m_selected < m_fonts.size() ? m_fonts[m_selected] : QFont(), &m_device);
    if (text.empty())
        return {0, metrics.height()};
    // Without word break the width is a quarter of INT_MAX, so the text is never wrapped; with
    // word break it is at least 1 pixel.
    const int room = wordBreak ? std::max(width, 1) : INT_MAX / 4;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, room, INT_MAX / 4), TextFlags(wordBreak),
                                              platform::FromAnsi(text));
    return {bounds.width(), bounds.height()};
}

void QtPrintSurface::DrawText(std::string_view text, const DeviceRect& rect, TextAlign align, bool wordBreak)
{
    // The box height comes from the measured text, so wrapped text gets room for all its lines,
    // and TextDontClip lets glyphs run past the box.
    const int height = MeasureText(text, rect.Width(), wordBreak).Height;
    const int flags = (TextFlags(wordBreak) & ~Qt::AlignLeft) | Qt::TextDontClip |
                      (align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    m_painter->drawText(QRect(rect.Left, rect.Top, std::max(rect.Width(), 1), std::max(height, 1)), flags,
                       platform::FromAnsi(text));
}

void QtPrintSurface::DrawLine(int left, int right, int y, int penWidth)
{
    const QPen previous = m_painter->pen();
    // The flat cap ends the line exactly at left and right. The previous pen is put back
    // afterwards, so later drawing is unaffected.
    m_painter->setPen(QPen(Qt::black, std::max(penWidth, 1), Qt::SolidLine, Qt::FlatCap));
    m_painter->drawLine(left, y, right, y);
    m_painter->setPen(previous);
}

void QtPrintSurface::DrawPicture(const std::string& path, const DeviceRect& rect)
{
    QImageReader reader(platform::QStringFromPath(platform::PathFromAnsi(path)));
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    // Transparent parts become white, as on paper.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    m_painter->drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Bottom - rect.Top), flat);
}
