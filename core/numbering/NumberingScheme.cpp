#include "core/numbering/NumberingScheme.h"

#include "core/numbering/DecimalText.h"

#include <algorithm>

namespace {

std::string ApplyLevelFormat(const std::string& format, std::uint32_t number)
{
    const std::size_t digitsAt = format.find('#');
    if (digitsAt == std::string::npos)
        return format;

    const std::string digits = ZeroPaddedDecimal(number, std::count(format.begin(), format.end(), '#'));

    std::string text;
    text.reserve(format.size() + digits.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (i == digitsAt)
            text += digits;
        if (format[i] != '#')
            text += format[i];
    }
    return text;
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

std::string CNumberingScheme::GetSeparator(int level) const
{
    const LevelFormat* rule = FindRule(level);
    return rule ? rule->Separator : std::string(".");
}

std::string CNumberingScheme::FormatNumber(int level, std::uint32_t number) const
{
    const LevelFormat* rule = FindRule(level);
    return rule ? ApplyLevelFormat(rule->Format, number) : std::to_string(number);
}
