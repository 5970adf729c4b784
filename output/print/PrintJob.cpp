/*
 * Lays out and prints one form. BuildRows fills the position rows, price-group sums and totals.
 * Begin loads the template fonts and measures every row to give it a page number, and PrintPage
 * then draws the page fields and only the rows marked for its page. End drops the fonts. Layout
 * carries the measuring rectangle that the measure calls use up and starts a new page with its
 * column header when the rectangle overflows. BuildRows must run before Begin, and Begin before
 * PrintPage, since the page numbers and page count come from Begin.
 */
#include "output/print/PrintJob.h"

#include "core/placeholders/ReplaceString.h"
#include "core/prices/DiscountSettings.h"
#include "core/prices/PriceCalculation.h"
#include "core/printdata/MergePriceGroupSums.h"
#include "core/printdata/PrintDataBuilder.h"
#include "output/formexport/FormRows.h"
#include "output/print/RowPrinter.h"
#include "templates/model/PrintTemplate.h"

namespace {

// The column-header row and the closing rows: no texts, only their template row key.
PrintRow KeyRow(int plugInPositionId)
{
    PrintRow row;
    row.PlugInPositionID = plugInPositionId;
    return row;
}

} // namespace

// With the WithVat flag the total is gross and the net is taken out: at 19 %, 119.00 gives net
// 100.00 and VAT 19.00. Without the flag the total is net and VAT is added on top: 100.00 gives
// VAT 19.00 and gross 119.00.
PrintTotals TotalsOf(double total, int priceMode, double vatPercent)
{
    PrintTotals totals;
    if (priceMode & PriceFlags::WithVat) {
        totals.Gross = total;
        totals.Net = total * 100.0 / (vatPercent + 100.0);
        totals.Vat = total - totals.Net;
    } else {
        totals.Net = total;
        totals.Vat = vatPercent * total * 0.01;
        totals.Gross = totals.Net + totals.Vat;
    }
    return totals;
}

// The pagination's state: the page being filled and the room left on it.
struct CPrintJob::Layout {
    CPrintJob& job;
    PrintSurface& surface;
    int page = 1;
    DeviceRect rect;

    RowPrintContext Context() const
    {
        // The page count is 0 while measuring; it is only known at the end of Begin.
        return {surface, job.m_template, {surface.PixelsPerInchX(), surface.PixelsPerInchY()}, job.m_sources,
                &job.m_data, {page, 0}};
    }
    bool Overflowed() const { return rect.Top > rect.Bottom; }
    // The last argument is true here and false in PrintPage, where the rows are drawn.
    void Measure(const PrintRow& row) { PrintPositionRow(Context(), rect, row, true); }
    void MeasureSum(const PriceGroupSum& sum, std::size_t index)
    {
        PrintPgSummenRow(Context(), rect, sum, job.m_sumWidths, true, index);
    }
    // Each new page starts at its own work area less the column header, which PrintPage draws on
    // every page.
    void NewPage()
    {
        ++page;
        rect = job.WorkArea(surface, page);
        Measure(KeyRow(TemplateRowKey::ColumnHeader));
    }
};

CPrintJob::CPrintJob(const CPrintTemplate& printTemplate, const CPrintDataBuilder& builder,
                     const PlaceholderSources& sources, const TemplateEntry& form, std::string dateText)
    : m_template(printTemplate), m_builder(builder), m_sources(sources), m_form(form)
{
    m_data.DocTitle = form.DocTitle;
    m_data.DateText = std::move(dateText);
    m_data.PriceFlags = form.PriceMode;
}

DeviceRect CPrintJob::WorkArea(PrintSurface& surface, int page) const
{
    const DeviceUnits units(surface.PixelsPerInchX(), surface.PixelsPerInchY());
    // Page 1 has its own work area; every later page uses the second one.
    return units.Rect(page == 1 ? m_template.WorkAreaSite1 : m_template.WorkAreaSite2);
}

bool CPrintJob::BuildRows()
{
    // Sums from an earlier run are dropped so that a rebuild starts empty.
    m_sums.clear();
    double total = 0.0;
    if (!BuildFormRows(m_builder, m_form, m_template.UsesSourcePosNr, m_rows, total, nullptr, &m_sums))
        return false;
    MergePriceGroupSums(m_sums, m_form.EndPGSumWithTax);
    const PrintTotals totals = TotalsOf(total, m_form.PriceMode, m_sources.Discounts.Tax);
    m_data.NetTotal = totals.Net;
    m_data.VatTotal = totals.Vat;
    m_data.GrossTotal = totals.Gross;
    return true;
}

