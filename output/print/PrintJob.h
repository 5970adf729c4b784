#pragma once

#include "core/placeholders/PrintData.h"
#include "core/prices/PriceGroupSum.h"
#include "core/printdata/PrintRow.h"
#include "output/forms/TemplateEntry.h"
#include "output/print/PrintSurface.h"

#include <vector>

class CPrintDataBuilder;
class CPrintTemplate;
struct PlaceholderSources;

// The net, VAT and gross totals of a print of a project whose rows add up to total: with prices including VAT
// (flag 8) the total is the gross one, else the net one. Not rounded.
struct PrintTotals {
    double Net = 0.0;
    double Vat = 0.0;
    double Gross = 0.0;
};
PrintTotals TotalsOf(double total, int priceMode, double vatPercent);

// One print of a project through a form and its template: BuildRows builds the rows and sums once, Begin lays
// them out on pages of a surface (the column-header row heading every page, net, VAT and gross kept together,
// then the closing text and the discount-group sums), PrintPage draws one page with its page fields, End frees
// the device fonts. Preview and printing run the same code on different surfaces.
class CPrintJob {
public:
    // The form as chosen for this print (document title and price mode as edited) and the date text. The template,
    // builder and sources must outlive the job.
    CPrintJob(const CPrintTemplate& printTemplate, const CPrintDataBuilder& builder, const PlaceholderSources& sources,
              const TemplateEntry& form, std::string dateText);

    // Builds the rows and sums and works out the totals. False when the rows could not be built completely (the
    // builder has said why): nothing may be printed then, so no device is opened before this has succeeded.
    bool BuildRows();
    // Makes the device fonts (10-point Arial when the template has none) and gives every row and sum its page;
    // after BuildRows, again for every surface the rows are laid out on.
    void Begin(PrintSurface& surface);
    // The number of pages; valid after Begin.
    int PageCount() const { return m_pageCount; }
    // Draws page n (from 1).
    void PrintPage(PrintSurface& surface, int page);
    void End(PrintSurface& surface);

    const PrintData& Data() const { return m_data; }
    const std::vector<PrintRow>& Rows() const { return m_rows; }
    const std::vector<PrintRow>& ClosingRows() const { return m_closingRows; }
    const std::vector<PriceGroupSum>& Sums() const { return m_sums; }

private:
    struct Layout;
    DeviceRect WorkArea(PrintSurface& surface, int page) const;
    void PrintPageFields(PrintSurface& surface, int page);

    const CPrintTemplate& m_template;
    const CPrintDataBuilder& m_builder;
    const PlaceholderSources& m_sources;
    TemplateEntry m_form;
    PrintData m_data;
    std::vector<PrintRow> m_rows;
    std::vector<PrintRow> m_closingRows;
    std::vector<PriceGroupSum> m_sums;
    std::vector<int> m_sumWidths;
    int m_pageCount = 0;
};
