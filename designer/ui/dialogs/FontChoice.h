#pragma once

#include "designer/dialogs/FontChange.h"

#include <QFont>

class QWidget;

// A template font on screen: face, point size, weight, italic, underline and strike-out.
QFont QFontOf(const LogFont& font);
// A font of the font dialog in whole points, as a template font takes it.
DialogFont DialogFontOf(const QFont& font);
// Opens the standard font dialog on the font; on OK takes from it what the user changed there (family, size,
// style, effects) and keeps the rest. True on OK.
bool ChooseFont(LogFont& font, QWidget* parent);
