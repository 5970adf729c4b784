/*
 * Fills the placeholders of a template text in fixed steps. Page, row, print data and price-group
 * sum are filled only when given; line breaks, company, supplier, customer and project, VAT rate
 * and currency are always filled from the sources. Each step scans the text as the earlier steps
 * left it, so a value inserted by one step is searched by the later steps but not by the earlier
 * ones or by its own. Price values go through Money, which yields an empty text when the print
 * data's price flags hide prices.
 */
#include "core/placeholders/ReplaceString.h"

#include "core/placeholders/AddressBlock.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/PriceDisplay.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "core/strings/FormatText.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace {

// Every occurrence, left to right, without looking again into what was put in.
void Replace(std::string& text, std::string_view placeholder, std::string_view value)
{
    std::string::size_type at = text.find(placeholder);
    while (at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
        // The search resumes behind the inserted value, so a value containing its own placeholder
        // is not expanded again; "##BR##" finds "#BR#" at index 1 and becomes "#\n#".
        at = text.find(placeholder, at + value.size());
    }
}

std::string Money(double value, bool shown)
{
    // Hidden prices become an empty text, which removes the placeholder instead of leaving it in
    // the output.
    return shown ? FormatPrice(value) : std::string();
}

void ReplacePage(std::string& text, const PageInfo& page)
{
    Replace(text, "#PAGE_NR#", std::to_string(page.CurrentPage));
    Replace(text, "#PAGE_COUNT#", std::to_string(page.LastPage));
}

void ReplaceRow(std::string& text, const PrintRow& row)
{
    Replace(text, "#POS_NR#", row.NumberText);
    Replace(text, "#POS_AMOUNT#", row.AmountText);
    Replace(text, "#POS_UNIT#", row.UnitText);
    Replace(text, "#POS_DESCRIPTION#", row.DescriptionText);
    Replace(text, "#POS_EPRICE#", row.UnitPriceText);
    Replace(text, "#POS_GPRICE#", row.TotalText);
    Replace(text, "#POS_UNITS_PRODUCER#", row.Producer);
    Replace(text, "#POS_UNITS_REFNR#", row.ArticleNr);
    Replace(text, "#POS_UNITS_EAN#", row.EAN);
    Replace(text, "#POS_UNITS_PRICEGROUP#", row.DiscountGroup);
    Replace(text, "#POS_UNITS_SOURCEPOSNR#", row.SourcePosNr);
}

void ReplacePrintData(std::string& text, const PrintData& printData)
{
    const bool shown = IsPriceShown(printData.PriceFlags);
    Replace(text, "#DOC_TITLE#", printData.DocTitle);
    Replace(text, "#DATE#", printData.DateText);
    Replace(text, "#TOTALPRICE_NETTO#", Money(printData.NetTotal, shown));
    Replace(text, "#TOTALPRICE_TAX#", Money(printData.VatTotal, shown));
    Replace(text, "#TOTALPRICE_BRUTTO#", Money(printData.GrossTotal, shown));
}

void ReplacePriceGroupSum(std::string& text, const PriceGroupSum& sum, const PrintData* printData)
{
    // Without print data there are no price flags to consult, so the three sums come out empty
    // while producer and price group are still filled.
    const bool shown = printData && IsPriceShown(printData->PriceFlags);
    Replace(text, "#PGSUM_PRODUCER#", sum.Producer);
    Replace(text, "#PGSUM_PRICEGROUP#", sum.PriceGroup);
    Replace(text, "#PGSUM_PGSUM#", Money(sum.ShownSum, shown));
    Replace(text, "#PGSUM_PGSUM_NETTO#", Money(sum.NetSum, shown));
    Replace(text, "#PGSUM_PGSUM_BRUTTO#", Money(sum.GrossSum, shown));
}

