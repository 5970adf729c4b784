/*
 * Builds the template font from the font dialog's answer, taking a field from the chosen font only
 * where it differs from what the dialog showed on opening.
 */
#include "designer/dialogs/FontChange.h"

LogFont FontAfterDialog(const LogFont& stored, const DialogFont& opened, const DialogFont& chosen)
{
    LogFont font = stored;
    if (chosen.Family != opened.Family)
        font.lfFaceName = chosen.Family.substr(0, LogFont::MaxFaceNameLength);
    if (chosen.PointSize != opened.PointSize)
        font.lfHeight = chosen.PointSize;
    // Weight and italic form one style choice, so a change in either writes both.
    if (chosen.Weight != opened.Weight || chosen.Italic != opened.Italic) {
        font.lfWeight = chosen.Weight;
        font.lfItalic = chosen.Italic ? 1 : 0;
    }
    if (chosen.Underline != opened.Underline)
        font.lfUnderline = chosen.Underline ? 1 : 0;
    if (chosen.StrikeOut != opened.StrikeOut)
        font.lfStrikeOut = chosen.StrikeOut ? 1 : 0;
    return font;
}
