/*
 * Tests ReplaceString with a table of cases, each giving a template, the expected text and the
 * optional page, print data, row and price-group sum. All cases use one set of company, supplier,
 * customer and tax values filled in SetUp. Absent inputs are passed as null pointers, which shows
 * that their placeholders remain in the text. Separate tests check that an inserted value is
 * searched only by later steps, and how address blocks look when lines are missing.
 */
#include "core/placeholders/ReplaceString.h"

#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The PlaceholderSources from Get holds references into this object, so a Sources must outlive
// every ReplaceString call that uses them.
struct Sources {
    CProgramSettings settings;
    CProjectData project;
    CDiscountSettings discounts;

    PlaceholderSources Get() const { return {settings, project, discounts}; }
};

// Inputs of one replacement; absent ones stay empty.
struct Case {
    const char* name;
    std::string text;
    std::string expected;
    std::optional<PageInfo> page = {};
    std::optional<PrintData> printData = {};
    std::optional<PrintRow> row = {};
    std::optional<PriceGroupSum> sum = {};
};

PrintRow SampleRow()
{
    PrintRow row;
    row.NumberText = "2.1";
    row.AmountText = "3";
    row.UnitText = "Stk.";
    // The description holds "#BR#" so that DescriptionLineBreaksBecomeNewlines can show it turned
    // into a newline.
    row.DescriptionText = "Rahmen (wei\xDF)#BR#Einsatz";
    row.UnitPriceText = "12.50";
    row.TotalText = "37.50";
    row.Producer = "Hersteller";
    row.ArticleNr = "A-100";
    row.EAN = "4000000000001";
    row.DiscountGroup = "RG1";
    row.SourcePosNr = "1.3";
    return row;
}

PrintData SamplePrintData(int priceFlags)
{
    PrintData data;
    data.DocTitle = "Angebot";
    data.DateText = "01.02.2024";
    // IsPriceShown decides which flag values show prices; the cases use 1, 4 and 9 as shown and 0
    // and 8 as hidden.
    data.PriceFlags = priceFlags;
    data.NetTotal = 100.0;
    data.VatTotal = 19.0;
    data.GrossTotal = 119.0;
    return data;
}

PriceGroupSum SampleSum()
{
    PriceGroupSum sum;
    sum.PriceGroup = "RG1";
    sum.Producer = "Hersteller";
    sum.NetSum = 10.5;
    sum.GrossSum = 12.5;
    // ShownSum equals GrossSum, so in the expected text "12.50 10.50 12.50" only the order tells
    // those two placeholders apart.
    sum.ShownSum = 12.5;
    return sum;
}

class ReplaceStringTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        sources.settings.CompanyName1 = "Elektro M\xFCrtel";
        sources.settings.CompanyName2 = "Inh. K. M\xFCrtel";
        sources.settings.CompanyStreet = "Hauptstr. 1";
        sources.settings.CompanyZipcode = "12345";
        sources.settings.CompanyCity = "Musterstadt";
        sources.settings.CompanyTaxnumber = "12/345/67890";
        sources.settings.SupplierName1 = "Gro\xDFhandel";
        // SupplierName2 and project Name2 are empty, so their address blocks skip that line and
        // the name fields print nothing between the bars.
        sources.settings.SupplierName2 = "";
        sources.settings.SupplierStreet = "Ring 5";
        sources.settings.SupplierZipcode = "54321";
        sources.settings.SupplierCity = "Handelsstadt";
        sources.settings.SupplierCustomernumber = "K-77";
        sources.project.Name1 = "Familie Valdorn";
        sources.project.Name2 = "";
        sources.project.Street = "Gartenweg 3";
        sources.project.Zipcode = "11111";
        sources.project.City = "Dorf";
        sources.project.ProjectNr = "P-2024-1";
        sources.project.ProjectInfo = "Neubau";
        sources.project.Salutation = "Herr";
        sources.discounts.Tax = 19.0;
        sources.discounts.Currency = "EUR";
    }

    Sources sources;
};

TEST_P(ReplaceStringTest, ReplacesAsTheCaseSays)
{
    const Case& c = GetParam();
    // Each case also requires that no message is recorded, so neither catch in ReplaceString may
    // be reached.
    platform::ScriptedMessages messages;
    const std::string result = ReplaceString(c.text, sources.Get(), c.page ? &*c.page : nullptr,
                                             c.printData ? &*c.printData : nullptr, c.row ? &*c.row : nullptr,
                                             c.sum ? &*c.sum : nullptr);
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(messages.Shown().empty());
}

