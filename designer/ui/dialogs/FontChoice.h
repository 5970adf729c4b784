#pragma once

#include "designer/templatefile/LogFont.h"

#include <QFont>

class QWidget;

// A template font on screen: face, point size, weight, italic, underline and strike-out.
QFont QFontOf(const LogFont& font);
// Opens the standard font dialog on the font; on OK takes face, size in points, weight, italic, underline and
// strike-out from the choice and keeps the rest. True on OK.
bool ChooseFont(LogFont& font, QWidget* parent);
// The choice of the font dialog in a template font that had these other fields.
LogFont WithChosenFont(LogFont font, const QFont& chosen);
