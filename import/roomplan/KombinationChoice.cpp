/*
 * Gives the combination dialog its first gang count and gang devices, and turns its inputs into an
 * Answer or a refusal.
 */
#include "import/roomplan/KombinationChoice.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace KombinationChoice {

int InitialGangCount(int collectedDevices)
{
    // For example, six collected devices give 0, and three give 3.
    return collectedDevices <= MaxGangs ? collectedDevices : 0;
}

int InitialGangDevice(int gang, int collectedDevices)
{
    return gang < collectedDevices ? gang : -1;
}

std::optional<Answer> CheckAnswer(std::string_view quantityText, int gangCount, const std::vector<int>& gangDevices)
{
    const std::optional<int> quantity = platform::ParseTypedWholeNumber(quantityText);
    // Only 0 and text that is no whole number are refused, so a negative quantity passes.
    if (!quantity || *quantity == 0) {
        platform::ShowMessage("Menge muss mindestens 1 sein!");
        return std::nullopt;
    }
    // Entries of gangDevices beyond gangCount are ignored, but there must be at least gangCount of
    // them.
    if (gangCount < 1 || gangCount > MaxGangs || static_cast<std::size_t>(gangCount) > gangDevices.size())
        return std::nullopt;
    Answer answer{*quantity, {}};
    for (int gang = 0; gang < gangCount; ++gang) {
        const int device = gangDevices[static_cast<std::size_t>(gang)];
        if (device < 0)
            return std::nullopt;
        answer.GangDevices.push_back(device);
    }
    return answer;
}

} // namespace KombinationChoice
