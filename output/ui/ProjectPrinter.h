#pragma once

#include "core/document/ProjectDialogs.h"
#include "output/formexport/ExportJob.h"

#include <filesystem>

class CColorScheme;
class CPrintJob;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Draws the pages fromPage to toPage (0 and 0: every page) of a print job whose rows are built on a printer, the
// preview's printer or a PDF writer, whose painting starts at the corner of the sheet. False, with the device
// never opened, when the range holds no page of the job; false too when the device cannot be opened.
bool PrintJobOnDevice(CPrintJob& job, QPagedPaintDevice& device, int fromPage = 0, int toPage = 0);

// Prints a project as the framework's print commands do: the form selection (dialog 150), the form's template
// read into the project's template, then the print dialog, direct printing or the preview.
class ProjectPrinter {
public:
    // The printer keeps the printer set-up from one print to the next.
    ProjectPrinter(std::filesystem::path templatesIni, const CColorScheme& scheme, QPrinter& printer);

    void Print(const ExportSource& source, ProjectDialogs::PrintMode mode, QWidget* parent);

private:
    std::filesystem::path m_templatesIni;
    const CColorScheme& m_scheme;
    QPrinter& m_printer;
};
