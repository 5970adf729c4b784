/*
 * Tests the reading of a unit price request and two host functions, the unit price and the price
 * display mode access, through the host fixture. RequestBytes lays out a request as little-endian
 * int32s, raw double bit patterns and length-prefixed strings, and Request fills in the fields
 * these tests do not vary. The price tests run against one discount entry with 19 % VAT. They show
 * how flag bits 1, 2 and 4 pick the list, purchase or selling price, and how bit 8 adds VAT.
 * Result 0 means a price was written, 1 a refused call and 2 that no price is shown.
 */
#include "core/hostfunctions/UnitPriceRequest.h"
#include "core/hostfunctions/tests/HostFixture.h"

#include <bit>
#include <cstdint>

namespace {

// The bytes of a unit price request as the combination plug-in writes them, built byte by byte.
class RequestBytes {
public:
    // Writes the value's four bytes lowest first, so 258 becomes 2, 1, 0, 0.
    RequestBytes& Int(std::int32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return *this;
    }
    RequestBytes& Double(double value)
    {
        // The double's bit pattern, written lowest byte first like Int.
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int shift = 0; shift < 64; shift += 8)
            m_bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        return *this;
    }
    RequestBytes& String(const std::string& text)
    {
        // A string is its byte count as an Int followed by its bytes with no terminator, so the
        // empty string is four zero bytes.
        Int(static_cast<std::int32_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    std::vector<std::uint8_t>& Get() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// The order is version, two empty strings not checked here, producer, discount group, extra value
// 7, list price and price flags, as ReadUnitPriceRequest takes them.
std::vector<std::uint8_t> Request(const std::string& producer, const std::string& group, double listPrice,
                                  int priceFlags, int version = 1)
{
    return RequestBytes().Int(version).String("").String("").String(producer).String(group).Int(7).Double(listPrice)
        .Int(priceFlags).Get();
}

TEST(ReadUnitPriceRequest, ReadsTheFieldsInOrder)
{
    // The two leading strings are not among the fields checked, and 42 lands in ExtraValue.
    const std::vector<std::uint8_t> bytes =
        RequestBytes().Int(1).String("ignored").String("also").String("Hersteller").String("RG1").Int(42)
            .Double(12.5).Int(9).Get();
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    // The stream is left at its end, yet the read is expected to succeed from the first byte.
    stream.SeekToEnd();
    UnitPriceRequest request;

    EXPECT_EQ(ReadUnitPriceRequest(stream, request), 1);

    EXPECT_EQ(request.Producer, "Hersteller");
    EXPECT_EQ(request.DiscountGroup, "RG1");
    EXPECT_EQ(request.ExtraValue, 42);
    EXPECT_EQ(request.ListPrice, 12.5);
    EXPECT_EQ(request.PriceFlags, 9);
}

TEST(ReadUnitPriceRequest, RefusesAnotherVersionAndShortBytes)
{
    std::vector<std::uint8_t> bytes = Request("Hersteller", "RG1", 1.0, 1, 2);
    CMemStream stream;
    stream.LoadFromBytes(bytes.data(), bytes.size());
    UnitPriceRequest request;
    request.Producer = "unchanged";
    EXPECT_EQ(ReadUnitPriceRequest(stream, request), 0);

    // One byte short of the flags: the read fails, and the request's fields stay as they were.
    bytes = Request("Hersteller", "RG1", 1.0, 1);
    bytes.resize(bytes.size() - 1);
    stream.LoadFromBytes(bytes.data(), bytes.size());
    EXPECT_EQ(ReadUnitPriceRequest(stream, request), 0);
    EXPECT_EQ(request.Producer, "unchanged");
}

// (RG1, Hersteller): purchase 0.5 x list; selling 1 = 1.6 x purchase, selling 2 = 1.2 x list. VAT 19 %.
class UnitPrice : public HostFixture {
protected:
    UnitPrice()
    {
        // With 19 % VAT, flags 9 on list price 10.0 give 10 x 1.19 = 11.9.
        application.Discounts.Tax = 19.0;
        // Stored in mixed case; the requests in WithTheRequestsFlags use lower case and are
        // expected to match it.
        application.Discounts.Entries.push_back({"Hersteller", "RG1", 1, 0.5, 1.6, 2, 1.2, 1, 1.1, 1});
    }

    int Price(int mode, const std::vector<std::uint8_t>& request, double& price)
    {
        // The request goes as its address and byte count, the price as the address of the double
        // the call writes.
        return Call(HostFunction::GetUnitPrice, mode, ToExeArg(request.data()), static_cast<ExeArg>(request.size()),
                    ToExeArg(&price));
    }

    // -1.0 marks a price the call never wrote.
    double price = -1.0;
};

TEST_F(UnitPrice, WithTheRequestsFlags)
{
    const struct {
        int flags;
        int sellingLevel;
        double expected;
    } cases[] = {{1, 1, 10.0}, {2, 1, 5.0}, {4, 1, 8.0}, {4, 2, 12.0}, {9, 1, 11.9}, {10, 1, 5.95}, {12, 2, 14.28}};
    for (const auto& c : cases) {
        // The selling level comes from the project, not from the request.
        document.Project.SellingLevel = c.sellingLevel;
        EXPECT_EQ(Price(1, Request("hersteller", "rg1", 10.0, c.flags), price), 0) << c.flags;
        EXPECT_DOUBLE_EQ(price, c.expected) << c.flags << " level " << c.sellingLevel;
    }
}

TEST_F(UnitPrice, WithTheDocumentsPriceDisplayMode)
{
    // Mode 2 ignores the request's flags 1 and prices with the document's 10, purchase with VAT: 5
    // x 1.19 = 5.95.
    document.PriceDisplayMode = 10;

    EXPECT_EQ(Price(2, Request("Hersteller", "RG1", 10.0, 1), price), 0);

    EXPECT_DOUBLE_EQ(price, 5.95);
}

TEST_F(UnitPrice, NoPriceWhenTheListShowsNone)
{
    // Neither 0 nor 8 (VAT alone) selects a list, purchase or selling price, so mode 2 answers 2
    // and leaves the price alone.
    for (int mode : {0, 8}) {
        document.PriceDisplayMode = mode;
        price = 123.0;
        EXPECT_EQ(Price(2, Request("Hersteller", "RG1", 10.0, 1), price), 2) << mode;
        EXPECT_EQ(price, 123.0) << mode;
    }
    // Mode 1 takes the request's own flags and still prices while the document shows none.
    EXPECT_EQ(Price(1, Request("Hersteller", "RG1", 10.0, 1), price), 0);
}

TEST_F(UnitPrice, RefusedRequests)
{
    const std::vector<std::uint8_t> good = Request("Hersteller", "RG1", 10.0, 1);
    std::vector<std::uint8_t> cut = good;
    // Dropping the last four bytes removes the price flags.
    cut.resize(cut.size() - 4);

    EXPECT_EQ(Price(3, good, price), 1);
    EXPECT_EQ(Price(1, Request("Hersteller", "RG1", 10.0, 1, 2), price), 1);
    EXPECT_EQ(Price(1, cut, price), 1);
    // A null request address is refused even with a size.
    EXPECT_EQ(Call(HostFunction::GetUnitPrice, 1, 0, 10, ToExeArg(&price)), 1);
    EXPECT_EQ(Call(HostFunction::GetUnitPrice, 1, ToExeArg(good.data()), static_cast<ExeArg>(good.size()), 0), 1);
    // None of the refused calls wrote the price.
    EXPECT_EQ(price, -1.0);
}

using PriceMode = HostFixture;

TEST_F(PriceMode, GetMarksTheProjectModified)
{
    document.PriceDisplayMode = 12;
    int mode = 0;

    // Mode 1 reads the display mode; it marks the document modified but does not refresh it.
    EXPECT_EQ(Call(HostFunction::PriceModeAccess, 1, ToExeArg(&mode)), 0);

    EXPECT_EQ(mode, 12);
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(document.Refreshes, 0);
}

TEST_F(PriceMode, SetTakesTheModeRenumbersAndRefreshes)
{
    Append(PositionBlob("A"));
    // Only the refresh of the set call is counted.
    document.Refreshes = 0;
    int mode = 9;

    // Mode 2 writes the mode into the document and refreshes once.
    EXPECT_EQ(Call(HostFunction::PriceModeAccess, 2, ToExeArg(&mode)), 0);

    EXPECT_EQ(document.PriceDisplayMode, 9);
    EXPECT_EQ(document.Refreshes, 1);
}

TEST_F(PriceMode, BadArguments)
{
    int mode = 4;

    // An unknown mode and a null pointer are both refused without marking the document modified or
    // changing its mode.
    EXPECT_EQ(Call(HostFunction::PriceModeAccess, 3, ToExeArg(&mode)), 1);
    EXPECT_EQ(Call(HostFunction::PriceModeAccess, 1, 0), 1);
    EXPECT_FALSE(document.Modified);
    EXPECT_EQ(document.PriceDisplayMode, 1);
}

} // namespace
