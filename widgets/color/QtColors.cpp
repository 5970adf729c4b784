/*
 * Maps an optional colour scheme onto Qt colours: the scheme's control face and text when its flag
 * is set, otherwise the palette's button colours, with a null scheme counting as having neither
 * colour.
 */
#include "widgets/color/QtColors.h"

#include "core/colors/ColorScheme.h"

ControlColours ControlColoursOf(const CColorScheme* scheme, const QPalette& palette)
{
    if (HasControlColours(scheme))
        return {ToQColor(scheme->ControlFace), ToQColor(scheme->ControlText)};
    return {palette.color(QPalette::Button), palette.color(QPalette::ButtonText)};
}

bool HasControlColours(const CColorScheme* scheme) { return scheme && scheme->HasControlColours; }

bool HasBarColour(const CColorScheme* scheme) { return scheme && scheme->HasBarColour; }