void ReplaceCompany(std::string& text, const CProgramSettings& settings)
{
    // The company block puts a single newline before the city line; the supplier and customer
    // blocks put an empty line ("\n\n") there.
    Replace(text, "#COMPANY_ADDRESS#",
            AddressBlock(settings.CompanyName1, settings.CompanyName2, settings.CompanyStreet,
                         settings.CompanyZipcode, settings.CompanyCity, "\n"));
    Replace(text, "#COMPANY_NAME1#", settings.CompanyName1);
    Replace(text, "#COMPANY_NAME2#", settings.CompanyName2);
    Replace(text, "#COMPANY_STREET#", settings.CompanyStreet);
    Replace(text, "#COMPANY_ZIPCODE#", settings.CompanyZipcode);
    Replace(text, "#COMPANY_CITY#", settings.CompanyCity);
    Replace(text, "#COMPANY_TAXNR#", settings.CompanyTaxnumber);
}

void ReplaceSupplier(std::string& text, const CProgramSettings& settings)
{
    Replace(text, "#SUPPLIER_ADDRESS#",
            AddressBlock(settings.SupplierName1, settings.SupplierName2, settings.SupplierStreet,
                         settings.SupplierZipcode, settings.SupplierCity, "\n\n"));
    Replace(text, "#SUPPLIER_NAME1#", settings.SupplierName1);
    Replace(text, "#SUPPLIER_NAME2#", settings.SupplierName2);
    Replace(text, "#SUPPLIER_STREET#", settings.SupplierStreet);
    Replace(text, "#SUPPLIER_ZIPCODE#", settings.SupplierZipcode);
    Replace(text, "#SUPPLIER_CITY#", settings.SupplierCity);
    Replace(text, "#SUPPLIER_CUSTOMERNR#", settings.SupplierCustomernumber);
}

void ReplaceCustomer(std::string& text, const CProjectData& project)
{
    Replace(text, "#CUSTOMER_ADDRESS#",
            AddressBlock(project.Name1, project.Name2, project.Street, project.Zipcode, project.City, "\n\n"));
    Replace(text, "#CUSTOMER_NAME1#", project.Name1);
    Replace(text, "#CUSTOMER_NAME2#", project.Name2);
    Replace(text, "#CUSTOMER_STREET#", project.Street);
    Replace(text, "#CUSTOMER_ZIPCODE#", project.Zipcode);
    Replace(text, "#CUSTOMER_CITY#", project.City);
    Replace(text, "#PROJECT_NR#", project.ProjectNr);
    Replace(text, "#PROJECT_INFO#", project.ProjectInfo);
}

} // namespace

std::string ReplaceString(std::string_view text, const PlaceholderSources& sources, const PageInfo* page,
                          const PrintData* printData, const PrintRow* row, const PriceGroupSum* sum)
{
    std::string result(text);
    // The outer catch reports the failure and still returns the text with whatever steps finished
    // before it.
    try {
        if (page)
            ReplacePage(result, *page);
        if (row)
            ReplaceRow(result, *row);
        if (printData) {
            // The print-data step has its own catch, so a failure there is reported and the later
            // steps still run.
            try {
                ReplacePrintData(result, *printData);
            } catch (...) {
                platform::ShowMessage("ReplaceString pstPrintData");
            }
        }
        if (sum)
            ReplacePriceGroupSum(result, *sum, printData);
        // "#BR#" is replaced after the row step, so line breaks typed into a description or other
        // row text become newlines.
        Replace(result, "#BR#", "\n");
        ReplaceCompany(result, sources.Settings);
        ReplaceSupplier(result, sources.Settings);
        ReplaceCustomer(result, sources.Project);
        // The VAT rate is written with two decimals, so 19.0 becomes "19.00".
        Replace(result, "#TAX#", platform::FormatFixed(sources.Discounts.Tax, 2));
        Replace(result, "#CURRENCY#", sources.Discounts.Currency);
    } catch (...) {
        platform::ShowMessage("Error ReplaceString");
    }
    return result;
}
