#include "designer/ui/dialogs/FontChoice.h"

#include "platform/QtText.h"

#include <QFontDialog>

#include <algorithm>
#include <cmath>

QFont QFontOf(const LogFont& font)
{
    QFont shown(platform::FromAnsi(font.lfFaceName));
    shown.setPointSize(std::clamp(font.lfHeight, 1, 500));
    shown.setWeight(static_cast<QFont::Weight>(std::clamp(font.lfWeight, 1, 1000)));
    shown.setItalic(font.lfItalic != 0);
    shown.setUnderline(font.lfUnderline != 0);
    shown.setStrikeOut(font.lfStrikeOut != 0);
    return shown;
}

LogFont WithChosenFont(LogFont font, const QFont& chosen)
{
    font.lfFaceName = platform::ToAnsi(chosen.family()).substr(0, LogFont::MaxFaceNameLength);
    font.lfHeight = static_cast<int>(chosen.pointSizeF()); // whole points, the rest cut off
    font.lfWeight = chosen.weight();
    font.lfItalic = chosen.italic() ? 1 : 0;
    font.lfUnderline = chosen.underline() ? 1 : 0;
    font.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    return font;
}

bool ChooseFont(LogFont& font, QWidget* parent)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, QFontOf(font), parent, QString(), QFontDialog::DontUseNativeDialog);
    if (ok)
        font = WithChosenFont(font, chosen);
    return ok;
}
