/*
 * Reads and writes a template file for the designer document and runs its sheet and work-area
 * commands. Reading takes the file's content, then gives every field and row text its full font by
 * looking up its FontNr in the file's font table. Writing numbers the fonts in a FontTable in the
 * order first-page fields, following-page fields, row texts, and also stores each number in the
 * document's own records. Dialogs are reached through DesignerDialogs, and the registered views
 * are told when the size or zoom changes.
 */
#include "designer/document/LayoutorDoc.h"

#include "designer/document/DesignerDialogs.h"
#include "designer/document/DesignerMessages.h"
#include "designer/document/FontTable.h"
#include "designer/document/TemplateView.h"
#include "platform/IniFile.h"
#include "templates/file/TemplateFileFormat.h"
#include "templates/file/TemplateFileReader.h"
#include "templates/file/TemplateFileWriter.h"

#include <algorithm>
#include <system_error>

namespace {

bool AskAboutHeader(const TemplateHeader& header)
{
    // The ID question comes first; refusing it ends the read without asking about the version.
    if (!header.idMatches && !designer::AskReadWrongId())
        return false;
    return header.versionMatches || designer::AskReadWrongVersion();
}

// The font that a FontNr names; a number outside the table, which the designer never writes, gives the
// default font.
LogFont FontOf(const std::vector<LogFont>& fonts, int fontNr)
{
    return fontNr >= 0 && static_cast<std::size_t>(fontNr) < fonts.size() ? fonts[static_cast<std::size_t>(fontNr)]
                                                                          : LogFont{};
}

std::vector<SiteObject> FieldsWithFonts(const std::vector<TemplateField>& fields, const std::vector<LogFont>& fonts)
{
    std::vector<SiteObject> objects;
    objects.reserve(fields.size());
    for (const TemplateField& field : fields)
        objects.push_back({field, FontOf(fonts, field.FontNr)});
    return objects;
}

std::vector<RowDefinition> RowsWithFonts(const std::vector<TemplateRowDef>& rows, const std::vector<LogFont>& fonts)
{
    std::vector<RowDefinition> definitions;
    definitions.reserve(rows.size());
    for (const TemplateRowDef& row : rows) {
        RowDefinition& definition = definitions.emplace_back();
        definition.PlugInTyp = row.PlugInTyp;
        definition.PlugInPositionID = row.PlugInPositionID;
        definition.DistanceBefore = row.DistanceBefore;
        definition.DistanceAfter = row.DistanceAfter;
        for (const TemplateRowText& text : row.Texts)
            definition.Texts.push_back({text, FontOf(fonts, text.FontNr)});
        // Lines carry no font and are copied as they are.
        definition.Lines = row.Lines;
    }
    return definitions;
}

std::vector<TemplateField> FieldsInTable(std::vector<SiteObject>& objects, FontTable& table)
{
    std::vector<TemplateField> fields;
    fields.reserve(objects.size());
    for (SiteObject& object : objects) {
        // The number is written into the document's field too, so after a save the document's
        // FontNr values match the file.
        object.FontNr = table.Add(object.Font);
        fields.push_back(object);
    }
    return fields;
}

std::vector<TemplateRowDef> RowsInTable(std::vector<RowDefinition>& definitions, FontTable& table)
{
    std::vector<TemplateRowDef> rows;
    rows.reserve(definitions.size());
    for (RowDefinition& definition : definitions) {
        TemplateRowDef& row = rows.emplace_back();
        row.PlugInTyp = definition.PlugInTyp;
        row.PlugInPositionID = definition.PlugInPositionID;
        row.DistanceBefore = definition.DistanceBefore;
        row.DistanceAfter = definition.DistanceAfter;
        for (RowText& text : definition.Texts) {
            text.FontNr = table.Add(text.Font);
            row.Texts.push_back(text);
        }
        row.Lines = definition.Lines;
    }
    return rows;
}

} // namespace

void CLayoutorDoc::OnNewDocument()
{
    Clear();
    m_zoom = 1.0;
    Width = 2100;
    Height = 2970;
    WorkAreaSite1 = {200, 1000, 1900, 2770};
    // Computed from the sheet just set: 2100 - 200 = 1900 and 2970 - 200 = 2770.
    WorkAreaSite2 = {200, 500, Width - 200, Height - 200};
    SetModifiedFlag();
}

bool CLayoutorDoc::OnOpenDocument(const std::filesystem::path& path)
{
    std::error_code error;
    // Only a path reported absent without an error gets the standard template; when the check
    // itself fails, the path is read like an existing file.
    if (!std::filesystem::exists(path, error) && !error) {
        designer::ReportNewStandardTemplate(path);
        // The standard template stays modified, so the first save creates the file.
        OnNewDocument();
        return true;
    }
    if (!ReadTemplate(path))
        return false;
    // Reading leaves the zoom as it was; only a successful read clears the modified flag.
    m_modified = false;
    return true;
}

