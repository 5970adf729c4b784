#pragma once

#include "output/gaeb/GaebFile.h"

#include <optional>

class ExportFileAsker;
struct ExportSource;
struct TemplateEntry;

// What the GAEB export dialog hands over: the chosen form and exchange phase (null and none when not chosen)
// and the code page.
struct GaebExportChoice {
    const TemplateEntry* Form = nullptr;
    std::optional<GaebPhase> Phase;
    bool Oem = true;
};

// The GAEB export of a project through a form, whose price mode and single-part option decide the rows: the
// template (for its use of source position numbers), the file, the export rows, the records written whole (in
// the OEM code page when chosen). True when the file was written; every other end has been reported, or was
// the user's cancel or a missing choice.
bool WriteGaebFile(const ExportSource& source, const GaebExportChoice& choice, ExportFileAsker& files);