// Members left out stay empty optionals and are passed as null; PageWithoutPageInformationStays,
// for example, gives only a row, so the page placeholders remain.
const Case cases[] = {
    {"TextWithoutHash", "Angebot Nr. 5", "Angebot Nr. 5"},
    {"PageOfPages", "#PAGE_NR#/#PAGE_COUNT#", "2/5", PageInfo{2, 5}},
    {"PageWithoutPageInformationStays", "#PAGE_NR#/#PAGE_COUNT#", "#PAGE_NR#/#PAGE_COUNT#", {}, {}, SampleRow()},
    {"RowTexts",
     "#POS_NR#|#POS_AMOUNT#|#POS_UNIT#|#POS_EPRICE#|#POS_GPRICE#|#POS_UNITS_PRODUCER#|#POS_UNITS_REFNR#|"
     "#POS_UNITS_EAN#|#POS_UNITS_PRICEGROUP#|#POS_UNITS_SOURCEPOSNR#",
     "2.1|3|Stk.|12.50|37.50|Hersteller|A-100|4000000000001|RG1|1.3", {}, {}, SampleRow()},
    {"DescriptionLineBreaksBecomeNewlines", "#POS_DESCRIPTION#", "Rahmen (wei\xDF)\nEinsatz", {}, {}, SampleRow()},
    {"RowPlaceholderInPageFieldStays", "Pos. #POS_NR#", "Pos. #POS_NR#", PageInfo{1, 1}},
    {"LowerCaseIsNotReplaced", "#pos_nr# #Tax#", "#pos_nr# #Tax#", {}, {}, SampleRow()},
    {"EveryOccurrence", "#POS_NR#-#POS_NR##POS_NR#", "2.1-2.12.1", {}, {}, SampleRow()},
    {"OverlappingHashes", "##BR##", "#\n#"},
    {"PrintDataTitleAndDate", "#DOC_TITLE# vom #DATE#", "Angebot vom 01.02.2024", {}, SamplePrintData(4)},
    {"TotalsShown", "#TOTALPRICE_NETTO#|#TOTALPRICE_TAX#|#TOTALPRICE_BRUTTO#", "100.00|19.00|119.00", {},
     SamplePrintData(4)},
    {"TotalsHiddenWithoutPrice", "a#TOTALPRICE_NETTO#|#TOTALPRICE_TAX#|#TOTALPRICE_BRUTTO#b", "a||b", {},
     SamplePrintData(0)},
    {"TotalsHiddenWithVatAlone", "a#TOTALPRICE_NETTO#b", "ab", {}, SamplePrintData(8)},
    {"TotalsShownWithPriceAndVat", "#TOTALPRICE_BRUTTO#", "119.00", {}, SamplePrintData(9)},
    {"TotalsStayWithoutPrintData", "#TOTALPRICE_NETTO# #DOC_TITLE#", "#TOTALPRICE_NETTO# #DOC_TITLE#", {}, {},
     SampleRow()},
    {"PriceGroupSum", "#PGSUM_PRODUCER#/#PGSUM_PRICEGROUP#: #PGSUM_PGSUM# #PGSUM_PGSUM_NETTO# #PGSUM_PGSUM_BRUTTO#",
     "Hersteller/RG1: 12.50 10.50 12.50", {}, SamplePrintData(1), {}, SampleSum()},
    {"PriceGroupSumHiddenWithoutPrice", "[#PGSUM_PGSUM#][#PGSUM_PGSUM_NETTO#][#PGSUM_PGSUM_BRUTTO#]#PGSUM_PRICEGROUP#",
     "[][][]RG1", {}, SamplePrintData(8), {}, SampleSum()},
    {"PriceGroupSumStaysWithoutSum", "#PGSUM_PGSUM#", "#PGSUM_PGSUM#", {}, SamplePrintData(1)},
    {"CompanyAddress", "#COMPANY_ADDRESS#",
     "Elektro M\xFCrtel\nInh. K. M\xFCrtel\nHauptstr. 1\n12345 Musterstadt"},
    {"CompanyFields",
     "#COMPANY_NAME1#|#COMPANY_NAME2#|#COMPANY_STREET#|#COMPANY_ZIPCODE#|#COMPANY_CITY#|#COMPANY_TAXNR#",
     "Elektro M\xFCrtel|Inh. K. M\xFCrtel|Hauptstr. 1|12345|Musterstadt|12/345/67890"},
    {"SupplierAddressHasAnEmptyLineBeforeTheCity", "#SUPPLIER_ADDRESS#",
     "Gro\xDFhandel\nRing 5\n\n54321 Handelsstadt"},
    {"SupplierFields",
     "#SUPPLIER_NAME1#|#SUPPLIER_NAME2#|#SUPPLIER_STREET#|#SUPPLIER_ZIPCODE#|#SUPPLIER_CITY#|#SUPPLIER_CUSTOMERNR#",
     "Gro\xDFhandel||Ring 5|54321|Handelsstadt|K-77"},
    {"CustomerAddress", "#CUSTOMER_ADDRESS#", "Familie Valdorn\nGartenweg 3\n\n11111 Dorf"},
    {"CustomerAndProjectFields",
     "#CUSTOMER_NAME1#|#CUSTOMER_NAME2#|#CUSTOMER_STREET#|#CUSTOMER_ZIPCODE#|#CUSTOMER_CITY#|#PROJECT_NR#|"
     "#PROJECT_INFO#",
     "Familie Valdorn||Gartenweg 3|11111|Dorf|P-2024-1|Neubau"},
    {"TaxAndCurrency", "MwSt. #TAX# % in #CURRENCY#", "MwSt. 19.00 % in EUR"},
};