bool CLayoutorDoc::OnSaveDocument(const std::filesystem::path& path)
{
    if (!WriteTemplate(path)) {
        designer::ReportCannotSave(path);
        return false;
    }
    m_modified = false;
    return true;
}

bool CLayoutorDoc::ReadTemplate(const std::filesystem::path& path)
{
    // Cleared first, so a read that fails or is refused leaves no fields, columns or rows, while
    // the size and work areas keep their values.
    Clear();
    const platform::IniFile file(path);
    if (!file.Exists()) {
        designer::ReportCannotOpen(path);
        return false;
    }
    TemplateFileContent content;
    // The current work areas go in as the content's starting values.
    content.WorkAreaSite1 = WorkAreaSite1;
    content.WorkAreaSite2 = WorkAreaSite2;
    if (!ReadTemplateFile(file, content, AskAboutHeader))
        return false;
    Width = content.Width;
    Height = content.Height;
    WorkAreaSite1 = content.WorkAreaSite1;
    WorkAreaSite2 = content.WorkAreaSite2;
    Site1Objects = FieldsWithFonts(content.Site1Objects, content.Fonts);
    Site2Objects = FieldsWithFonts(content.Site2Objects, content.Fonts);
    Columns = std::move(content.Columns);
    Rows = RowsWithFonts(content.Rows, content.Fonts);
    return true;
}

bool CLayoutorDoc::WriteTemplate(const std::filesystem::path& path)
{
    FontTable fonts;
    TemplateFileContent content;
    content.Width = Width;
    content.Height = Height;
    // This order numbers the fonts: first-page fields, then following-page fields, then row texts.
    // Changing it would give other FontNr values and font sections for the same template.
    content.Site1Objects = FieldsInTable(Site1Objects, fonts);
    content.Site2Objects = FieldsInTable(Site2Objects, fonts);
    content.Rows = RowsInTable(Rows, fonts);
    content.Fonts = fonts.Fonts();
    content.WorkAreaSite1 = WorkAreaSite1;
    content.WorkAreaSite2 = WorkAreaSite2;
    content.Columns = Columns;
    // The document's records already carry the new FontNr values, even when this write fails.
    return WriteTemplateFile(path, content);
}

void CLayoutorDoc::Clear()
{
    Site1Objects.clear();
    Site2Objects.clear();
    Columns.clear();
    Rows.clear();
}

void CLayoutorDoc::OnSheetSettings(DesignerDialogs& dialogs, LogFont& defaultFont)
{
    // The dialog edits a copy; on cancel nothing in the document or in defaultFont changes.
    SheetSettings sheet{Width, Height, m_zoom, defaultFont};
    if (!dialogs.EditSheet(sheet))
        return;
    Width = sheet.Width;
    Height = sheet.Height;
    // The zoom goes through SetZoom, so 0 or a negative value from the dialog becomes MinZoom.
    SetZoom(sheet.Zoom);
    defaultFont = sheet.DefaultFont;
    SetModifiedFlag();
    // Scroll sizes are updated in every view before any view is redrawn, so none draws with its
    // old size.
    UpdateScrollSizesOfAllViews();
    RedrawAllViews();
}

void CLayoutorDoc::OnWorkArea(DesignerDialogs& dialogs, const LogFont& defaultFont)
{
    // The work width runs from the first page's work area left to right; 200 to 1900 gives 1700.
    dialogs.EditWorkArea(Columns, Rows, templatefile::Extent(WorkAreaSite1.left, WorkAreaSite1.right), defaultFont);
    // Marked modified however the dialog was closed, since it edited the document's vectors in
    // place.
    SetModifiedFlag();
}

// For example, 1e9 and infinity give MaxZoom; 0, -2 and 1e-17 give MinZoom; 0.1 and 10 are kept.
void CLayoutorDoc::SetZoom(double zoom)
{
    // NaN fails every comparison and falls to the smallest zoom.
    m_zoom = zoom >= MinZoom ? std::min(zoom, MaxZoom) : MinZoom;
}

void CLayoutorDoc::AddView(TemplateView* view)
{
    m_views.push_back(view);
}

void CLayoutorDoc::RemoveView(TemplateView* view)
{
    // Removes every copy of the pointer; a view that was never added is ignored.
    std::erase(m_views, view);
}

void CLayoutorDoc::UpdateScrollSizesOfAllViews()
{
    for (TemplateView* view : m_views)
        view->UpdateScrollSizes();
}

void CLayoutorDoc::RedrawAllViews()
{
    for (TemplateView* view : m_views)
        view->Redraw();
}
