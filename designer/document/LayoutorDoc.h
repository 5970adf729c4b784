#pragma once

#include "designer/document/DesignerRecords.h"

#include <filesystem>
#include <string>
#include <vector>

class DesignerDialogs;
class TemplateView;

// One print template open in the designer: the sheet, the fields of both kinds of page, their work areas,
// the columns and the row definitions, with the file they belong to and a modified flag. Views and dialogs
// edit the arrays in place; the document manager of the shell creates, opens, saves and closes documents.
class CLayoutorDoc {
public:
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 10.0;

    CLayoutorDoc() = default;
    CLayoutorDoc(const CLayoutorDoc&) = delete;
    CLayoutorDoc& operator=(const CLayoutorDoc&) = delete;

    // The standard template: an A4 sheet without fields, columns or rows, work areas 200, 1000 to 1900, 2770
    // on the first page and 200, 500 to 1900, 2770 on the following pages; modified.
    void OnNewDocument();
    // Reads the file; a path where no file exists yet gets the standard template after saying so. False when
    // the file cannot be read or the user refuses its ID or version: the document is then discarded.
    bool OnOpenDocument(const std::filesystem::path& path);
    // Writes the file and clears the modified flag; when it cannot be written, says so, keeps the flag and
    // returns false.
    bool OnSaveDocument(const std::filesystem::path& path);

    // The file in the designer's form, asking whether to go on when its ID or version is wrong.
    bool ReadTemplate(const std::filesystem::path& path);
    // The font table built from the fonts of the fields and row texts, then every section; false when the
    // file could not be written.
    bool WriteTemplate(const std::filesystem::path& path);
    // Removes every field, column and row definition.
    void Clear();

    // Command 32773: the sheet dialog on the sheet size, the zoom and the default font.
    void OnSheetSettings(DesignerDialogs& dialogs, LogFont& defaultFont);
    // Command 1002: the work-area dialog on the columns and rows, which share the first page's work width.
    // Closing it in any way marks the document modified.
    void OnWorkArea(DesignerDialogs& dialogs, const LogFont& defaultFont);

    double Zoom() const { return m_zoom; }
    // The zoom within MinZoom and MaxZoom, so that the sheet never shrinks to nothing nor grows past any size.
    void SetZoom(double zoom);

    // Views are not owned; a view removes itself before it goes.
    void AddView(TemplateView* view);
    void RemoveView(TemplateView* view);
    void UpdateScrollSizesOfAllViews();
    void RedrawAllViews();

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag() { m_modified = true; }
    // The template's file; empty for a new template until it is saved.
    const std::filesystem::path& GetPathName() const { return m_pathName; }
    void SetPathName(const std::filesystem::path& path) { m_pathName = path; }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }

    int Width = 2100;  // sheet, 0.1 mm
    int Height = 2970;
    std::vector<SiteObject> Site1Objects; // fields of the first page
    std::vector<SiteObject> Site2Objects; // fields of the following pages
    TemplateRect WorkAreaSite1;
    TemplateRect WorkAreaSite2;
    std::vector<TemplateColumn> Columns;
    std::vector<RowDefinition> Rows;

private:
    double m_zoom = 1.0;
    bool m_modified = false;
    std::filesystem::path m_pathName;
    std::string m_title;
    std::vector<TemplateView*> m_views;
};
