/*
 * Turns the amount typed on a page into the amount to save, or into nothing, showing a warning or
 * a confirmation question through the Plavora message boxes when the amount needs one.
 */
#include "plugins/combination/messages/SaveAmount.h"

#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

std::optional<int> AskSaveAmount(std::string_view text, const platform::StringTable& strings)
{
    const int amount = platform::ParseInt(text);
    if (amount < 0) {
        PlavoraMessage(strings.Get(PlavoraString::AmountBelowZero), platform::MessageButtons::Ok,
                       platform::MessageIcon::Warning);
        return std::nullopt;
    }
    // The question is shown only for exactly 0, and any answer but Yes drops the save, so a
    // dismissed question saves nothing.
    if (amount == 0 && PlavoraMessage(strings.Get(PlavoraString::AmountZeroQuestion), platform::MessageButtons::YesNo,
                                      platform::MessageIcon::Question) != platform::MessageAnswer::Yes)
        return std::nullopt;
    return amount;
}

} // namespace combination
