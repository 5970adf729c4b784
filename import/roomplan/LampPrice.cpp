/*
 * Refuses, with a message, a lamp price text that holds both a comma and a point; any other text
 * passes, the empty one included.
 */
#include "import/roomplan/LampPrice.h"

#include "platform/Messages.h"

bool CheckLampPriceText(std::string_view text)
{
    if (text.find(',') != std::string_view::npos && text.find('.') != std::string_view::npos) {
        platform::ShowMessage("Fehler: Leuchtenpreis darf nicht Komma und Punkt gleichzeitig enthalten");
        return false;
    }
    return true;
}
