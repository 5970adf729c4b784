/*
 * Tests NumberPosition by walking a list of positions through one COutlineCounter, so each
 * expected number depends on every position before it in the case. Each case lists flags, a unit
 * code that a title can use as its explicit level, and an optional typed-in number. Each case also
 * lists the text every position should get, and an unnumbered position expects an empty text.
 */
#include "core/numbering/PositionNumbering.h"

#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"

#include <gtest/gtest.h>

namespace {

struct WalkedPosition {
    int flags;
    int unitType = 0;
    const char* manualNr = nullptr; // typed-in number, null for none
};

constexpr int Title = PositionFlags::Title;
// The usual title sum also carries NoNumber, so it takes no number; the case TitleSumWithANumber
// uses the bare flag instead and gets a number.
constexpr int TitleSum = PositionFlags::TitleSum | PositionFlags::NoNumber;
constexpr int Plain = PositionFlags::AmountAndPrice;
constexpr int TextLine = PositionFlags::NoNumber;

std::vector<std::string> Walk(const CNumberingScheme& scheme, const std::vector<WalkedPosition>& positions)
{
    COutlineCounter counter(scheme);
    std::vector<std::string> numbers;
    for (const WalkedPosition& position : positions) {
        PositionCommon common;
        common.Flags = position.flags;
        common.UnitType = position.unitType;
        common.ManualNrFlag = position.manualNr ? 1 : 0;
        common.ManualNr = position.manualNr ? position.manualNr : "";
        // Starting from "stale" shows that NumberPosition writes the text for every position,
        // including those that take no number and expect "".
        std::string text = "stale";
        // The return value must be true exactly when the position lacks NoNumber, whatever else
        // its flags hold.
        EXPECT_EQ((position.flags & PositionFlags::NoNumber) == 0, NumberPosition(counter, common, text));
        numbers.push_back(text);
    }
    return numbers;
}

CNumberingScheme NewProjectScheme()
{
    CNumberingScheme scheme;
    scheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    return scheme;
}

struct WalkCase {
    const char* name;
    std::vector<WalkedPosition> positions;
    std::vector<std::string> expected;
};

class PositionWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(PositionWalk, NumbersEveryPosition)
{
    // Walk builds a new counter for each case, so no numbering state carries from one case to the
    // next.
    EXPECT_EQ(GetParam().expected, Walk(NewProjectScheme(), GetParam().positions));
}

// In ExplicitLevelThreeOpensUntouchedLevels the title's code 3 opens the two levels above it at 0,
// giving "0.0.1". In LevelNoTitleCanNameGivesFehler the levels 51 and -1 give "Fehler", and the
// next plain position is numbered "1" again.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionWalk,
    testing::Values(
        WalkCase{"ExampleOfANewProject",
                 {{Plain}, {Title}, {Plain}, {Plain}, {TitleSum}, {Plain}},
                 {"1", "2", "2.1", "2.2", "", "3"}},
        WalkCase{"TitleSumWithANumber",
                 {{Title}, {Plain}, {PositionFlags::TitleSum}, {Plain}},
                 {"1", "1.1", "1.2", "2"}},
        WalkCase{"TitleSumWithoutTitleStaysAtTheTop", {{Plain}, {TitleSum}, {TitleSum}, {Plain}}, {"1", "", "", "2"}},
        WalkCase{"TitleWithoutNumberStillOpensALevel",
                 {{Plain}, {Title | PositionFlags::NoNumber}, {Plain}, {TitleSum}, {Plain}},
                 {"1", "", "1.1", "", "2"}},
        WalkCase{"TextLinesTakeNoNumber", {{Plain}, {TextLine}, {Plain}}, {"1", "", "2"}},
        WalkCase{"ExplicitLevelOneCutsBackFromLevelThree",
                 {{Title}, {Title}, {Plain}, {Title, 1}, {Plain}},
                 {"1", "1.1", "1.1.1", "2", "2.1"}},
        WalkCase{"ExplicitLevelThreeOpensUntouchedLevels", {{Title, 3}, {Plain}}, {"0.0.1", "0.0.1.1"}},
        WalkCase{"TypedNumberReplacesTheNumber",
                 {{Plain}, {Plain, 0, "17"}, {Plain}, {Title, 0, "A"}, {Plain}},
                 {"1", "17", "2", "A", "2.1"}},
        WalkCase{"TypedNumberWithPrefixSetsTheCounter",
                 {{Plain}, {Plain, 0, "m17"}, {Plain}},
                 {"1", "17", "18"}},
        WalkCase{"LevelNoTitleCanNameGivesFehler",
                 {{Plain}, {Title, 51}, {Plain}, {Title, -1}, {Plain}},
                 {"1", "Fehler", "1", "Fehler", "1"}},
        WalkCase{"UnitCodeOfAnOtherPositionIsNoLevel", {{Title}, {Plain, 3}, {Plain, 1}}, {"1", "1.1", "1.2"}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

} // namespace
