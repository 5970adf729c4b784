// The rules file changefunctions.txt and the rules applied to a combination.
#include "plugins/combination/bulk/ChangeRules.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/tests/ModelCatalog.h"

#include "plugins/combination/catalog/tests/TestCatalog.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace combination;

namespace {

// A rule as a row of its fields, for comparing.
struct RuleRow {
    // Fields in the order Rows fills them: ce, cne, sk, ae, re and se take RequiredExtras,
    // ExcludedExtras, NewDevice, AddedExtras, FlippedExtras and NewExtras. This matches the file
    // keys CE, CNE, SK, AE, RE and SE in the rules test.
    int type;
    std::vector<std::int32_t> devices;
    std::int32_t ce, cne, sk, ae, re, se;
    bool setsExtras;

    // The defaulted comparison lets one EXPECT_EQ compare whole vectors of rows field by field,
    // device lists included.
    bool operator==(const RuleRow&) const = default;
};
// Copies each rule into a row so that one check covers every parsed field. The braced list must
// follow RuleRow's member order, since aggregate initialisation is positional.
std::vector<RuleRow> Rows(const std::vector<ChangeRule>& rules)
{
    std::vector<RuleRow> rows;
    for (const ChangeRule& r : rules)
        rows.push_back({r.SegmentType, r.Devices, r.RequiredExtras, r.ExcludedExtras, r.NewDevice, r.AddedExtras,
                        r.FlippedExtras, r.NewExtras, r.SetsExtras});
    return rows;
}

TEST(ChangeRulesFileTest, ActionsAndSubActionsInFileOrder)
{
    CChangeRulesFile file;
    // The lines end in CRLF, and the last line has no line end at all. The lines starting with
    // '#', in their several forms, and the unknown kind X add nothing. Kind letters are read
    // without regard to case, so m and s count like M and S.
    file.Parse("# Kommentar;M;9;nie\r\n"
               "M;2;Schalter tauschen\r\n"
               "s;2;5;Serie -> Wechsel\r\n"
               "S;3;1;andere Aktion\r\n"
               "#\r\n"
               "m;3;Steckdosen\r\n"
               "S;2;1;Kreuz -> Wechsel\r\n"
               "#;M;8;auskommentiert\r\n"
               "#M;7;kein Kommentar, keine Aktion\r\n"
               "X;2;6;unbekannt\r\n"
               "S;2;7\r\n"
               "M");
    // The bare final M yields an action with id 0 and empty text, so a line short of fields still
    // counts.
    EXPECT_EQ(file.GetActions(), (std::vector<ChangeChoice>{{2, "Schalter tauschen"}, {3, "Steckdosen"}, {0, ""}}));
    // Sub-actions are grouped by the action id in their own line and keep file order, giving 5, 1,
    // 7 for action 2. S;2;7 has no text and gets an empty one.
    EXPECT_EQ(file.GetSubActions(2),
              (std::vector<ChangeChoice>{{5, "Serie -> Wechsel"}, {1, "Kreuz -> Wechsel"}, {7, ""}}));
    // The S;3;1 line stands before m;3 in the file and still belongs to action 3, so grouping does
    // not depend on the M line above.
    EXPECT_EQ(file.GetSubActions(3), (std::vector<ChangeChoice>{{1, "andere Aktion"}}));
    // An action id with no sub-action lines gives an empty list rather than failing.
    EXPECT_TRUE(file.GetSubActions(4).empty());
}

TEST(ChangeRulesFileTest, RulesAreRunsOfTheirLinesUpToTheEndMark)
{
    CChangeRulesFile file;
    // Each F line is action;sub-action;key;value. A rule gathers the lines of one action and
    // sub-action pair, so lines of another pair may come between them. A -- line closes the rule,
    // whatever value it carries.
    file.Parse("F;1;1;CT;1\n"
               "F;1;2;CT;3\n" // another sub-action between the lines of a rule
               "F;1;1;CK;101\n"
               "f;1;1;ck;102\n"
               "F;1;1;CE;1\n"
               "F;1;1;CE;2\n" // the last value counts
               "F;1;1;CNE;4\n"
               "F;1;1;SK;103\n"
               "F;1;1;AE;8\n"
               "F;1;1;RE;16\n"
               "F;1;1;--;5\n"
               "F;1;1;CT;2\n"
               "F;1;1;CK;50011\n"
               "F;1;1;SE;0\n"
               "F;1;1;XY;7\n"
               "F;1;1;--\n"
               "F;1;1;CT;1\n"
               "F;1;1;CK;201\n" // no end mark: no rule
               "F;1;2;CK;10000001\n"
               "F;1;2;--\n"
               "F;1;3;CT;1\n");
    // The first rule gathers CT 1 and devices 101 and 102, since f and ck read like F and CK. It
    // also gets CE 2 because the later CE replaces 1, then CNE 4, SK 103, AE 8 and RE 16. The
    // second rule has SE 0, which still sets SetsExtras, and drops the unknown key XY. CT 1 with
    // CK 201 has no -- after it and gives no rule.
    EXPECT_EQ(Rows(file.GetRules(1, 1)), (std::vector<RuleRow>{
                                             {1, {101, 102}, 2, 4, 103, 8, 16, 0, false},
                                             {2, {50011}, 0, 0, 0, 0, 0, 0, true},
                                         }));
    // The pair 1/2 joins CT 3 from early in the file and CK 10000001 near the end into one rule.
    EXPECT_EQ(Rows(file.GetRules(1, 2)), (std::vector<RuleRow>{{3, {10000001}, 0, 0, 0, 0, 0, 0, false}}));
    // A rule left open at the end of the file and a pair with no lines both give empty lists.
    EXPECT_TRUE(file.GetRules(1, 3).empty());
    EXPECT_TRUE(file.GetRules(2, 1).empty());
}

TEST(ChangeRulesFileTest, ReadsTheFileFoundIgnoringCase)
{
    // A folder of its own under the temp directory, removed again below so that the second Read
    // finds nothing.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plavora_change_rules";
    std::filesystem::create_directories(folder);
    // The file is written under a mixed-case name, yet Read is given FileName and still finds it.
    ASSERT_TRUE(platform::WriteFileAtomic(folder / "ChangeFunctions.TXT", "M;1;Schalter\nS;1;1;Wechsel\n"));
    CChangeRulesFile file;
    EXPECT_TRUE(file.Read(folder / CChangeRulesFile::FileName));
    EXPECT_EQ(file.GetActions(), (std::vector<ChangeChoice>{{1, "Schalter"}}));

    std::filesystem::remove_all(folder);
    // Reading a missing file fails and also empties what the earlier Read loaded, as the next two
    // checks show.
    EXPECT_FALSE(file.Read(folder / CChangeRulesFile::FileName));
    EXPECT_TRUE(file.GetActions().empty());
    EXPECT_TRUE(file.GetSubActions(1).empty());
}

TEST(ChangeRulesFileTest, TheDemoRulesFitTheDemoCatalogue)
{
    const std::filesystem::path source(PLAVORA_SOURCE_DIR);
    const auto description = testcatalog::DemoDescription();
    ASSERT_TRUE(description);
    const platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog(strings);
    // The device checks below need the demo catalogue, so a failed open stops the test here.
    ASSERT_EQ(catalog.OpenBytes(testcatalog::ProductsDat(*description)), 1);

    CChangeRulesFile file;
    // The shipped demo rules file, read from the source tree.
    ASSERT_TRUE(file.Read(source / "demo/PlugIns" / CChangeRulesFile::FileName));
    ASSERT_FALSE(file.GetActions().empty());
    // Walks every action, sub-action and rule. SCOPED_TRACE adds the action and sub-action texts
    // to any failure message, so a broken rule can be found in the file.
    for (const ChangeChoice& action : file.GetActions()) {
        SCOPED_TRACE(action.Text);
        ASSERT_FALSE(file.GetSubActions(action.Id).empty());
        for (const ChangeChoice& sub : file.GetSubActions(action.Id)) {
            SCOPED_TRACE(sub.Text);
            const std::vector<ChangeRule> rules = file.GetRules(action.Id, sub.Id);
            ASSERT_FALSE(rules.empty());
            for (const ChangeRule& rule : rules) {
                // Each rule must name a segment type from Insert to Frame, list at least one
                // device, and use only devices the catalogue holds. The test treats an offset of 0
                // as a device the catalogue lacks.
                EXPECT_GE(rule.SegmentType, ChangeSegmentType::Insert);
                EXPECT_LE(rule.SegmentType, ChangeSegmentType::Frame);
                EXPECT_FALSE(rule.Devices.empty());
                for (const std::int32_t device : rule.Devices)
                    EXPECT_NE(catalog.FindDeviceOffset(device), 0) << device;
                // Rules without SK carry a NewDevice of 0, so only a non-zero replacement is
                // looked up.
                if (rule.NewDevice != 0) {
                    EXPECT_NE(catalog.FindDeviceOffset(rule.NewDevice), 0) << rule.NewDevice;
                }
            }
        }
    }
}

class ApplyChangeRulesTest : public ::testing::Test, protected ModelCatalog {
protected:
    // A combination of the inserts (device, extras), the frame slot holding a frame of as many gangs.
    CKombination& Kombination(std::vector<std::pair<std::int32_t, std::int32_t>> inserts)
    {
        // Type 1 with one gang per insert. Segment 0 is the frame slot and gets 10000000 plus the
        // gang count, e.g. 10000003 for three inserts. Segments 1 to n take the inserts in order.
        kombination.SetType(1);
        kombination.SetGangs(static_cast<int>(inserts.size()));
        kombination.GetSegment(0)->DeviceId = 10000000 + static_cast<std::int32_t>(inserts.size());
        for (std::size_t i = 0; i < inserts.size(); ++i) {
            kombination.GetSegment(static_cast<int>(i + 1))->DeviceId = inserts[i].first;
            kombination.GetSegment(static_cast<int>(i + 1))->ExtrasMask = inserts[i].second;
        }
        return kombination;
    }
    CKombination& Device(std::int32_t device, std::int32_t extras)
    {
        // Type 2 holds one complete device in segment 1; this helper does not touch segment 0,
        // which the expectations show as {0, 0}.
        kombination.SetType(2);
        kombination.GetSegment(1)->DeviceId = device;
        kombination.GetSegment(1)->ExtrasMask = extras;
        return kombination;
    }
    // (device, extras) of each segment from the frame slot on.
    std::vector<std::pair<std::int32_t, std::int32_t>> Segments() const
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> segments;
        // A combination yields segments 0 to the gang count, and a single device yields segments 0
        // and 1. So each after-list has gangs plus one entries, or exactly two.
        const int last = kombination.IsKombination() ? kombination.GetGangs() : 1;
        for (int i = 0; i <= last; ++i)
            segments.emplace_back(kombination.GetSegment(i)->DeviceId, kombination.GetSegment(i)->ExtrasMask);
        return segments;
    }

