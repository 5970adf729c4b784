#pragma once

#include <string>
#include <string_view>

class CNumberingScheme;

// The numbering rules as the numbering dialog shows them: one rule per line,
// "level;format;start;step;separator", and the step used after a typed-in number.
struct NumberingRulesText {
    std::string Rules;      // lines separated by "\r\n", no line break after the last
    std::string ManualStep; // decimal
};

NumberingRulesText FormatNumberingRules(const CNumberingScheme& scheme);

// Replaces the scheme's rules by the lines of the text and its manual step by the step's text. Of each line
// the first 100 characters count; a later line of the same level replaces an earlier one; missing fields
// give 0 or the empty text. Blank lines are skipped: they are no rules. True when the scheme changed.
bool ParseNumberingRules(const NumberingRulesText& text, CNumberingScheme& scheme);
