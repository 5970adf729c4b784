/*
 * Tests RequestUnitPrice and RequestPriceMode against the host table, with scripted functions 10
 * and 11 registered in the function registry. The script records each call's four arguments and
 * the unit-price request bytes, then answers with a set result, price and mode. SetUp clears the
 * script and the registry before registering. TearDown empties the registry again so that no later
 * test meets these functions.
 */
#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/UnitPriceRequest.h"
#include "plugins/combination/functions/HostRequests.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace combination;

// What the stand-in host functions saw and answer.
struct HostScript {
    std::vector<ExeArg> args;
    std::string requestBytes;
    int result = 0;
    double price = 0;
    int mode = 0;
};
HostScript g_script;

// Writes the scripted price only when the scripted result is 0.
int UnitPrice(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    g_script.args = {a1, a2, a3, a4};
    g_script.requestBytes.assign(ExeArgPointer<const char>(a2), static_cast<std::size_t>(a3));
    if (g_script.result == 0)
        *ExeArgPointer<double>(a4) = g_script.price;
    return g_script.result;
}

// Writes the scripted mode whatever the result, so a failing call still leaves a mode for
// RequestPriceMode to drop.
int PriceMode(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    g_script.args = {a1, a2, a3, a4};
    *ExeArgPointer<int>(a2) = g_script.mode;
    return g_script.result;
}

class HostRequestsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_script = {};
        ExeRegistry().RemoveAll();
        ExeRegistry().RegisterExeFunction(0, 0, 10, &UnitPrice);
        ExeRegistry().RegisterExeFunction(0, 0, 11, &PriceMode);
    }
    void TearDown() override { ExeRegistry().RemoveAll(); }

    const ExeInterface* host = &HostExeInterface();
};

TEST_F(HostRequestsTest, UnitPriceSendsTheRequestBytes)
{
    UnitPriceRequest request;
    request.Producer = "Orvex";
    request.DiscountGroup = "RG 1";
    request.ExtraValue = 1;
    request.ListPrice = 12.34;
    request.PriceFlags = 9;
    g_script.price = 7.5;
    double price = 0;
    EXPECT_EQ(RequestUnitPrice(host, false, request, &price), 0);
    EXPECT_EQ(price, 7.5);
    // Without document mode the first argument is 1, and the caller's price pointer reaches the
    // host unchanged.
    EXPECT_EQ(g_script.args[0], 1);
    EXPECT_EQ(g_script.args[3], ToExeArg(&price));
    EXPECT_EQ(g_script.requestBytes,
              ByteBuilder().Int(1).String("").String("").String("Orvex").String("RG 1").Int(1).Double(12.34).Int(9)
                  .Bytes());

    // Result 2 comes back unchanged, and the price, which the script does not write, keeps its 3.
    g_script.result = 2;
    price = 3;
    EXPECT_EQ(RequestUnitPrice(host, true, request, &price), 2);
    EXPECT_EQ(g_script.args[0], 2) << "the document's price display mode";
    EXPECT_EQ(price, 3);
}

TEST_F(HostRequestsTest, PriceModeIsZeroWhenTheHostFails)
{
    g_script.mode = 12;
    EXPECT_EQ(RequestPriceMode(host), 12);
    EXPECT_EQ(g_script.args[0], 1) << "get";
    g_script.result = 1;
    EXPECT_EQ(RequestPriceMode(host), 0);
}

TEST_F(HostRequestsTest, WithoutHostEveryRequestFails)
{
    double price = 1;
    // Without a host table the unit price request fails with 1 and leaves the price as it was.
    EXPECT_EQ(RequestUnitPrice(nullptr, true, UnitPriceRequest{}, &price), 1);
    EXPECT_EQ(price, 1);
    EXPECT_EQ(RequestPriceMode(nullptr), 0);
    // A host table whose function 11 is not registered also gives mode 0.
    ExeRegistry().RemoveAll();
    EXPECT_EQ(RequestPriceMode(host), 0) << "no function 11";
}

} // namespace
