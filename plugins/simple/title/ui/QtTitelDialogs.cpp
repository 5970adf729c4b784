/*
 * Runs each dialog modally over PlugInDialogParent() with the shared scheme; the choice result is
 * passed on as it is, and the title values are copied back only on Accepted.
 */
#include "plugins/simple/title/ui/QtTitelDialogs.h"

#include "plugins/simple/title/ui/TitelAuswahlDlg.h"
#include "plugins/simple/title/ui/TitelDlg.h"

namespace title {

int CQtTitelDialogs::RunTitelAuswahl()
{
    CTitelAuswahlDlg dialog(m_scheme, PlugInDialogParent());
    return dialog.exec();
}

bool CQtTitelDialogs::RunTitel(TitelValues& values)
{
    CTitelDlg dialog(m_scheme, values, PlugInDialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values = dialog.Values();
    return true;
}

} // namespace title
