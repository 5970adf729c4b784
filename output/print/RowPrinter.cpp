/*
 * Lays out single rows of a print on a PrintSurface: position rows through their template row
 * definitions, and discount-group sums through their own row or three built-in elements. Both
 * layout functions run the same steps in a measuring pass, which only moves rect.Top down, and in
 * a drawing pass, so the drawn heights match the measured ones. Placeholders are replaced through
 * ReplaceString with the context's page and data and with the row or the sum being laid out.
 * Template distances and positions go through the context's DeviceUnits, while line pen widths are
 * used as device pixels.
 */
#include "output/print/RowPrinter.h"

#include "core/placeholders/ReplaceString.h"
#include "templates/model/PrintTemplate.h"

#include <algorithm>

namespace {

TextAlign AlignOf(int adjust)
{
    // Template adjust 1 means right-aligned; every other value, including unknown ones, aligns
    // left.
    return adjust == 1 ? TextAlign::Right : TextAlign::Left;
}

// The text elements of the discount-group sums when the template has no row for them.
std::vector<TemplateRowText> BuiltInSumElements(const CPrintTemplate& printTemplate)
{
    // Font 0 unless the template has a general row with at least one text element, whose font the
    // sums then share. PrintPgSummenRow places elements side by side and ignores their column
    // numbers; only the third element, the sum, is right-aligned.
    int fontNr = 0;
    std::size_t general = 0;
    if (printTemplate.FindRowDefinition(0, TemplateRowKey::General, general, true) &&
        !printTemplate.Rows[general].Texts.empty())
        fontNr = printTemplate.Rows[general].Texts.front().FontNr;
    return {{0, 0, 0, fontNr, "#PGSUM_PRODUCER#"},
            {1, 1, 0, fontNr, "#PGSUM_PRICEGROUP#"},
            {2, 2, 1, fontNr, "#PGSUM_PGSUM#"}};
}

} // namespace

void SelectTemplateFont(PrintSurface& surface, int fontNr)
{
    // Negative numbers and numbers at or past the surface's font count fall back to font 0; with
    // two fonts, font 7 prints in font 0.
    const bool known = fontNr >= 0 && static_cast<std::size_t>(fontNr) < surface.FontCount();
    surface.SelectFont(known ? static_cast<std::size_t>(fontNr) : 0);
}

int PrintPositionRow(const RowPrintContext& context, DeviceRect& rect, const PrintRow& row, bool measureOnly)
{
    const CPrintTemplate& printTemplate = context.Template;
    std::size_t index = 0;
    // Neither the row's own definition nor the general row exists: rect is left unchanged, so the
    // row takes no room, and 1 tells the caller.
    if (!printTemplate.FindRowDefinition(row.PlugInTyp, row.PlugInPositionID, index, false))
        return 1;
    const TemplateRowDef& rowDef = printTemplate.Rows[index];
    PrintSurface& surface = context.Surface;
    const int top = rect.Top + context.Units.Y(rowDef.DistanceBefore);
    // lowest starts at rect.Top rather than at top, so DistanceBefore only counts once an element
    // or line has been laid out; an empty row moves down by DistanceAfter alone.
    int lowest = rect.Top;

    for (const TemplateRowText& element : rowDef.Texts) {
        TemplateRect columns;
        if (!printTemplate.GetColumnRect(element.FromColumn, element.ToColumn, columns))
            continue;
        // The area is zero high: DrawText lays out from its top without clipping, so only the
        // width matters, the columns' span shifted by the work area's left edge.
        const DeviceRect area{rect.Left + context.Units.X(columns.left), top, rect.Left + context.Units.X(columns.right),
                              top};
        SelectTemplateFont(surface, element.FontNr);
        std::string text = ReplaceString(element.Value, context.Sources, &context.Page, context.Data, &row, nullptr);
        TextExtent extent = surface.MeasureText(text, area.Width(), true);
        // MeasureText never breaks a single word, so a wider extent can only come from a word
        // wider than the columns, and the whole element then prints as "###". With 17-pixel
        // characters, 59 characters need 1003 pixels and fail a 1000-pixel column.
        if (extent.Width > area.Width()) {
            text = "###";
            extent = surface.MeasureText(text, area.Width(), true);
        }
        if (!measureOnly)
            surface.DrawText(text, area, AlignOf(element.Adjust), true);
        // lowest follows the bottom of the tallest element: a two-line text in a 35-pixel font at
        // top 903 ends at 973.
        lowest = std::max(lowest, top + extent.Height);
    }
    for (const TemplateRowLine& line : rowDef.Lines) {
        TemplateRect columns;
        if (!printTemplate.GetColumnRect(line.FromColumn, line.ToColumn, columns))
            continue;
        const int y = top + context.Units.Y(line.PosY);
        if (!measureOnly)
            surface.DrawLine(rect.Left + context.Units.X(columns.left), rect.Left + context.Units.X(columns.right), y,
                             line.SizePixel);
        lowest = std::max(lowest, y + line.SizePixel);
    }
    rect.Top = lowest + context.Units.Y(rowDef.DistanceAfter);
    return 0;
}