    CKombination kombination{katalog, strings, exe};
};

// Sets only the segment type and device list; every other field keeps ChangeRule's default, and
// each case sets just the fields it tests.
ChangeRule Rule(int type, std::vector<std::int32_t> devices)
{
    ChangeRule rule;
    rule.SegmentType = type;
    rule.Devices = std::move(devices);
    return rule;
}

TEST_F(ApplyChangeRulesTest, MatchingSegmentsTakeTheRulesChanges)
{
    using SegmentList = std::vector<std::pair<std::int32_t, std::int32_t>>;
    ChangeRule swap = Rule(1, {101});
    swap.NewDevice = 102;
    // With RequiredExtras 1, ExcludedExtras 4 and AddedExtras 2, {101,1} becomes 1|2 = 3. {201,5}
    // holds the excluded 4 and stays as it is, and {101,0} lacks the 1 and stays too. {201,3}
    // matches, but 3|2 is still 3.
    ChangeRule lit = Rule(1, {101, 201});
    lit.RequiredExtras = 1;
    lit.ExcludedExtras = 4;
    lit.AddedExtras = 2;
    // Flipping toggles bits: 1 ^ 3 = 2.
    ChangeRule flip = Rule(1, {101});
    flip.FlippedExtras = 3;
    // The changes apply in this order: device 103, then 1|4 = 5, then 5^5 = 0. Last, SetsExtras
    // replaces the mask with NewExtras 8, giving {103, 8}.
    ChangeRule all = Rule(1, {101});
    all.NewDevice = 103;
    all.AddedExtras = 4;
    all.FlippedExtras = 5;
    all.NewExtras = 8;
    all.SetsExtras = true;
    // Type 3 works on the frame slot: a two-gang combination has frame 10000002 there, whose
    // extras go from 0 to 1.
    ChangeRule label = Rule(3, {10000002});
    label.AddedExtras = 1;
    // Type 2 matches only the device of a type 2 kombination, and type 1 only the gangs of a
    // combination; the cases below check both ways.
    ChangeRule detector = Rule(2, {50011});
    detector.NewDevice = 50021;
    ChangeRule noDevices = Rule(1, {});
    noDevices.NewDevice = 111;
    ChangeRule unknownType = Rule(4, {101});
    unknownType.NewDevice = 111;
    // Rules apply in list order on the same segments. aToB turns 101 into 201, then bToA turns
    // both gangs, now 201, into 101, ending as {101, 101}.
    ChangeRule aToB = Rule(1, {101});
    aToB.NewDevice = 201;
    ChangeRule bToA = Rule(1, {201});
    bToA.NewDevice = 101;
    // A rule with no changes still reports a match when a segment fits.
    ChangeRule unchanged = Rule(1, {201});

    struct Case {
        const char* name;
        std::vector<ChangeRule> rules;
        bool device; // a complete device, else a combination
        SegmentList before;
        bool matched;
        SegmentList after; // from the frame slot on
    };
    // Each case gives the rules and whether the kombination is a single device. It then gives the
    // segments before (the inserts only, for a combination), the expected return and the segments
    // after, frame slot included.
    const Case cases[] = {
        {"new device in each matching gang", {swap}, false, {{101, 1}, {201, 0}, {101, 0}}, true,
         {{10000003, 0}, {102, 1}, {201, 0}, {102, 0}}},
        {"required and excluded extras", {lit}, false, {{101, 1}, {201, 5}, {101, 0}, {201, 3}}, true,
         {{10000004, 0}, {101, 3}, {201, 5}, {101, 0}, {201, 3}}},
        {"flipped extras", {flip}, false, {{101, 1}}, true, {{10000001, 0}, {101, 2}}},
        {"device, then added, flipped and new extras", {all}, false, {{101, 1}}, true, {{10000001, 0}, {103, 8}}},
        {"the frame slot", {label}, false, {{101, 0}, {201, 0}}, true, {{10000002, 1}, {101, 0}, {201, 0}}},
        {"a frame rule is not for a device", {label}, true, {{10000002, 0}}, false, {{0, 0}, {10000002, 0}}},
        {"a device rule", {detector}, true, {{50011, 0}}, true, {{0, 0}, {50021, 0}}},
        {"a device rule is not for a combination", {detector}, false, {{50011, 0}}, false,
         {{10000001, 0}, {50011, 0}}},
        {"an insert rule is not for a device", {swap}, true, {{101, 0}}, false, {{0, 0}, {101, 0}}},
        {"no device list matches nothing", {noDevices}, false, {{0, 0}, {101, 0}}, false,
         {{10000002, 0}, {0, 0}, {101, 0}}},
        {"unknown segment type", {unknownType}, false, {{101, 0}}, false, {{10000001, 0}, {101, 0}}},
        {"later rules see earlier ones", {aToB, bToA}, false, {{101, 0}, {201, 0}}, true,
         {{10000002, 0}, {101, 0}, {101, 0}}},
        {"a match counts even without a change", {unchanged}, false, {{201, 0}}, true, {{10000001, 0}, {201, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same member is reshaped for every case before the rules run.
        if (c.device)
            Device(c.before[0].first, c.before[0].second);
        else
            Kombination(c.before);
        // True when a rule matched a segment, changed or not; the kombination is edited in place.
        EXPECT_EQ(ApplyChangeRules(c.rules, kombination), c.matched);
        EXPECT_EQ(Segments(), c.after);
    }
}

} // namespace
