/*
 * Checks ProposeNextNumber on two-position projects whose last position carries a typed-in number,
 * one row per case, and also the cases without positions and after a forced renumbering.
 */
#include "core/project/ProjectData.h"

#include "core/project/tests/TestPlugIns.h"

#include <gtest/gtest.h>

namespace {

using testplugins::PricedBlob;

struct ProposalCase {
    const char* typed; // the last position's typed-in number, null for none
    int step;
    const char* expected; // null: no proposal
};

class NumberProposal : public testing::TestWithParam<ProposalCase> {};

TEST_P(NumberProposal, CountsOnFromTheLastTypedNumber)
{
    const CFunctionRegistry noPlugIns;
    CProjectData project;
    project.NumberingScheme.ManualStep = GetParam().step;
    // The first position's "1.10" shows that only the last position counts: when B has no typed
    // number there is no proposal.
    project.AppendPosition(PricedBlob("A", "1.10"));
    project.AppendPosition(PricedBlob("B", GetParam().typed));
    // Renumbering fills the cached typed numbers that the proposal reads.
    ASSERT_EQ(1, project.Renumber(0, noPlugIns));

    // A case without a proposal must leave the text as it was.
    std::string proposal = "untouched";
    EXPECT_EQ(GetParam().expected != nullptr, project.ProposeNextNumber(proposal));
    EXPECT_EQ(GetParam().expected ? GetParam().expected : "untouched", proposal);
}

// "A-009" + 10: the run "009" is 9, and 19 padded to width 3 gives "A-019". "99" + 10 gives "109",
// wider than the run. "M3" counts on, while "m3", which starts with the manual prefix, gets none.
// "1.9999999999999999999" ends in 19 digits, over the 18 that are counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberProposal,
    testing::Values(ProposalCase{"1.10", 10, "1.20"}, ProposalCase{"A-009", 10, "A-019"},
                    ProposalCase{"99", 10, "109"}, ProposalCase{"5 ", 10, "15"}, ProposalCase{"m3", 10, nullptr},
                    ProposalCase{"1.2a", 10, nullptr}, ProposalCase{nullptr, 10, nullptr},
                    ProposalCase{"", 10, nullptr}, ProposalCase{"  ", 10, nullptr}, ProposalCase{"M3", 10, "M13"},
                    ProposalCase{"Pos 7", 5, "Pos 12"}, ProposalCase{"007", -10, "-03"},
                    ProposalCase{"999999999999999999", 1, "1000000000000000000"},
                    ProposalCase{"1.9999999999999999999", 10, nullptr}));

TEST(NumberProposalWithoutPositions, GivesNone)
{
    const CProjectData project;
    std::string proposal;
    EXPECT_FALSE(project.ProposeNextNumber(proposal));
}

TEST(NumberProposalAfterForcedRenumbering, WaitsForTheNextRenumbering)
{
    CProjectData project;
    testplugins::TestHost host(project);
    project.AppendPosition(PricedBlob("A", "1.10"));
    ASSERT_EQ(1, project.Renumber(1, host.Registry()));

    std::string proposal;
    // The forced walk rebuilt A, and the replacement cleared its cache, so there is no proposal
    // until the next renumbering fills it again.
    EXPECT_FALSE(project.ProposeNextNumber(proposal));
    ASSERT_EQ(1, project.Renumber(0, host.Registry()));
    EXPECT_TRUE(project.ProposeNextNumber(proposal));
    EXPECT_EQ("1.20", proposal);
}

} // namespace