void CPrintJob::Begin(PrintSurface& surface)
{
    // Begin can run again, so what it filled last time is reset first.
    m_closingRows.clear();
    m_sumWidths.clear();
    m_pageCount = 0;

    const DeviceUnits units(surface.PixelsPerInchX(), surface.PixelsPerInchY());
    surface.ClearFonts();
    for (const LogFont& font : m_template.Fonts)
        surface.AddFont(font, units.FontHeight(font.lfHeight));
    // Without template fonts a default LogFont is added so that font 0 exists for SelectFont.
    if (m_template.Fonts.empty())
        surface.AddFont(LogFont{}, units.FontHeight(LogFont{}.lfHeight));
    surface.SelectFont(0);

    Layout layout{*this, surface, 1, WorkArea(surface, 1)};
    layout.Measure(KeyRow(TemplateRowKey::ColumnHeader));
    for (PrintRow& row : m_rows) {
        layout.Measure(row);
        // A row that does not fit moves whole to the next page and is measured there again; a row
        // taller than a page still stays on that new page.
        if (layout.Overflowed()) {
            layout.NewPage();
            layout.Measure(row);
        }
        row.PageNumber = layout.page;
    }

    // Net, VAT and gross stand together on one page.
    const std::pair<bool, int> totalRows[] = {{m_form.EndNetto, TemplateRowKey::ClosingNet},
                                             {m_form.EndTax, TemplateRowKey::ClosingVat},
                                             {m_form.EndBrutto, TemplateRowKey::ClosingGross}};
    for (const auto& [wanted, key] : totalRows)
        if (wanted)
            m_closingRows.push_back(KeyRow(key));
    // All closing totals are measured on the current page first. If the last of them overflows,
    // all move together, so net, VAT and gross end on one page.
    for (PrintRow& row : m_closingRows) {
        layout.Measure(row);
        row.PageNumber = layout.page;
    }
    if (!m_closingRows.empty() && layout.Overflowed()) {
        layout.NewPage();
        for (PrintRow& row : m_closingRows) {
            layout.Measure(row);
            row.PageNumber = layout.page;
        }
    }

    // The closing text comes after the totals and moves to a new page on its own.
    if (m_form.EndText) {
        PrintRow row = KeyRow(TemplateRowKey::ClosingText);
        layout.Measure(row);
        if (layout.Overflowed()) {
            layout.NewPage();
            layout.Measure(row);
        }
        row.PageNumber = layout.page;
        m_closingRows.push_back(row);
    }

    if (m_form.EndPGSum) {
        for (std::size_t i = 0; i < m_sums.size(); ++i) {
            layout.MeasureSum(m_sums[i], i);
            if (layout.Overflowed()) {
                layout.NewPage();
                layout.MeasureSum(m_sums[i], i);
            }
            m_sums[i].PageNumber = layout.page;
        }
    }
    // The page the last measured row reached becomes the page count shown by PrintPage.
    m_pageCount = layout.page;
}

void CPrintJob::PrintPage(PrintSurface& surface, int page)
{
    if (surface.FontCount() > 0)
        surface.SelectFont(0);
    PrintPageFields(surface, page);

    const RowPrintContext context{surface, m_template, {surface.PixelsPerInchX(), surface.PixelsPerInchY()},
                                  m_sources, &m_data, {page, m_pageCount}};
    DeviceRect rect = WorkArea(surface, page);
    // The header is drawn on every page, matching the header room NewPage measured.
    PrintPositionRow(context, rect, KeyRow(TemplateRowKey::ColumnHeader), false);
    for (const PrintRow& row : m_rows)
        if (row.PageNumber == page)
            PrintPositionRow(context, rect, row, false);
    for (const PrintRow& row : m_closingRows)
        if (row.PageNumber == page)
            PrintPositionRow(context, rect, row, false);
    if (m_form.EndPGSum)
        for (std::size_t i = 0; i < m_sums.size(); ++i)
            if (m_sums[i].PageNumber == page)
                PrintPgSummenRow(context, rect, m_sums[i], m_sumWidths, false, i);
}

void CPrintJob::PrintPageFields(PrintSurface& surface, int page)
{
    const DeviceUnits units(surface.PixelsPerInchX(), surface.PixelsPerInchY());
    const PageInfo pageInfo{page, m_pageCount};
    for (const TemplateField& field : page == 1 ? m_template.Site1Objects : m_template.Site2Objects) {
        const DeviceRect rect = units.Rect(field.rect);
        if (field.IsPicture) {
            surface.DrawPicture(field.Value, rect);
            continue;
        }
        std::string text = ReplaceString(field.Value, m_sources, &pageInfo, &m_data, nullptr, nullptr);
        SelectTemplateFont(surface, field.FontNr);
        // A text wider than its box is replaced by "###" instead of being cut.
        if (surface.MeasureText(text, rect.Width(), true).Width > rect.Width())
            text = "###";
        surface.DrawText(text, rect, field.TextAdjust == 1 ? TextAlign::Right : TextAlign::Left, true);
    }
}

void CPrintJob::End(PrintSurface& surface)
{
    surface.ClearFonts();
}
