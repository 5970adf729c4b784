/*
 * Checks the plug-in entry helpers. The info record is handed out for queries 0 and 1 only, and
 * registrations reach the host in list order with the plug-in's typ and nr. A null host registers
 * nothing. Guarded turns a thrown exception into the Error result and passes normal results
 * through. The error message reports file and line.
 */
#include "platform/Messages.h"
#include "plugins/common/PlugInEntry.h"
#include "plugins/common/PlugInErrorMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(PlugInEntry, InfoRecordOnlyForZeroAndOne)
{
    const PlugInInfoRecord record{1, 2, 1, "Test", 0, 0};
    EXPECT_EQ(PlugInInfoFor(0, record), &record);
    EXPECT_EQ(PlugInInfoFor(1, record), &record);
    EXPECT_EQ(PlugInInfoFor(2, record), nullptr);
    EXPECT_EQ(PlugInInfoFor(-1, record), nullptr);
}

std::vector<std::vector<int>> g_registered;

int Register(int typ, int nr, int function, ExeFunction)
{
    g_registered.push_back({typ, nr, function});
    return -1; // the plug-in does not look at the result
}

int Zero(ExeArg, ExeArg, ExeArg, ExeArg) { return 0; }

TEST(PlugInEntry, RegistersInTheOrderGiven)
{
    const ExeInterface host{&Register, nullptr};
    // The list is out of numeric order (5, 1, 2), so registration that sorted or grouped the
    // functions would fail the check.
    RegisterPlugInFunctions(&host, 3, 1, {{5, &Zero}, {1, &Zero}, {2, &Zero}});
    EXPECT_EQ(g_registered, (std::vector<std::vector<int>>{{3, 1, 5}, {3, 1, 1}, {3, 1, 2}}));
    RegisterPlugInFunctions(nullptr, 3, 1, {{5, &Zero}});
    // The size is still 3 after the null-host call, which shows nothing was registered.
    EXPECT_EQ(g_registered.size(), 3u);
}

int Throws(ExeArg, ExeArg, ExeArg, ExeArg) { throw std::runtime_error("inside"); }
int Sum(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4) { return static_cast<int>(a1 + a2 + a3 + a4); }

TEST(PlugInEntry, GuardedTurnsExceptionsIntoTheErrorResult)
{
    // Sum checks the pass-through: 1 + 2 + 3 + 4 comes back as 10 unchanged.
    EXPECT_EQ(Guarded<&Throws>(0, 0, 0, 0), ExeResult::Error);
    EXPECT_EQ(Guarded<&Sum>(1, 2, 3, 4), 10);
}

TEST(PlugInErrorMessage, NamesFileAndLineWithTheErrorIcon)
{
    platform::ScriptedMessages messages;
    // The message shown holds only the file and the line, not the text passed as the third
    // argument.
    PlugInErrorMessage("ExeFunctions.cpp", 213, "Error: try CTextZeileApp::ErrorMessage");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Error: File:ExeFunctions.cpp, Line:213");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Error);
}

} // namespace
