/*
 * Drives SendToHost against a recording host table that copies the sent bytes out during the call
 * and answers with a set result. It checks the host function, the arguments and the bytes for each
 * save mode. Other modes and a missing host or stream must call nothing, and any nonzero answer
 * must fail. The last test covers the preset number of the save context.
 */
#include "core/stream/MemStream.h"
#include "plugins/common/SaveContext.h"
#include "plugins/common/SendToHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A host table that records every call and answers with a set result.
struct RecordedCall {
    int Typ, Nr, Function;
    ExeArg A1, A2;
    std::string Bytes;
    ExeArg A4;
};
std::vector<RecordedCall> g_calls;
int g_answer = 0;

int RecordCall(int typ, int nr, int function, ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    // Add passes (mode, index, data, size), replace (index, data, size, no-refresh).
    const bool add = function == HostFunction::AddPosition;
    // Add and replace place data and size one slot apart, so the pointer and length are picked by
    // function before the bytes are copied. a2 is kept only for add and a4 only for replace.
    const char* data = ExeArgPointer<const char>(add ? a3 : a2);
    const auto size = static_cast<std::size_t>(add ? a4 : a3);
    g_calls.push_back({typ, nr, function, a1, add ? a2 : 0, std::string(data, size), add ? 0 : a4});
    return g_answer;
}

const ExeInterface g_table{nullptr, &RecordCall};

class SendToHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        g_answer = 0;
        // The int 0x04030201 is written little-endian, so the expected bytes begin 01 02 03 04,
        // followed by the count 3 and Pos, 11 bytes in all.
        blob.WriteInt(0x04030201);
        blob.WriteString("Pos");
    }
    const std::string bytes = std::string("\x01\x02\x03\x04\x03\x00\x00\x00Pos", 11);
    CMemStream blob;
};

TEST_F(SendToHostTest, CallsTheHostFunctionOfEachSaveMode)
{
    struct Case {
        int mode, index, noRefresh;
        int function;
        ExeArg a1, a2, a4;
    };
    // Append sends mode 0 and index 0 whatever index is given, and insert sends mode 1 with the
    // index. Replace sends the index as a1 and a no-refresh of 5 as 1.
    const Case cases[] = {
        {SaveMode::Append, 7, 0, HostFunction::AddPosition, 0, 0, 0},
        {SaveMode::Insert, 7, 1, HostFunction::AddPosition, 1, 7, 0},
        {SaveMode::Replace, 7, 0, HostFunction::ReplacePosition, 7, 0, 0},
        {SaveMode::Replace, 7, 1, HostFunction::ReplacePosition, 7, 0, 1},
        {SaveMode::Replace, 7, 5, HostFunction::ReplacePosition, 7, 0, 1},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(SendToHost(c.mode, c.index, c.noRefresh, &g_table, &blob), 1);
        ASSERT_EQ(g_calls.size(), 1u);
        const RecordedCall& call = g_calls[0];
        EXPECT_EQ(call.Typ, 0);
        EXPECT_EQ(call.Nr, 0);
        EXPECT_EQ(call.Function, c.function);
        EXPECT_EQ(call.A1, c.a1);
        EXPECT_EQ(call.A2, c.a2);
        EXPECT_EQ(call.A4, c.a4);
        EXPECT_EQ(call.Bytes, bytes);
    }
}

TEST_F(SendToHostTest, SendsNothingForOtherModes)
{
    for (int mode : {0, SaveMode::Refresh, 5, -1})
        EXPECT_EQ(SendToHost(mode, 0, 0, &g_table, &blob), 0) << mode;
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SendToHostTest, FailsWhenTheHostRefusesOrIsMissing)
{
    g_answer = 1;
    EXPECT_EQ(SendToHost(SaveMode::Append, 0, 0, &g_table, &blob), 0);
    g_answer = -1;
    // -1 also counts as a refusal, since only 0 is success.
    EXPECT_EQ(SendToHost(SaveMode::Replace, 0, 0, &g_table, &blob), 0);
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(SendToHost(SaveMode::Append, 0, 0, nullptr, &blob), 0);
    EXPECT_EQ(SendToHost(SaveMode::Append, 0, 0, &g_table, nullptr), 0);
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST(SaveContext, PresetNumberIsTakenOrCleared)
{
    CSaveContext context;
    context.SetPreset("1.20");
    EXPECT_EQ(context.PresetFlag, 1);
    EXPECT_EQ(context.PresetNumber, "1.20");
    context.SetPreset(nullptr);
    EXPECT_EQ(context.PresetFlag, 0);
    EXPECT_EQ(context.PresetNumber, "");
}

} // namespace
