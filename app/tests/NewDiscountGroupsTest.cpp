/*
 * Tests how discount groups reported by plug-ins are collected, merged into the discount settings
 * and announced. The fixture registers one templated handler per plug-in type 0 to 2 as function 5
 * in a local registry. Each handler serves the bytes in g_reply for its type and counts its calls
 * in g_calls, and the constructor clears both globals before every test. Only types 0 and 2 carry
 * the answering flag, and type 2 reports an error after filling its outputs.
 */
#include "app/NewDiscountGroups.h"

#include "core/host/FunctionRegistry.h"
#include "core/host/PlugInManager.h"
#include "core/prices/DiscountSettings.h"
#include "core/stream/MemStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Replies of the stand-in plug-ins' function 5, by plug-in type.
std::string g_reply[3];
// Times each type's handler ran, so a test can prove whether a plug-in was asked at all.
int g_calls[3];

// Encodes a reply as an int count followed by the texts, read as (group, producer) pairs in order.
// The count is written apart from the texts so it can disagree with them; count 2 with four texts
// gives two pairs.
std::string Reply(std::int64_t count, const std::vector<std::string>& texts)
{
    CMemStream stream;
    stream.WriteInt(static_cast<int>(count));
    for (const std::string& text : texts)
        stream.WriteString(text);
    // Copies the buffer into a string so the bytes outlive the stream.
    return {reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength()};
}

template <int Type>
int GetDiscountGroups(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    ++g_calls[Type];
    // Only a first argument of 1 is answered; any other value returns 4 without touching the
    // outputs.
    if (ExeArgInt(a1) != 1)
        return 4;
    *ExeArgPointer<ExeArg>(a2) = ToExeArg(g_reply[Type].data());
    *ExeArgPointer<int>(a3) = static_cast<int>(g_reply[Type].size());
    // Type 2 hands over its bytes but reports an error, so the collector must drop them.
    return Type == 2 ? ExeResult::Error : ExeResult::Done;
}

// Uses plug-in number 1, the second argument of every registration above, so the collector finds
// the handlers.
PlugInRecord Record(int type, int flags)
{
    PlugInRecord record;
    record.PlugInTyp = type;
    record.PlugInNr = 1;
    record.Flags = flags;
    return record;
}

class NewDiscountGroupsTest : public ::testing::Test {
protected:
    NewDiscountGroupsTest()
    {
        registry.RegisterExeFunction(0, 1, 5, GetDiscountGroups<0>);
        registry.RegisterExeFunction(1, 1, 5, GetDiscountGroups<1>);
        registry.RegisterExeFunction(2, 1, 5, GetDiscountGroups<2>);
        for (int i = 0; i < 3; ++i) {
            g_reply[i].clear();
            g_calls[i] = 0;
        }
        // Type 1 lacks the answering flag; the order of these records is the order in which pairs
        // are expected.
        plugIns.push_back(Record(0, PlugInInfoFlags::AnswersDiscountGroups));
        plugIns.push_back(Record(1, 0));
        plugIns.push_back(Record(2, PlugInInfoFlags::AnswersDiscountGroups));
    }

    CFunctionRegistry registry;
    std::vector<PlugInRecord> plugIns;
};

TEST_F(NewDiscountGroupsTest, AsksOnlyPlugInsThatAnswerAndTakesTheirPairsInOrder)
{
    g_reply[0] = Reply(2, {"0", "FreiePosition", "A1", "Hersteller"});
    g_reply[1] = Reply(1, {"never", "asked"});
    g_reply[2] = Reply(1, {"refused", "reply"});
    // Type 1 is skipped for lacking the flag, and type 2 is asked but its error drops its pairs,
    // leaving only type 0's two pairs in reply order.
    const auto reported = CollectPlugInDiscountGroups(plugIns, registry);
    EXPECT_EQ(g_calls[0], 1);
    EXPECT_EQ(g_calls[1], 0);
    EXPECT_EQ(g_calls[2], 1);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].DiscountGroup, "0");
    EXPECT_EQ(reported[0].Producer, "FreiePosition");
    EXPECT_EQ(reported[1].DiscountGroup, "A1");
    EXPECT_EQ(reported[1].Producer, "Hersteller");
}

TEST_F(NewDiscountGroupsTest, DamagedReplyGivesThePairsBeforeTheDamage)
{
    const std::pair<const char*, std::string> replies[] = {
        {"count past the bytes", Reply(1000000, {"A", "B"})},
        {"negative count", Reply(-1, {"A", "B"})},
        {"text cut short", Reply(2, {"A", "B", "C"}) + std::string("\x10\0\0\0x", 5)},
        {"fewer bytes than a count", std::string("\x01\0", 2)},
    };
    for (const auto& [name, reply] : replies) {
        g_reply[0] = reply;
        const auto reported = CollectPlugInDiscountGroups(plugIns, registry);
        // A negative count, or one the bytes cannot hold, gives no pairs even though A and B
        // follow. Only the cut-short reply keeps its complete first pair (A, B), so it alone gives
        // one.
        const std::size_t expected = std::string(name) == "text cut short" ? 1u : 0u;
        EXPECT_EQ(reported.size(), expected) << name;
    }
}

TEST_F(NewDiscountGroupsTest, AddsUnknownPairsOnceWithTheDefaultFactors)
{
    CDiscountSettings discounts;
    // Added entries must copy these default factors, which differ from the existing entry's so a
    // copy can be told apart.
    discounts.DefaultEntry = {"", "", 1, 1.0, 1.3, 2, 1.4, 2, 1.5, 2};
    discounts.Entries.push_back({"Hersteller", "A1", 1, 0.6, 1.1, 1, 1.2, 1, 1.3, 1});
    const std::vector<ReportedDiscountGroup> reported = {
        {"a1", "HERSTELLER"}, {"0", "FreiePosition"}, {"B", "Hersteller"}, {"0", "freieposition"}};
    // Matching ignores letter case: a1/HERSTELLER hits the existing entry and the lower-case
    // FreiePosition 0 repeats an earlier pair. So only two pairs are added, in reported order,
    // each named "Producer Group".
    const auto added = AddMissingDiscountGroups(discounts, reported);
    EXPECT_EQ(added, (std::vector<std::string>{"FreiePosition 0", "Hersteller B"}));
    ASSERT_EQ(discounts.Entries.size(), 3u);
    EXPECT_EQ(discounts.Entries[1].Producer, "FreiePosition");
    EXPECT_EQ(discounts.Entries[1].DiscountGroup, "0");
    EXPECT_DOUBLE_EQ(discounts.Entries[1].VK2, 1.4);
    EXPECT_EQ(discounts.Entries[1].VK3Basis, 2);
    // The existing entry keeps its own factors.
    EXPECT_DOUBLE_EQ(discounts.Entries[0].EK, 0.6);
}

TEST_F(NewDiscountGroupsTest, MessageListsTheAddedPairsOnLinesOfTheirOwn)
{
    // The fixed prompt, a blank line, then one added name per line.
    EXPECT_EQ(NewDiscountGroupsMessage({"FreiePosition 0", "Hersteller B"}),
              "In den geladenen Modulen wurden neue Rabattgruppen gefunden. Bitte im nachfolgenden Dialog die "
              "Kalkulationsfaktoren einstellen!\n\nFreiePosition 0\nHersteller B");
}

} // namespace
