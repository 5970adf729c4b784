/*
 * Converts a numbering scheme to the dialog's text form and back. FormatNumberingRules writes one
 * semicolon-separated line per level in the map's level order. ParseNumberingRules splits the text
 * at line feeds, drops a trailing carriage return and blank lines, and feeds each line to a field
 * splitter to build a fresh rule map. It then compares that map with the scheme before replacing
 * it, so the caller learns whether anything changed.
 */
#include "core/dialogs/NumberingRulesText.h"

#include "core/numbering/FieldSplitter.h"
#include "core/numbering/NumberingScheme.h"
#include "platform/Numbers.h"

#include <map>

namespace {

// Only this much of each line is read.
constexpr std::size_t kMaxLineLength = 100;

// A line that is empty or holds only spaces, tabs and carriage returns counts as blank.
bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool SameRule(const LevelFormat& a, const LevelFormat& b)
{
    return a.Format == b.Format && a.Start == b.Start && a.Step == b.Step && a.Separator == b.Separator;
}

// Walks both ordered maps in step; the equal sizes keep the right iterator in range.
bool SameRules(const std::map<int, LevelFormat>& a, const std::map<int, LevelFormat>& b)
{
    if (a.size() != b.size())
        return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->first != right->first || !SameRule(left->second, right->second))
            return false;
    }
    return true;
}

// Fields 1 to 4 are format, start, step and separator; field 0, the level, becomes the map key.
LevelFormat RuleOfLine(const CFieldSplitter& fields)
{
    return LevelFormat{fields.GetString(1), fields.GetNumber(2), fields.GetNumber(3), fields.GetString(4)};
}

} // namespace

NumberingRulesText FormatNumberingRules(const CNumberingScheme& scheme)
{
    // Numbers are written signed so that every value the project file can hold reads back the same.
    NumberingRulesText text;
    for (const auto& [level, rule] : scheme.Rules) {
        if (!text.Rules.empty())
            text.Rules += "\r\n";
        text.Rules += std::to_string(level) + ';' + rule.Format + ';' + std::to_string(rule.Start) + ';' +
                      std::to_string(rule.Step) + ';' + rule.Separator;
    }
    text.ManualStep = std::to_string(scheme.ManualStep);
    return text;
}

bool ParseNumberingRules(const NumberingRulesText& text, CNumberingScheme& scheme)
{
    std::map<int, LevelFormat> rules;
    CFieldSplitter fields;
    std::string_view rest = text.Rules;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Without a further line feed the whole rest is consumed, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsBlank(line))
            continue;
        fields.Split(line.substr(0, kMaxLineLength));
        rules[fields.GetNumber(0)] = RuleOfLine(fields);
    }
    const int manualStep = platform::ParseInt(text.ManualStep);

    // Compared before the move, because the scheme's old rules are gone afterwards.
    const bool changed = !SameRules(rules, scheme.Rules) || manualStep != scheme.ManualStep;
    scheme.Rules = std::move(rules);
    scheme.ManualStep = manualStep;
    return changed;
}