int PrintPgSummenRow(const RowPrintContext& context, DeviceRect& rect, const PriceGroupSum& sum,
                     std::vector<int>& widths, bool measureOnly, std::size_t index)
{
    const CPrintTemplate& printTemplate = context.Template;
    std::size_t rowIndex = 0;
    std::vector<TemplateRowText> builtIn;
    // elements points either at the template's texts or at builtIn, which is declared before it so
    // that it lives as long as the pointer.
    const std::vector<TemplateRowText>* elements = &builtIn;
    int before = 0;
    int after = 0;
    // The lookup passes true where position rows pass false, so the general row does not stand in:
    // without a sums row the built-in elements are used, with no distance before or after.
    if (printTemplate.FindRowDefinition(0, TemplateRowKey::PriceGroupSums, rowIndex, true)) {
        const TemplateRowDef& rowDef = printTemplate.Rows[rowIndex];
        elements = &rowDef.Texts;
        before = context.Units.Y(rowDef.DistanceBefore);
        after = context.Units.Y(rowDef.DistanceAfter);
    } else {
        builtIn = BuiltInSumElements(printTemplate);
    }

    PrintSurface& surface = context.Surface;
    const int top = rect.Top + before;
    int lowest = rect.Top;
    // x runs from the work area's left edge, each element moving it on by its width.
    int x = 0;
    for (std::size_t i = 0; i < elements->size(); ++i) {
        const TemplateRowText& element = (*elements)[i];
        SelectTemplateFont(surface, element.FontNr);
        std::string text = ReplaceString(element.Value, context.Sources, &context.Page, context.Data, nullptr, &sum);
        // The leading line break gives the first sum an empty first line, so it is one line
        // taller: 70 instead of 35 pixels with a 35-pixel font.
        if (index == 0)
            text.insert(0, "\n");
        // widths is shared by all sums of one print and grows to the element count. Every sum must
        // be measured before any is drawn; otherwise a drawn element takes width 0.
        if (widths.size() <= i)
            widths.resize(i + 1, 0);
        int width = widths[i];
        TextExtent extent;
        if (measureOnly) {
            // The "H" is only appended for measuring, leaving about one character of space after
            // each element; "Hersteller" measures as 11 characters, 187 pixels with 17-pixel
            // characters. Width 0 without word breaking gives the text's natural extent.
            extent = surface.MeasureText(text + "H", 0, false);
            width = extent.Width;
            widths[i] = std::max(widths[i], width);
        } else {
            // When drawing, the measurement only gives the height; the width is the widest over
            // all sums.
            extent = surface.MeasureText(text + "H", width, false);
        }
        const DeviceRect area{rect.Left + x, top, rect.Left + x + width, top + extent.Height};
        if (!measureOnly)
            surface.DrawText(text, area, AlignOf(element.Adjust), false);
        // Unlike position rows, the area is as tall as the text and lowest takes its bottom.
        lowest = std::max(lowest, area.Bottom);
        x += width;
    }
    rect.Top = lowest + after;
    return 0;
}
