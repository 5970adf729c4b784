/*
 * Lets the user pick a form from the templates list in a combo box. Accepting runs
 * WriteExcelExport with that form and the service askers, and the dialog closes only when the
 * export succeeded; a failure or a cancel leaves it open for another try.
 */
#include "xls/ui/DlgExportExcel.h"

#include "output/ui/FormCombo.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/controls/DialogControls.h"
#include "xls/export/ExcelExport.h"

#include <QBoxLayout>
#include <QLabel>

CDlgExportExcel::CDlgExportExcel(const ExportDialogServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_forms(services.TemplatesIni),
      m_form(MakeColorComboBox(services.Scheme, QStringLiteral("Combo1129"), this))
{
    setWindowTitle(QStringLiteral("Projekt als Excel XLS-Datei exportieren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("Formular auswählen:"), this));
    m_form->setMinimumWidth(300);
    layout->addWidget(m_form);
    AddExportButtons(*this, services.Scheme, *layout);
    LoadFormCombo(m_forms, *m_form);
}

void CDlgExportExcel::accept()
{
    if (WriteExcelExport(m_services.Source, ChosenForm(m_forms, *m_form), m_services.ColumnTypes, m_services.Files))
        QDialog::accept();
}
