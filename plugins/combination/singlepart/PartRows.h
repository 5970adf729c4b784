#pragma once

#include "core/position/UnitData.h"

#include <string>
#include <vector>

namespace combination {

// The article numbers of the parts, the keys of their pictures.
std::vector<std::string> PartPictureKeys(const UnitDataArray& parts);

} // namespace combination
