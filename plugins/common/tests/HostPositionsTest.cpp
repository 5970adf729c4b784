/*
 * Tests the host-position requests against a fake dispatch function that answers typ 0, nr 0 with
 * a set result and reply bytes, and logs each function with its a1. The reply is written through
 * the out-places a2 and a3 only when the result is Done, so a refusal leaves them alone. The
 * fixture resets the fake before each test.
 */
#include "plugins/common/HostPositions.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A host that answers functions 4, 5 and 6 with set results and reply bytes, and records a1 of each call.
struct ScriptedHost {
    int Result = 0;
    std::string Reply;
    std::vector<std::pair<int, ExeArg>> Calls;
};
ScriptedHost g_host;

// Any typ or nr other than 0, 0 answers Missing and is not logged, so the requests under test must
// address the host itself.
int Answer(int typ, int nr, int function, ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    if (typ != 0 || nr != 0)
        return ExeResult::Missing;
    g_host.Calls.emplace_back(function, a1);
    // Update passes no reply places, so its a2 and a3 are never dereferenced.
    if (g_host.Result == ExeResult::Done && function != HostFunction::UpdatePositions) {
        *ExeArgPointer<ExeArg>(a2) = ToExeArg(g_host.Reply.data());
        *ExeArgPointer<int>(a3) = static_cast<int>(g_host.Reply.size());
    }
    return g_host.Result;
}

const ExeInterface g_table{nullptr, &Answer};

class HostPositionsTest : public ::testing::Test {
protected:
    void SetUp() override { g_host = {}; }
};

TEST_F(HostPositionsTest, SelectionReadsTheCountedIndicesOfTheReply)
{
    struct Case {
        const char* name;
        int result;
        std::string reply;
        bool read;
        std::vector<int> indices;
    };
    // Each failing reply promises more than it holds: three indices with only two present,
    // 0x7FFFFFFF indices in four bytes, a negative count, or a count cut to two bytes. Bytes after
    // the last counted index are ignored.
    const Case cases[] = {
        {"three", 0, ByteBuilder().Int(3).Int(4).Int(0).Int(9), true, {4, 0, 9}},
        {"none", 0, ByteBuilder().Int(0), true, {}},
        {"bytes after the last index", 0, ByteBuilder().Int(1).Int(2).Int(7), true, {2}},
        {"refused", 1, ByteBuilder().Int(1).Int(2), false, {}},
        {"count past the end", 0, ByteBuilder().Int(3).Int(4).Int(0), false, {}},
        {"huge count", 0, ByteBuilder().Int(0x7FFFFFFF).Int(1), false, {}},
        {"negative count", 0, ByteBuilder().Int(-1).Int(1), false, {}},
        {"no count", 0, std::string("\x01\x00", 2), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_host.Result = c.result;
        g_host.Reply = c.reply;
        // Starting from 42 shows that a successful read replaces the vector's contents and a
        // failed one leaves it empty rather than stale.
        std::vector<int> indices{42};
        EXPECT_EQ(GetHostSelection(&g_table, indices), c.read);
        EXPECT_EQ(indices, c.indices);
        // Every case asks with a1 1, the refused ones included.
        EXPECT_EQ(g_host.Calls.back(), std::make_pair(HostFunction::GetSelectedPositions, ExeArg{1}));
    }
}

TEST_F(HostPositionsTest, PositionIsACopyOfTheHostsBytes)
{
    g_host.Reply = std::string("blob\0bytes", 10);
    std::string bytes;
    ASSERT_TRUE(GetHostPosition(&g_table, 3, bytes));
    EXPECT_EQ(bytes, g_host.Reply);
    // Overwriting the reply after the call proves the result was copied out and does not point
    // into the host's buffer.
    g_host.Reply.assign(10, 'x');
    EXPECT_EQ(bytes, std::string("blob\0bytes", 10));
    EXPECT_EQ(g_host.Calls.back(), std::make_pair(HostFunction::GetPosition, ExeArg{3}));

    g_host.Result = 2; // past the last position
    // The failed read also clears the bytes left from the earlier success.
    EXPECT_FALSE(GetHostPosition(&g_table, 4, bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST_F(HostPositionsTest, UpdateAsksForTheForcedRenumbering)
{
    EXPECT_TRUE(UpdateHostPositions(&g_table));
    EXPECT_EQ(g_host.Calls.back(), std::make_pair(HostFunction::UpdatePositions, ExeArg{0}));
    g_host.Result = 1;
    EXPECT_FALSE(UpdateHostPositions(&g_table));
}

TEST_F(HostPositionsTest, WithoutHostEveryRequestFails)
{
    std::vector<int> indices;
    std::string bytes;
    EXPECT_FALSE(GetHostSelection(nullptr, indices));
    EXPECT_FALSE(GetHostPosition(nullptr, 0, bytes));
    EXPECT_FALSE(UpdateHostPositions(nullptr));
}

} // namespace
