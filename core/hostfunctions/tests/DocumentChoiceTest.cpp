/*
 * Tests which document the host functions act on and what each answers when none is reachable.
 * They cover the registry's contents, the loading document taking precedence over the active one,
 * the no-document answers, and calls made after the CHostFunctions instance is destroyed. Every
 * call goes through the registry, as a plug-in's would.
 */
#include "core/hostfunctions/tests/HostFixture.h"

namespace {

using DocumentChoice = HostFixture;

TEST_F(DocumentChoice, RegisteredInOrderWithoutFunctionEight)
{
    std::vector<int> numbers;
    for (const ExeFunctionEntry& entry : registry.Entries()) {
        EXPECT_EQ(entry.PlugInTyp, 0);
        EXPECT_EQ(entry.PlugInNr, 0);
        numbers.push_back(entry.FunctionNr);
    }

    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11}));
    // Function 8 was never registered, and the registry answers -1 for an unknown function.
    EXPECT_EQ(Call(8), -1);
}

// While a project is being opened, its plug-ins' calls reach it even when another window is active; the
// selection is always the active window's.
TEST_F(DocumentChoice, TheLoadingDocumentComesFirst)
{
    FakeDocument loading;
    // The fixture's own document stays active, so any effect on it would show that a call went to
    // the wrong document.
    application.Loading = &loading;
    application.Selection = {0};

    EXPECT_EQ(Append(PositionBlob("A")), 0);
    EXPECT_EQ(Call(HostFunction::GetLastPositionIndex), 0);
    int mode = 0;
    // Mode 2 sets the price display mode to 0. The loading document starts at 1, so the check
    // below proves the write landed on it.
    EXPECT_EQ(Call(HostFunction::PriceModeAccess, 2, ToExeArg(&mode)), 0);
    ExeArg address = 0;
    int size = 0;
    EXPECT_EQ(Call(HostFunction::GetSelectedPositions, 1, ToExeArg(&address), ToExeArg(&size)), 0);

    EXPECT_EQ(TextAt(loading, 0), "A");
    EXPECT_EQ(loading.PriceDisplayMode, 0);
    EXPECT_EQ(document.Project.GetCount(), 0u);
    EXPECT_FALSE(document.Modified);
    // One selected row gives a 4-byte count plus one 4-byte index, 8 in all; the selection comes
    // from the application even while a document is loading.
    EXPECT_EQ(size, 8);

    application.Loading = nullptr;
    // With no loading document, calls reach the empty active one again: 0 - 1 = -1.
    EXPECT_EQ(Call(HostFunction::GetLastPositionIndex), -1);
}

TEST_F(DocumentChoice, WithoutDocument)
{
    application.Active = nullptr;
    const CDataBlock blob = PositionBlob("A");
    ExeArg address = 0;
    int size = 0;
    double price = 0.0;
    int mode = 0;
    // Each case gives the function, its four arguments, the expected result and whether an
    // internal-error message must appear. Only functions 1, 2 and 5 report one.
    const struct {
        int function;
        ExeArg a1, a2, a3, a4;
        int result;
        bool reported;
    } cases[] = {
        {HostFunction::AddPosition, 0, 0, ToExeArg(blob.GetData()), blob.GetSize(), 1, true},
        {HostFunction::ReplacePosition, 0, ToExeArg(blob.GetData()), blob.GetSize(), 0, 1, true},
        {HostFunction::EmptyExeFunction, 0, 0, 0, 0, 0, false},
        {HostFunction::GetPosition, 0, ToExeArg(&address), ToExeArg(&size), 0, 1, true},
        {HostFunction::UpdatePositions, 0, 0, 0, 0, 1, false},
        {HostFunction::GetLastPositionIndex, 0, 0, 0, 0, -2, false},
        {HostFunction::GetPositionNumber, 0, ToExeArg(&address), ToExeArg(&size), 0, 1, false},
        {HostFunction::GetUnitPrice, 1, ToExeArg(blob.GetData()), blob.GetSize(), ToExeArg(&price), 1, false},
        {HostFunction::PriceModeAccess, 1, ToExeArg(&mode), 0, 0, 1, false},
    };
    // Clearing the messages per case ties each report to the one call that made it.
    for (const auto& c : cases) {
        messages.Clear();
        EXPECT_EQ(Call(c.function, c.a1, c.a2, c.a3, c.a4), c.result) << c.function;
        EXPECT_EQ(ReportedInternalError(), c.reported) << c.function;
    }
}

TEST(HostFunctionsLifetime, FunctionsOfAGoneInstanceFail)
{
    CFunctionRegistry registry;
    FakeApplication application;
    FakeDocument document;
    application.Active = &document;
    {
        CHostFunctions host(application, registry);
        host.Register();
        // -1, because the active document is empty.
        EXPECT_EQ(registry.CallExeFunction(0, 0, HostFunction::GetLastPositionIndex, 0, 0, 0, 0), -1);
    }

    // With no current instance, function 7 gives -2 and the others give 1, with nothing thrown.
    EXPECT_EQ(registry.CallExeFunction(0, 0, HostFunction::GetLastPositionIndex, 0, 0, 0, 0), -2);
    EXPECT_EQ(registry.CallExeFunction(0, 0, HostFunction::UpdatePositions, 0, 0, 0, 0), 1);
}

} // namespace
