/*
 * Opens each of the designer's modal dialogs over the window that platform::DialogParent returns,
 * working on the objects the caller passes. Each method builds its dialog on the stack, runs it
 * with exec and reports whether the user accepted it. The work-area dialog and the object-type
 * question return no such flag.
 */
#include "designer/ui/dialogs/QtDesignerDialogs.h"

#include "designer/ui/dialogs/DlgArbeitsbereich.h"
#include "designer/ui/dialogs/DlgBild.h"
#include "designer/ui/dialogs/DlgBlatt.h"
#include "designer/ui/dialogs/DlgInhalt.h"
#include "designer/ui/dialogs/DlgObjekttyp.h"

#include "platform/QtDialogParent.h"

namespace {

QWidget* Owner()
{
    return platform::DialogParent();
}

} // namespace

bool QtDesignerDialogs::EditSheet(SheetSettings& sheet)
{
    CDlgBlatt dialog(sheet, Owner());
    return dialog.exec() == QDialog::Accepted;
}

void QtDesignerDialogs::EditWorkArea(std::vector<TemplateColumn>& columns, std::vector<RowDefinition>& rows,
                                     int workWidth, const LogFont& defaultFont)
{
    CDlgArbeitsbereich dialog(columns, rows, workWidth, defaultFont, Owner());
    // The result is not returned; the dialog's tests show it writing columns and rows while it is
    // still open.
    dialog.exec();
}

bool QtDesignerDialogs::EditContent(SiteObject& field)
{
    CDlgInhalt dialog(field, Owner());
    return dialog.exec() == QDialog::Accepted;
}

bool QtDesignerDialogs::EditPicture(SiteObject& field)
{
    CDlgBild dialog(field, Owner());
    return dialog.exec() == QDialog::Accepted;
}

ObjectType QtDesignerDialogs::AskObjectType()
{
    return CDlgObjekttyp::Ask(Owner());
}
