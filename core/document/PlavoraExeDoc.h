#pragma once

#include "core/hostfunctions/HostDocument.h"
#include "core/project/ProjectData.h"
#include "templates/model/PrintTemplate.h"

#include "core/document/ProjectDialogs.h"

#include <filesystem>
#include <string>
#include <vector>

class DocumentHost;
class DocumentView;

// One open project: its project data, the price display mode its views show prices in, its file and its
// modified flag. The document manager of the user interface creates, opens, saves and closes documents;
// the views observe them.
class CPlavoraExeDoc : public HostDocument {
public:
    explicit CPlavoraExeDoc(DocumentHost& host);
    CPlavoraExeDoc(const CPlavoraExeDoc&) = delete;
    CPlavoraExeDoc& operator=(const CPlavoraExeDoc&) = delete;

    // A new project: the standard price display mode, one numbering rule for every level ("#", start 1,
    // step 1, separator ".") and the project-information dialog. False when the dialog is cancelled: the
    // document is then discarded.
    bool OnNewDocument();
    // Reads the whole file and the project from it, then renumbers with every position rebuilt by its
    // plug-in while the host functions act on this document. False when the file cannot be read (after
    // message 61697) or the project file reader refused it (after its own message): the document is then
    // discarded.
    bool OnOpenDocument(const std::filesystem::path& path);
    // Writes the whole project file at once; the old file stays as it was when that fails (message 61698).
    bool OnSaveDocument(const std::filesystem::path& path);

    // Commands.
    void OnProjectInfo();
    void OnPriceDisplayMode();
    void OnToggleVat();
    void OnShowProjectParts();
    void OnExportText();
    void OnExportGaeb();
    void OnExportExcel();
    void OnPrint(ProjectDialogs::PrintMode mode);
    void OnImportRaumplaner();

    // Views are not owned; a view removes itself before it goes.
    void AddView(DocumentView* view);
    void RemoveView(DocumentView* view);
    bool HasViews() const { return !m_views.empty(); }

    // HostDocument.
    CProjectData& ProjectData() override { return m_project; }
    void SetModifiedFlag() override { m_modified = true; }
    void RefreshAllViews() override;
    int GetPriceDisplayMode() const override { return m_priceDisplayMode; }
    void SetPriceDisplayMode(int mode) override { m_priceDisplayMode = mode; }

    const CProjectData& ProjectData() const { return m_project; }
    // The template of the form printed or exported last; every print and export refills it.
    CPrintTemplate& PrintTemplate() { return m_printTemplate; }
    bool IsModified() const { return m_modified; }
    void ClearModifiedFlag() { m_modified = false; }
    // The file of the project; empty until it was opened or saved.
    const std::filesystem::path& GetPathName() const { return m_pathName; }
    void SetPathName(const std::filesystem::path& path) { m_pathName = path; }
    // The window title: the file name, or "Projekt" with a running number for a new project.
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }

private:
    DocumentHost& m_host;
    CPrintTemplate m_printTemplate;
    CProjectData m_project;
    int m_priceDisplayMode = 0;
    bool m_modified = false;
    std::filesystem::path m_pathName;
    std::string m_title;
    std::vector<DocumentView*> m_views;
};
