#include "designer/ui/dialogs/FontChoice.h"

#include "platform/QtText.h"

#include <QFontDialog>

#include <algorithm>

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

DialogFont DialogFontOf(const QFont& font)
{
    return {platform::ToAnsi(font.family()),
            static_cast<int>(font.pointSizeF()), // whole points, the rest cut off
            font.weight(),
            font.italic(),
            font.underline(),
            font.strikeOut()};
}

bool ChooseFont(LogFont& font, QWidget* parent)
{
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(QFontOf(font));
    // What OK without a change would return: a face name that is not installed shows as its substitute.
    const DialogFont opened = DialogFontOf(dialog.currentFont());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = FontAfterDialog(font, opened, DialogFontOf(dialog.selectedFont()));
    return true;
}
