/*
 * Turns one level's counter value into text by following the scheme's rules. FindRule takes the
 * level's own rule, else the level-0 rule, else none, and each getter falls back to a built-in
 * default when there is no rule. AppendNumber hands the chosen format, or a lone "#" when there is
 * no rule, to AppendLevelFormat, which writes the digits at the first '#'.
 */
#include "core/numbering/NumberingScheme.h"

#include <algorithm>
#include <charconv>

namespace {

void AppendLevelFormat(std::string& text, const std::string& format, std::uint32_t number)
{
    const std::size_t digitsAt = format.find('#');
    if (digitsAt == std::string::npos) {
        text += format;
        return;
    }
    // 16 chars hold the at most 10 decimal digits of a uint32_t, so to_chars cannot run out of
    // room.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto width = static_cast<std::size_t>(end - digits);
    // The padding width counts every '#' in the format, even those after the digits, so "A#-#B"
    // with 9 gives "A09-B".
    const auto wanted = static_cast<std::size_t>(std::count(format.begin(), format.end(), '#'));

    for (std::size_t i = 0; i < format.size(); ++i) {
        if (i == digitsAt) {
            text.append(wanted > width ? wanted - width : 0, '0');
            text.append(digits, width);
        }
        // Every '#' is skipped; the first is thereby replaced by the digits and the later ones
        // vanish, as in "#.#" with 3 giving "03.".
        if (format[i] != '#')
            text += format[i];
    }
}

} // namespace

const LevelFormat* CNumberingScheme::FindRule(int level) const
{
    auto rule = Rules.find(level);
    if (rule == Rules.end())
        rule = Rules.find(0);
    return rule == Rules.end() ? nullptr : &rule->second;
}

int CNumberingScheme::GetStep(int level) const
{
    const LevelFormat* rule = FindRule(level);
    return rule ? rule->Step : 1;
}

int CNumberingScheme::GetStart(int level) const
{
    const LevelFormat* rule = FindRule(level);
    return rule ? rule->Start : 1;
}

const std::string& CNumberingScheme::GetSeparator(int level) const
{
    // The default is static so that the returned reference stays valid after the call.
    static const std::string point = ".";
    const LevelFormat* rule = FindRule(level);
    return rule ? rule->Separator : point;
}

std::string CNumberingScheme::FormatNumber(int level, std::uint32_t number) const
{
    std::string text;
    AppendNumber(text, level, number);
    return text;
}

void CNumberingScheme::AppendNumber(std::string& text, int level, std::uint32_t number) const
{
    static const std::string plainDigits = "#";
    const LevelFormat* rule = FindRule(level);
    AppendLevelFormat(text, rule ? rule->Format : plainDigits, number);
}
