#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The choices of the dialog that makes a combination of collected devices: how many gangs, which device
// fills each gang, and how many such combinations.
namespace KombinationChoice {

inline constexpr int MaxGangs = 5;

// The gang count offered at first: one gang per collected device; 0 (none) for more than five.
int InitialGangCount(int collectedDevices);
// The device that gang list `gang` (from 0) offers at first: the gang-th collected one; -1 (none) past them.
int InitialGangDevice(int gang, int collectedDevices);

struct Answer {
    int Quantity = 0;
    std::vector<int> GangDevices; // per gang, the index of the collected device that fills it
};

// The answer of OK: the quantity typed (a whole number, not 0; negative ones are taken) and the device of
// each of the chosen number of gangs. A quantity that is 0 or no whole number is refused with a message; no
// gang count, or a gang within it without a device, silently. gangDevices holds every gang list's choice
// (-1 none).
std::optional<Answer> CheckAnswer(std::string_view quantityText, int gangCount, const std::vector<int>& gangDevices);

} // namespace KombinationChoice