// Each case's name becomes its test name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceStringTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A value is replaced again by the later steps, never by the earlier ones.
TEST(ReplaceStringOrder, ValuesAreReplacedByLaterStepsOnly)
{
    Sources sources;
    // The title is inserted in the print-data step, and the "#CURRENCY#" in it is replaced in the
    // later currency step. The "#PAGE_NR#" this brings in stays, because the page step has already
    // run.
    sources.discounts.Currency = "#PAGE_NR#";
    PrintData printData = SamplePrintData(4);
    printData.DocTitle = "Angebot in #CURRENCY#";
    const PageInfo page{3, 4};

    EXPECT_EQ(ReplaceString("#DOC_TITLE#", sources.Get(), &page, &printData, nullptr, nullptr),
              "Angebot in #PAGE_NR#");
}

TEST(AddressBlocks, CompanyWithNameAndCityOnly)
{
    Sources sources;
    sources.settings.CompanyName1 = "Name";
    sources.settings.CompanyCity = "Stadt";
    sources.settings.SupplierName1 = "Name";
    sources.settings.SupplierCity = "Stadt";

    // The zipcode is empty, so the city line is " Stadt"; the company block joins it with one
    // newline and the supplier block with two.
    EXPECT_EQ(ReplaceString("#COMPANY_ADDRESS#", sources.Get(), nullptr, nullptr, nullptr, nullptr), "Name\n Stadt");
    EXPECT_EQ(ReplaceString("#SUPPLIER_ADDRESS#", sources.Get(), nullptr, nullptr, nullptr, nullptr),
              "Name\n\n Stadt");
}

TEST(AddressBlocks, CustomerWithCityOnlyBeginsWithASpace)
{
    Sources sources;
    sources.project.City = "Stadt";

    // All other fields are empty, so the block is only the city line, whose empty zipcode leaves
    // the leading space.
    EXPECT_EQ(ReplaceString("#CUSTOMER_ADDRESS#", sources.Get(), nullptr, nullptr, nullptr, nullptr), " Stadt");
}

TEST(AddressBlocks, WithoutCityTheZipcodeIsLeftOut)
{
    Sources sources;
    sources.settings.CompanyName1 = "Name";
    sources.settings.CompanyStreet = "Weg 1";
    sources.settings.CompanyZipcode = "12345";

    // A zipcode without a city is dropped together with the city line.
    EXPECT_EQ(ReplaceString("#COMPANY_ADDRESS#", sources.Get(), nullptr, nullptr, nullptr, nullptr), "Name\nWeg 1");
}

TEST(AddressBlocks, EmptyNameOneStartsWithTheNextLine)
{
    Sources sources;
    sources.settings.CompanyName2 = "Zweitname";
    sources.settings.CompanyCity = "Stadt";
    sources.settings.CompanyZipcode = "1";

    // The empty name1 adds no leading break, so the block starts with the second name.
    EXPECT_EQ(ReplaceString("#COMPANY_ADDRESS#", sources.Get(), nullptr, nullptr, nullptr, nullptr),
              "Zweitname\n1 Stadt");
}

} // namespace
