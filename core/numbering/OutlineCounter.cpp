/*
 * Keeps one counter per open outline level and builds dotted position numbers from them, asking
 * the shared numbering scheme for each level's start, step, separator and format. Between calls to
 * NextNumber, OpenLevel, CloseLevel and SetDepth change which levels are open. A depth outside 1
 * to MaxExplicitLevel empties the levels, and NextNumber then fails until a level is opened.
 */
#include "core/numbering/OutlineCounter.h"

#include "core/strings/MainStrings.h"
#include "platform/Numbers.h"

namespace {

// The counter value of a typed-in number with the manual prefix: its leading digits once every prefix
// character is removed; no digits give 0.
std::uint32_t CounterSetting(std::string_view manualNr)
{
    std::string rest(manualNr);
    // Prefix characters are removed wherever they occur, so "m1m2" becomes "12".
    std::erase(rest, CNumberingScheme::ManualPrefix);
    const std::size_t digitsAt = rest.find_first_not_of(" \t\n\v\f\r");
    // A sign or any other non-digit first gives 0, so "m-5" sets the counter to 0 rather than to a
    // negative value.
    if (digitsAt == std::string::npos || rest[digitsAt] < '0' || rest[digitsAt] > '9')
        return 0;
    return static_cast<std::uint32_t>(platform::ParseInt(std::string_view(rest).substr(digitsAt)));
}

} // namespace

COutlineCounter::COutlineCounter(const CNumberingScheme& scheme) : Levels(1, 0), Scheme(&scheme) {}

bool COutlineCounter::NextNumber(std::string& text, int* level, std::vector<std::uint32_t>* numbers,
                                 bool manualNrFlag, std::string_view manualNr)
{
    if (Levels.empty()) {
        // The tests expect "Fehler" here; the out-parameters are left unchanged.
        text = LoadMainString(4026);
        return false;
    }
    const int depth = GetDepth();
    if (level)
        *level = depth - 1;

    std::uint32_t& deepest = Levels.back();
    if (manualNrFlag) {
        if (manualNr.empty() || manualNr.front() != CNumberingScheme::ManualPrefix) {
            text = manualNr;
            return true;
        }
        deepest = CounterSetting(manualNr);
    } else {
        // A level still at 0 has not counted yet, so it takes the level's start. For example, with
        // start 100 and step 10, a typed "m0" makes the next number 100 again, not 10.
        deepest = deepest != 0 ? deepest + static_cast<std::uint32_t>(Scheme->GetStep(depth))
                               : static_cast<std::uint32_t>(Scheme->GetStart(depth));
    }

    text.clear();
    // Scheme levels are 1-based, so the counter at index i-1 belongs to level i, and level i's
    // separator goes before its number.
    for (int i = 1; i <= depth; ++i) {
        if (i > 1)
            text += Scheme->GetSeparator(i);
        Scheme->AppendNumber(text, i, Levels[i - 1]);
    }
    if (numbers)
        numbers->assign(Levels.begin(), Levels.end());
    return true;
}

int COutlineCounter::OpenLevel()
{
    Levels.push_back(0);
    return 1;
}

int COutlineCounter::CloseLevel()
{
    if (Levels.size() <= 1)
        return 0;
    Levels.pop_back();
    return 1;
}

void COutlineCounter::SetDepth(int depth)
{
    if (depth == 0)
        return;
    if (depth < 0 || depth > MaxExplicitLevel) {
        Levels.clear();
        return;
    }
    // Levels added here start at 0 and show as "0" until counted: after "2", SetDepth(3) gives
    // "2.0.1".
    Levels.resize(static_cast<std::size_t>(depth), 0);
}
