/*
 * Shows the Qt text-line dialog modally and copies the typed text back only on OK, so a cancel
 * leaves the caller's text untouched.
 */
#include "plugins/simple/textline/ui/QtTextzeileDialogs.h"

#include "plugins/simple/textline/ui/TextzeileDlg.h"

namespace textline {

bool CQtTextzeileDialogs::RunTextzeile(std::string& text)
{
    CTextzeileDlg dialog(m_scheme, text, PlugInDialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.Text();
    return true;
}

} // namespace textline
