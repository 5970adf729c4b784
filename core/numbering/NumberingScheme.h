#pragma once

#include "core/numbering/LevelFormat.h"

#include <cstdint>
#include <map>
#include <string>

// A project's numbering rules per outline level. Level 1 is the top level; the rule of level 0 serves
// every level without a rule of its own, and without either the built-in defaults apply
// (plain decimal, start 1, step 1, separator ".").
class CNumberingScheme {
public:
    // A typed-in number beginning with this character sets the counter instead of replacing the number.
    static constexpr char ManualPrefix = 'm';

    // Setting a level's rule replaces the old one.
    std::map<int, LevelFormat> Rules;
    // Added to a typed-in number to propose the number of the next position.
    int ManualStep = 10;

    int GetStep(int level) const;
    int GetStart(int level) const;
    const std::string& GetSeparator(int level) const;
    // The level's format with the number at its first '#', written with at least as many digits as the
    // format has '#'; every other '#' is dropped and a format without '#' shows the format text alone.
    std::string FormatNumber(int level, std::uint32_t number) const;
    // The same, appended to the text: every position's number is built this way.
    void AppendNumber(std::string& text, int level, std::uint32_t number) const;

private:
    const LevelFormat* FindRule(int level) const;
};
