/*
 * Opens each program dialog modally on the stack over platform::DialogParent() and turns its
 * result into a bool. Dialogs that write to the project or settings do so themselves on OK.
 * ChoosePriceDisplay instead copies the choice out only after OK. EditProjectInfo wires the info
 * dialog's two buttons to RunPriceSettings and to EditNumbering on the same project. The numbering
 * dialog therefore runs, and NumberingChanged fires, while the info dialog is still open, whatever
 * its own result.
 */
#include "app/dialogs/MainDialogs.h"

#include "app/dialogs/DlgPositionsnummerierung.h"
#include "app/dialogs/DlgPreisanzeige.h"
#include "app/dialogs/DlgProjektEinzelteile.h"
#include "app/dialogs/DlgProjektInfo.h"
#include "app/dialogs/DlgPropertyAnschriften.h"
#include "app/dialogs/DlgPropertyPreise.h"
#include "app/dialogs/DlgPropertyVorgaben.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"

#include "platform/QtDialogParent.h"

MainDialogs::MainDialogs(Services services) : m_services(std::move(services)) {}

QWidget* MainDialogs::Parent()
{
    return platform::DialogParent();
}

bool MainDialogs::EditProjectInfo(CProjectData& project)
{
    // The project is captured by reference. This holds because exec() runs the dialog to its end
    // inside this call.
    CDlgProjektInfo dialog(project, m_services.Scheme,
                           {[this] { m_services.RunPriceSettings(); }, [this, &project] { EditNumbering(project); }},
                           Parent());
    return dialog.exec() == QDialog::Accepted;
}

bool MainDialogs::EditNumbering(CProjectData& project)
{
    CDlgPositionsnummerierung dialog(project.NumberingScheme, m_services.Scheme, m_services.ProgramFolder,
                                     m_services.Opener, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // NumberingChanged is called only after OK when the dialog reports a change. Confirming
    // unchanged rules calls nothing.
    if (dialog.Changed())
        m_services.NumberingChanged(project);
    return true;
}

bool MainDialogs::ChoosePriceDisplay(int& price, bool& withVat)
{
    CDlgPreisanzeige dialog(withVat, m_services.Scheme, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // price and withVat are written only on OK. After Cancel they keep the caller's values.
    price = dialog.Choice().Mode;
    withVat = dialog.Choice().WithVat;
    return true;
}

void MainDialogs::ShowProjectParts(const UnitDataArray& parts, bool hidePrices)
{
    // The parts list takes ColumnWidths1; the price settings below take ColumnWidths3.
    CDlgProjektEinzelteile dialog(parts, hidePrices, m_services.Settings.ColumnWidths1, m_services.Scheme, Parent());
    dialog.exec();
}

bool MainDialogs::EditPriceSettings(CDiscountSettings& discounts)
{
    CDlgPropertyPreise dialog(discounts, m_services.Settings.ColumnWidths3, m_services.Scheme, Parent());
    return dialog.exec() == QDialog::Accepted;
}

bool MainDialogs::EditAddresses(CProgramSettings& settings)
{
    CDlgPropertyAnschriften dialog(settings, m_services.Scheme, Parent());
    return dialog.exec() == QDialog::Accepted;
}

bool MainDialogs::EditDefaults(CProgramSettings& settings)
{
    CDlgPropertyVorgaben dialog(settings, m_services.Scheme, Parent());
    return dialog.exec() == QDialog::Accepted;
}
