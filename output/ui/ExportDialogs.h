#pragma once

#include "output/formexport/ExportJob.h"
#include "output/forms/TemplateList.h"

#include <QDialog>

class CColorComboBox;
class CColorScheme;
class ColumnTypesAsker;
class QBoxLayout;
class QRadioButton;

// What the export dialogs work with: the project and its template, the form list's file, the colour scheme and
// the questions the exports ask.
struct ExportDialogServices {
    ExportSource Source;
    std::filesystem::path TemplatesIni;
    const CColorScheme& Scheme;
    ColumnTypesAsker& ColumnTypes;
    ExportFileAsker& Files;
};

// The export dialogs' buttons "Exportieren" (the default, accept) and "Abbrechen" (reject), right-aligned.
void AddExportButtons(QDialog& dialog, const CColorScheme& scheme, QBoxLayout& layout);

// Dialog 167 "Projekt als Textdatei exportieren": form, separator ("Tabstop" or "Semikolon") and code page;
// "Exportieren" writes the file and closes the dialog, or leaves it open after a failure or a cancel.
class CDlgExportText : public QDialog {
public:
    CDlgExportText(const ExportDialogServices& services, QWidget* parent);
    void accept() override;

private:
    ExportDialogServices m_services;
    CTemplateList m_forms;
    CColorComboBox* m_form;
    QRadioButton* m_semicolon;
    CColorComboBox* m_encoding;
};

// Dialog 168 "Projekt als GAEB DA1990 exportieren": form, exchange format (D81 or D82) and code page.
class CDlgExportGaeb : public QDialog {
public:
    CDlgExportGaeb(const ExportDialogServices& services, QWidget* parent);
    void accept() override;

private:
    ExportDialogServices m_services;
    CTemplateList m_forms;
    CColorComboBox* m_form;
    CColorComboBox* m_format;
    CColorComboBox* m_encoding;
};

// Shows the export file dialog over the active window: the file name "Export" filled in, the filter of a main
// string, an overwrite prompt.
class DlgExportFileAsker : public ExportFileAsker {
public:
    std::optional<std::filesystem::path> AskExportFile(const ExportFileRequest& request) override;
};

// A filter of a main string in the framework's form ("Text (*.txt)|*.txt|...||") as the Qt file dialogs take it.
QString QtFileFilter(const std::string& framework);
