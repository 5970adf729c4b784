/*
 * Tests the registry on local instances, and in the last case through the process registry and the
 * host table. The helpers return fixed values, record their arguments narrowed as the protocol
 * reads them, or call back through the table to show that calls nest.
 */
#include "core/host/FunctionRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

int ReturnsTen(ExeArg, ExeArg, ExeArg, ExeArg) { return 10; }
int ReturnsTwenty(ExeArg, ExeArg, ExeArg, ExeArg) { return 20; }

// Stores its arguments through the pointer in a4, narrowed as the protocol reads them.
struct Received {
    int a1 = 0;
    std::uint32_t a2 = 0;
    const char* a3 = nullptr;
};
// a4 carries the address of the caller's Received, made with ToExeArg.
int Receive(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    auto* received = ExeArgPointer<Received>(a4);
    received->a1 = ExeArgInt(a1);
    received->a2 = ExeArgIndex(a2);
    received->a3 = ExeArgPointer<const char>(a3);
    return 0;
}

// Calls (0, 0, 2) through the host table, as a plug-in function calls back into the host.
int CallsNested(ExeArg a1, ExeArg, ExeArg, ExeArg)
{
    // This is what the last test calls under (0, 0, 1). With Doubles under (0, 0, 2) and a1 = 21,
    // it returns 1 + 42 = 43.
    return 1 + HostExeInterface().CallExeFunction(0, 0, 2, a1, 0, 0, 0);
}
int Doubles(ExeArg a1, ExeArg, ExeArg, ExeArg) { return 2 * ExeArgInt(a1); }

} // namespace

TEST(FunctionRegistry, EmptyRegistryAnswersMissing)
{
    CFunctionRegistry registry;
    EXPECT_EQ(-1, registry.CallExeFunction(0, 0, 1, 0, 0, 0, 0));
}

TEST(FunctionRegistry, SecondRegistrationOfAKeyIsRefusedAndCallsReachTheFirst)
{
    CFunctionRegistry registry;
    EXPECT_EQ(0, registry.RegisterExeFunction(0, 0, 1, &ReturnsTen));
    // The duplicate key is refused without replacing the entry. The size stays 1, and the call
    // still returns ReturnsTen's 10.
    EXPECT_EQ(-1, registry.RegisterExeFunction(0, 0, 1, &ReturnsTwenty));
    EXPECT_EQ(1u, registry.Entries().size());
    EXPECT_EQ(10, registry.CallExeFunction(0, 0, 1, 0, 0, 0, 0));
}

TEST(FunctionRegistry, AllThreeKeysSelectTheFunction)
{
    CFunctionRegistry registry;
    registry.RegisterExeFunction(1, 1, 20, &ReturnsTen);
    registry.RegisterExeFunction(2, 1, 20, &ReturnsTwenty);
    EXPECT_EQ(10, registry.CallExeFunction(1, 1, 20, 0, 0, 0, 0));
    EXPECT_EQ(20, registry.CallExeFunction(2, 1, 20, 0, 0, 0, 0));
    // Changing only the plug-in number, or only the function number, misses. All three keys take
    // part in the match.
    EXPECT_EQ(-1, registry.CallExeFunction(1, 2, 20, 0, 0, 0, 0));
    EXPECT_EQ(-1, registry.CallExeFunction(1, 1, 21, 0, 0, 0, 0));
    ASSERT_EQ(2u, registry.Entries().size());
    EXPECT_EQ(2, registry.Entries()[1].PlugInTyp);
}

TEST(FunctionRegistry, NullFunctionIsRefused)
{
    CFunctionRegistry registry;
    // A refused null leaves the key free, so the next registration of the same key succeeds.
    EXPECT_EQ(-1, registry.RegisterExeFunction(0, 0, 1, nullptr));
    EXPECT_EQ(0, registry.RegisterExeFunction(0, 0, 1, &ReturnsTen));
}

TEST(FunctionRegistry, ArgumentsKeepPointersAndTheProtocolsIntegerReading)
{
    CFunctionRegistry registry;
    registry.RegisterExeFunction(0, 0, 5, &Receive);
    const char text[] = "Nr";
    Received received;
    // -7 and -1 travel sign-extended in pointer-sized arguments. ExeArgInt gives back -7, while
    // ExeArgIndex reads -1 as 0xFFFFFFFF. The two pointers arrive unchanged.
    EXPECT_EQ(0, registry.CallExeFunction(0, 0, 5, -7, -1, ToExeArg(text), ToExeArg(&received)));
    EXPECT_EQ(-7, received.a1);
    EXPECT_EQ(0xFFFFFFFFu, received.a2); // an index of -1 reads as past every end
    EXPECT_EQ(text, received.a3);
}

TEST(FunctionRegistry, RemoveAllLeavesEveryKeyMissing)
{
    CFunctionRegistry registry;
    registry.RegisterExeFunction(0, 0, 1, &ReturnsTen);
    registry.RemoveAll();
    EXPECT_EQ(-1, registry.CallExeFunction(0, 0, 1, 0, 0, 0, 0));
}

TEST(FunctionRegistry, HostTableServesTheProgramsRegistryAndCallsNest)
{
    // The process registry is shared with other tests, so it is emptied before use and again at
    // the end.
    ExeRegistry().RemoveAll();
    const ExeInterface& exe = HostExeInterface();
    EXPECT_EQ(0, exe.RegisterExeFunction(0, 0, 1, &CallsNested));
    EXPECT_EQ(0, exe.RegisterExeFunction(0, 0, 2, &Doubles));
    EXPECT_EQ(-1, exe.RegisterExeFunction(0, 0, 2, &ReturnsTen));
    EXPECT_EQ(2u, ExeRegistry().Entries().size());
    EXPECT_EQ(43, exe.CallExeFunction(0, 0, 1, 21, 0, 0, 0));
    ExeRegistry().RemoveAll();
    // The table keeps serving the same registry. After RemoveAll, the same call answers -1.
    EXPECT_EQ(-1, exe.CallExeFunction(0, 0, 1, 21, 0, 0, 0));
}
