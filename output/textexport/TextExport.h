#pragma once

#include "core/printdata/ExportColumn.h"
#include "core/printdata/PrintRow.h"

#include <string>
#include <vector>

class CPrintTemplate;
class ColumnTypesAsker;
class ExportFileAsker;
struct ExportSource;
struct PlaceholderSources;
struct TemplateEntry;

// How the text export lays out its lines.
struct TextExportLayout {
    // A tab or ";".
    char Separator = '\t';
    // The export columns as the user typed them; a template column without one is written unformatted.
    std::vector<ExportColumn> Columns;
    int Qualifier = 0;
    // The column names (as "Text") as the first line.
    bool HeaderLine = false;
};

// The text of the export, lines ending with "\r\n", in Windows-1252: one line per print row and per further
// line of a multi-line field, the fields being the template's columns, filled from the texts of the row's
// definition. False after message 4002 at the first row that has no row definition; the text then holds the
// lines before it.
bool BuildTextExport(const CPrintTemplate& printTemplate, const std::vector<PrintRow>& rows,
                     const TextExportLayout& layout, const PlaceholderSources& sources, std::string& text);

// What the text export dialog hands over: the chosen form (null when none is chosen), the separator and the
// code page.
struct TextExportChoice {
    const TemplateEntry* Form = nullptr;
    bool Semicolon = false;
    bool Oem = true;
};

// The text export of a project through a form: its template, the column types, the file, the rows, the file
// written whole (in the OEM code page when chosen). True when the file was written; every other end has been
// reported, or was the user's cancel.
bool WriteTextExport(const ExportSource& source, const TextExportChoice& choice, ColumnTypesAsker& columnTypes,
                     ExportFileAsker& files);
