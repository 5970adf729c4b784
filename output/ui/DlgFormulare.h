#pragma once

#include "output/forms/TemplateFiles.h"
#include "output/forms/TemplateList.h"

#include <QDialog>

class CColorScheme;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Dialog 166 "Formular bearbeiten": one form's name, document title, template file, options, price and closing
// rows. "..." picks a template of the forms folder; "Vorlage neu oder bearbeiten..." starts the designer on it.
class CDlgFormularBearbeiten : public QDialog {
public:
    CDlgFormularBearbeiten(const TemplateEntry& entry, const TemplateFolders& folders, TemplateFileServices& files,
                           const CColorScheme& scheme, QWidget* parent);

    // Valid after OK.
    const TemplateEntry& Entry() const { return m_entry; }

    void accept() override;

private:
    TemplateEntry m_entry;
    TemplateFolders m_folders;
    TemplateFileServices& m_files;
    QLineEdit* m_name;
    QLineEdit* m_docTitle;
    QLineEdit* m_templateFile;
    QCheckBox* m_unitsAsPositions;
    QCheckBox* m_addSame;
    QCheckBox* m_noUnderPos;
    QRadioButton* m_prices[4];
    QCheckBox* m_withVat;
    QCheckBox* m_closing[6];
};

// Dialog 151 "Einstellungen - Formulare": the form list with "Neu", "Bearbeiten" (or a double click) and
// "Löschen"; OK writes Templates.ini, and stays open when that fails.
class CDlgPropertyFormulare : public QDialog {
public:
    CDlgPropertyFormulare(const std::filesystem::path& templatesIni, const TemplateFolders& folders,
                          TemplateFileServices& files, const CColorScheme& scheme, QWidget* parent);

    const CTemplateList& Forms() const { return m_forms; }
    void accept() override;

private:
    void Fill();
    // The entry edited in dialog 166, or none when it was cancelled.
    std::optional<TemplateEntry> Edit(const TemplateEntry& entry);
    void OnNew();
    void OnEdit();
    void OnDelete();

    CTemplateList m_forms;
    TemplateFolders m_folders;
    TemplateFileServices& m_files;
    const CColorScheme& m_scheme;
    QListWidget* m_list;
};

// The file dialogs over the active window and the designer started as a program.
class DlgTemplateFileServices : public TemplateFileServices {
public:
    std::optional<std::filesystem::path> AskTemplateToOpen(const std::filesystem::path& formsFolder) override;
    std::optional<std::filesystem::path> AskNewTemplate(const std::filesystem::path& formsFolder) override;
    bool StartDesigner(const std::filesystem::path& program, const std::filesystem::path& templatePath) override;
};
