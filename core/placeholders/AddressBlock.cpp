/*
 * Joins name1 and the non-empty address lines after it into one text, with the city line after its
 * own break.
 */
#include "core/placeholders/AddressBlock.h"

namespace {
void AppendLine(std::string& block, std::string_view line, std::string_view lineBreak)
{
    // With an empty name1 no break comes first, so the next given line starts the block.
    if (!block.empty())
        block += lineBreak;
    block += line;
}
} // namespace

std::string AddressBlock(std::string_view name1, std::string_view name2, std::string_view street,
                         std::string_view zipcode, std::string_view city, std::string_view cityLineBreak)
{
    std::string block(name1);
    if (!name2.empty())
        AppendLine(block, name2, "\n");
    if (!street.empty())
        AppendLine(block, street, "\n");
    if (!city.empty()) {
        std::string cityLine(zipcode);
        cityLine += ' ';
        cityLine += city;
        AppendLine(block, cityLine, cityLineBreak);
    }
    return block;
}
