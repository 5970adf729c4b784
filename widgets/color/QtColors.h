#pragma once

#include "core/colors/ColorRef.h"

#include <QColor>
#include <QPalette>

class CColorScheme;

inline QColor ToQColor(ColorRef color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// The colours of button faces, combo-box buttons and list headers: the scheme's when it has control colours,
// else the system's.
struct ControlColours {
    QColor face;
    QColor text;
};
ControlColours ControlColoursOf(const CColorScheme* scheme, const QPalette& palette);

bool HasControlColours(const CColorScheme* scheme);
bool HasBarColour(const CColorScheme* scheme);
