/*
 * Collects the parts' article numbers as their picture keys, one per part, in the parts' order.
 */
#include "plugins/combination/singlepart/PartRows.h"

namespace combination {

std::vector<std::string> PartPictureKeys(const UnitDataArray& parts)
{
    std::vector<std::string> keys;
    keys.reserve(parts.size());
    for (const UnitData& part : parts)
        keys.push_back(part.ArticleNr);
    return keys;
}

} // namespace combination
