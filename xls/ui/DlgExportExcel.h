#pragma once

#include "output/forms/TemplateList.h"
#include "output/ui/ExportDialogs.h"

#include <QDialog>

class CColorComboBox;

// Dialog 176 "Projekt als Excel XLS-Datei exportieren": the form; "Exportieren" writes the workbook and closes
// the dialog, or leaves it open after a failure or a cancel for another try.
class CDlgExportExcel : public QDialog {
public:
    CDlgExportExcel(const ExportDialogServices& services, QWidget* parent);
    void accept() override;

private:
    ExportDialogServices m_services;
    CTemplateList m_forms;
    CColorComboBox* m_form;
};
