/*
 * Shows the free-position dialog modally and copies its fields back into the caller's fields only
 * on OK.
 */
#include "plugins/simple/freepos/ui/QtFreiePositionDialogs.h"

#include "plugins/simple/freepos/ui/FreiePositionDlg.h"

namespace freepos {

bool CQtFreiePositionDialogs::RunFreiePosition(FreiePositionFields& fields)
{
    CFreiePositionDlg dialog(m_scheme, m_strings, fields, PlugInDialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fields = dialog.Fields();
    return true;
}

} // namespace freepos
