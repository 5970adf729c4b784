/*
 * Turns start-screen font elements into QFonts and paints every configured text onto an RGB32 copy
 * of the background. Fonts are first collected into a map by id. A text whose font id is unknown
 * keeps the painter's current font.
 */
#include "edition/ui/StartScreenPainter.h"

#include "platform/QtText.h"
#include "widgets/color/QtColors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

QFont FontOf(const StartScreenFont& font)
{
    QFont result(platform::FromAnsi(font.Family));
    // A Windows font height is in pixels: negative the character height, positive the cell height.
    if (font.Size != 0)
        result.setPixelSize(std::abs(font.Size));
    // A weight of 0 or below leaves the family's default weight, and larger values are capped at
    // 1000.
    if (font.Weight > 0)
        result.setWeight(static_cast<QFont::Weight>(std::min(font.Weight, 1000)));
    result.setItalic(font.Italic != 0);
    result.setUnderline(font.Underline != 0);
    return result;
}

QImage ComposeStartScreen(const QImage& background, const StartScreenConfig& config, const QFont& initialFont)
{
    // A later font with the same id replaces the earlier one.
    std::map<std::string, QFont> fonts;
    for (const StartScreenFont& font : config.Fonts)
        fonts.insert_or_assign(font.Id, FontOf(font));

    // Converting gives a separate image, so the caller's background is never painted on and the
    // painter gets a format it can draw into.
    QImage surface = background.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&surface);
    painter.setFont(initialFont);
    for (const StartScreenText& text : config.Texts) {
        if (const auto found = fonts.find(text.FontId); found != fonts.end())
            painter.setFont(found->second);
        painter.setPen(ToQColor(text.Colour));
        const QString value = platform::FromAnsi(text.Value);
        const QFontMetrics metrics = painter.fontMetrics();
        const int width = metrics.horizontalAdvance(value);
        const int height = metrics.height();
        // The text's point is its bottom-right corner. For example, a text 60 wide and 14 high at
        // (200, 100) fills the rectangle from (140, 86) to (200, 100).
        const QRect area(text.PosX - width, text.PosY - height, width, height);
        // TextDontClip keeps glyphs that overhang the measured box from being cut off.
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, value);
    }
    return surface;
}
