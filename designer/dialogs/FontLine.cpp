/*
 * Turns a template font into the short text the dialogs list, with marks added for bold, underline
 * and italic.
 */
#include "designer/dialogs/FontLine.h"

namespace {

constexpr int BoldWeight = 700;

} // namespace

std::string FontMarks(const LogFont& font)
{
    std::string marks;
    // Weight 700 and heavier counts as bold.
    if (font.lfWeight >= BoldWeight)
        marks += ",F";
    if (font.lfUnderline)
        marks += ",U";
    if (font.lfItalic)
        marks += ",I";
    return marks;
}

std::string FontLine(const LogFont& font)
{
    return font.lfFaceName + " " + std::to_string(font.lfHeight) + FontMarks(font);
}
