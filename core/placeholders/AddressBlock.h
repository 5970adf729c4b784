#pragma once

#include <string>
#include <string_view>

// The lines of an address for a print: name 1 always, name 2 and street when given, and the postcode and
// city line when a city is given, which follows the lines above it after cityLineBreak.
std::string AddressBlock(std::string_view name1, std::string_view name2, std::string_view street,
                         std::string_view zipcode, std::string_view city, std::string_view cityLineBreak);
