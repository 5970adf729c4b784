/*
 * Tests the combination choice of the review. One part is the starting gang count and gang devices
 * for a number of collected devices. The other is CheckAnswer, which turns a quantity text, a gang
 * count and five gang slots into an answer or no answer.
 */
#include "import/roomplan/KombinationChoice.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using namespace KombinationChoice;

TEST(KombinationChoice, OneGangPerCollectedDeviceAtFirst)
{
    // One to five collected devices start with that many gangs; six give 0.
    EXPECT_EQ(1, InitialGangCount(1));
    EXPECT_EQ(5, InitialGangCount(5));
    EXPECT_EQ(0, InitialGangCount(6));
    // Gang slot i starts on device i while i is below the count, and on -1 otherwise.
    EXPECT_EQ(0, InitialGangDevice(0, 2));
    EXPECT_EQ(1, InitialGangDevice(1, 2));
    EXPECT_EQ(-1, InitialGangDevice(2, 2));
}

struct AnswerCase {
    const char* quantity;
    int gangCount;
    std::vector<int> gangDevices;
    std::optional<Answer> answer;
    bool refusedQuantity;
};

// An answer keeps only the first gangCount slots, so {0, 1, -1, ...} with 2 gangs gives {0, 1}. A
// quantity may carry spaces or be negative, but 0, empty, word or fraction text is refused with a
// message. A gang count of 0 or 6, or a chosen gang holding -1, gives no answer and no message.
const AnswerCase kAnswerCases[] = {
    {"1", 2, {0, 1, -1, -1, -1}, Answer{1, {0, 1}}, false},
    {" 4 ", 3, {1, 1, 0, 2, -1}, Answer{4, {1, 1, 0}}, false},
    {"-2", 1, {0, -1, -1, -1, -1}, Answer{-2, {0}}, false},
    {"0", 1, {0, -1, -1, -1, -1}, std::nullopt, true},
    {"", 1, {0, -1, -1, -1, -1}, std::nullopt, true},
    {"zwei", 1, {0, -1, -1, -1, -1}, std::nullopt, true},
    {"1.5", 1, {0, -1, -1, -1, -1}, std::nullopt, true},
    {"2", 0, {0, 1, -1, -1, -1}, std::nullopt, false},
    {"2", 3, {0, 1, -1, -1, -1}, std::nullopt, false},
    {"2", 6, {0, 1, 2, 3, 4}, std::nullopt, false},
};

TEST(KombinationChoice, OkNeedsQuantityAndDeviceInEveryChosenGang)
{
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(c.quantity);
        platform::ScriptedMessages messages;
        const std::optional<Answer> answer = CheckAnswer(c.quantity, c.gangCount, c.gangDevices);
        ASSERT_EQ(c.answer.has_value(), answer.has_value());
        if (answer) {
            EXPECT_EQ(c.answer->Quantity, answer->Quantity);
            EXPECT_EQ(c.answer->GangDevices, answer->GangDevices);
        }
        // Only a refused quantity shows a message; the other refusals stay silent.
        ASSERT_EQ(c.refusedQuantity ? 1u : 0u, messages.Shown().size());
        if (c.refusedQuantity) {
            EXPECT_EQ("Menge muss mindestens 1 sein!", messages.Shown()[0].text);
        }
    }
}

} // namespace
