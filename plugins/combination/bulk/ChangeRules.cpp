/*
 * Reads the function change's rules file, keeps its actions and every other non-comment line, and
 * builds the sub-actions or rules of one action from those kept lines on request. ApplyChangeRules
 * runs each rule over the segments its type names. Matches decides by the device list and the
 * extras masks, and Change writes the new device and extras. Line kinds and rule keys are compared
 * without regard to case.
 */
#include "plugins/combination/bulk/ChangeRules.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "plugins/combination/csv/CsvLine.h"
#include "plugins/combination/csv/TextLines.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/SegmentCodes.h"

#include <algorithm>
#include <optional>

namespace combination {

namespace {

bool Is(const std::string& field, std::string_view kind)
{
    return platform::CompareNoCase(field, kind) == 0;
}

// Takes one "F" line (key in field 3, value in field 4) into the rule; true when the key "--" ends it.
bool TakeRuleLine(const CCsvLine& line, ChangeRule& rule)
{
    // The key "--" closes the rule without reading a value.
    const std::string key = line.GetString(3);
    if (key == "--")
        return true;
    const std::int32_t value = line.GetInt(4);
    // Unknown keys are ignored; a repeated key overwrites its field, except CK, which appends one
    // more device.
    if (Is(key, "CT"))
        rule.SegmentType = value;
    else if (Is(key, "CK"))
        rule.Devices.push_back(value);
    else if (Is(key, "CE"))
        rule.RequiredExtras = value;
    else if (Is(key, "CNE"))
        rule.ExcludedExtras = value;
    else if (Is(key, "SK"))
        rule.NewDevice = value;
    else if (Is(key, "AE"))
        rule.AddedExtras = value;
    else if (Is(key, "RE"))
        rule.FlippedExtras = value;
    else if (Is(key, "SE")) {
        // SetsExtras records that SE was given, so SE with value 0 still clears the mask.
        rule.NewExtras = value;
        rule.SetsExtras = true;
    }
    return false;
}

bool Matches(const ChangeRule& rule, const CSegment& segment)
{
    // Example: mask 5, required 1, excluded 2: 5 & 1 is 1 and 5 & 2 is 0, so a segment holding a
    // listed device matches.
    return std::find(rule.Devices.begin(), rule.Devices.end(), segment.DeviceId) != rule.Devices.end() &&
           (segment.ExtrasMask & rule.RequiredExtras) == rule.RequiredExtras &&
           (segment.ExtrasMask & rule.ExcludedExtras) == 0;
}

void Change(const ChangeRule& rule, CSegment& segment)
{
    // Applied in order OR, then XOR, then SE replacing both; e.g. mask 1 with AE 2 and RE 1
    // becomes 3, then 2. When SE is given, AE and RE leave no trace.
    if (rule.NewDevice != 0)
        segment.DeviceId = rule.NewDevice;
    if (rule.AddedExtras != 0)
        segment.ExtrasMask |= rule.AddedExtras;
    if (rule.FlippedExtras != 0)
        segment.ExtrasMask ^= rule.FlippedExtras;
    if (rule.SetsExtras)
        segment.ExtrasMask = rule.NewExtras;
}

// The segments of the combination that a rule's segment type names.
std::vector<int> SegmentsOf(int segmentType, const CKombination& kombination)
{
    std::vector<int> segments;
    switch (segmentType) {
    case ChangeSegmentType::Insert:
        // Gangs are numbered from 1, so a two-gang combination yields segments 1 and 2; a complete
        // device yields none for this type.
        if (kombination.IsKombination())
            for (int gang = 1; gang <= kombination.GetGangs(); ++gang)
                segments.push_back(gang);
        break;
    case ChangeSegmentType::CompleteDevice:
        if (kombination.IsDevice())
            segments.push_back(SegmentSlot::Device);
        break;
    case ChangeSegmentType::Frame:
        if (kombination.IsKombination())
            segments.push_back(SegmentSlot::Frame);
        break;
    // An unknown segment type names no segment, so its rule never matches.
    default:
        break;
    }
    return segments;
}

} // namespace

bool CChangeRulesFile::Read(const std::filesystem::path& path)
{
    // Cleared first, so a failed read leaves nothing of an earlier file.
    m_actions.clear();
    m_otherLines.clear();
    // The file name is looked up in its directory without regard to case.
    const std::optional<std::string> text =
        platform::ReadWholeFile(platform::FindFileNoCase(path.parent_path(), platform::AnsiFromPath(path.filename())));
    if (!text)
        return false;
    Parse(*text);
    return true;
}

void CChangeRulesFile::Parse(std::string_view text)
{
    m_actions.clear();
    m_otherLines.clear();
    CCsvLine line;
    for (const std::string_view row : TextLines(text)) {
        line.Parse(row);
        const std::string kind = line.GetString(0);
        // Only a kind of exactly "#" is dropped as a comment, while "M" is matched in either case.
        if (Is(kind, "M"))
            m_actions.push_back({line.GetInt(1), line.GetString(2)});
        else if (kind != "#")
            m_otherLines.emplace_back(row);
    }
}

std::vector<ChangeChoice> CChangeRulesFile::GetSubActions(std::int32_t actionId) const
{
    std::vector<ChangeChoice> subActions;
    CCsvLine line;
    for (const std::string& row : m_otherLines) {
        line.Parse(row);
        if (Is(line.GetString(0), "S") && line.GetInt(1) == actionId)
            subActions.push_back({line.GetInt(2), line.GetString(3)});
    }
    return subActions;
}

std::vector<ChangeRule> CChangeRulesFile::GetRules(std::int32_t actionId, std::int32_t subId) const
{
    std::vector<ChangeRule> rules;
    ChangeRule rule;
    CCsvLine line;
    for (const std::string& row : m_otherLines) {
        line.Parse(row);
        if (!Is(line.GetString(0), "F") || line.GetInt(1) != actionId || line.GetInt(2) != subId)
            continue;
        // A rule gathers matching lines across the whole file until "--", so its lines need not be
        // adjacent; then a fresh rule starts.
        if (TakeRuleLine(line, rule)) {
            rules.push_back(std::move(rule));
            rule = ChangeRule();
        }
    }
    return rules;
}

bool ApplyChangeRules(const std::vector<ChangeRule>& rules, CKombination& kombination)
{
    bool matched = false;
    for (const ChangeRule& rule : rules)
        for (const int index : SegmentsOf(rule.SegmentType, kombination)) {
            CSegment* segment = kombination.GetSegment(index);
            // A missing segment is skipped.
            if (segment != nullptr && Matches(rule, *segment)) {
                Change(rule, *segment);
                // Set even when Change alters nothing, e.g. for a rule with no SK, AE, RE or SE.
                matched = true;
            }
        }
    return matched;
}

} // namespace combination
