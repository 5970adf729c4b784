/*
 * Fills a colour scheme from the language module's string table. Each of six string ids that is
 * present is parsed as a number into its colour, and its flag is set.
 */
#include "core/colors/ColorScheme.h"

#include "platform/Numbers.h"
#include "platform/Resources.h"

#include <string>

namespace {

bool LoadColor(const platform::StringTable& strings, int id, ColorRef& color)
{
    std::string text;
    // Only the language module is asked: a built-in string with the same id is not taken, and the
    // colour stays as it was.
    if (!strings.GetFromLanguageModule(id, text))
        return false;
    // Text that is not a number still counts as loaded, so the flag is set with the parsed value.
    color = platform::ParseUnsignedAuto(text);
    return true;
}

} // namespace

void CColorScheme::LoadColors(const platform::StringTable& strings)
{
    // Each colour is loaded on its own. 8001 and 8002 share HasControlColours, and 8003 and 8004
    // share HasMenuColours, so either string of a pair sets its flag.
    if (LoadColor(strings, kBackgroundColorString, Background))
        HasBackground = true;
    if (LoadColor(strings, kControlFaceColorString, ControlFace))
        HasControlColours = true;
    if (LoadColor(strings, kControlTextColorString, ControlText))
        HasControlColours = true;
    if (LoadColor(strings, kMenuBackgroundColorString, MenuBackground))
        HasMenuColours = true;
    if (LoadColor(strings, kMenuTextColorString, MenuText))
        HasMenuColours = true;
    if (LoadColor(strings, kBarColorString, BarColour))
        HasBarColour = true;
}
