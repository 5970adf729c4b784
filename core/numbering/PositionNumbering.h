#pragma once

#include "core/numbering/OutlineCounter.h"

#include <cstdint>
#include <string>
#include <vector>

struct PositionCommon;

// One step of the walk over a project's positions. A title first moves the counter to the outline level it
// names (UnitType, when not 0), takes its number and opens a level; a title sum takes its number and closes
// a level; any other position takes a number. A position flagged NoNumber takes none: the text is then
// empty, the result false, but a title still opens its level. numbers as COutlineCounter::NextNumber.
bool NumberPosition(COutlineCounter& counter, const PositionCommon& common, std::string& text,
                    std::vector<std::uint32_t>* numbers = nullptr);

// Whether the walk numbers the two alike: the same title, title-sum and no-number flags, the same level of a
// title, the same typed-in number.
bool NumbersAlike(const PositionCommon& a, const PositionCommon& b);
