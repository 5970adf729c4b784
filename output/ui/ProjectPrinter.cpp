#include "output/ui/ProjectPrinter.h"

#include "core/placeholders/ReplaceString.h"
#include "core/printdata/PrintDataBuilder.h"
#include "output/forms/PrintTemplateReader.h"
#include "output/print/PrintJob.h"
#include "output/ui/DlgFormularAuswahl.h"
#include "output/ui/QtPrintSurface.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "templates/model/PrintTemplate.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

bool PrintJobOnDevice(CPrintJob& job, QPagedPaintDevice& device, int fromPage, int toPage)
{
    // Laid out before the device is opened: opening it starts a job that gives at least one sheet, so a page
    // range without a page of this print starts none.
    QtPrintSurface surface(device);
    job.Begin(surface);
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? std::min(toPage, job.PageCount()) : job.PageCount();
    QPainter painter;
    if (first > last || !painter.begin(&device)) {
        job.End(surface);
        return false;
    }
    surface.PaintWith(painter);
    for (int page = first; page <= last; ++page) {
        if (page > first)
            device.newPage();
        job.PrintPage(surface, page);
    }
    job.End(surface);
    return true;
}

ProjectPrinter::ProjectPrinter(std::filesystem::path templatesIni, const CColorScheme& scheme, QPrinter& printer)
    : m_templatesIni(std::move(templatesIni)), m_scheme(scheme), m_printer(printer)
{
}

void ProjectPrinter::Print(const ExportSource& source, ProjectDialogs::PrintMode mode, QWidget* parent)
{
    CDlgFormularAuswahl choice(m_templatesIni, m_scheme, parent);
    if (choice.exec() != QDialog::Accepted)
        return;
    // A template that cannot be read ends the print: nothing is printed with the one read before.
    try {
        if (!ReadPrintTemplate(source.Template,
                               platform::FindFileNoCase(source.FormsFolder, choice.ChosenForm().TemplateIniPath)))
            return;
    } catch (...) {
        source.Template.Clear();
        platform::ShowMessage("Error 54908");
        return;
    }

    const CPrintDataBuilder builder(source.Project, source.Discounts);
    const PlaceholderSources sources{source.Settings, source.Project, source.Discounts};
    CPrintJob job(source.Template, builder, sources, choice.ChosenForm(), choice.DateText());
    m_printer.setFullPage(true);
    if (mode == ProjectDialogs::PrintMode::WithDialog) {
        QPrintDialog dialog(&m_printer, parent);
        dialog.setMinMax(1, 9999);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    // Rows that cannot be built completely (a position in error in a single-part form) print nothing: no
    // sheet reaches the printer and no preview opens.
    if (!job.BuildRows())
        return;
    switch (mode) {
    case ProjectDialogs::PrintMode::Preview: {
        QPrintPreviewDialog preview(&m_printer, parent);
        preview.setWindowTitle(QStringLiteral("Seitenansicht"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&job](QPrinter* printer) { PrintJobOnDevice(job, *printer); });
        preview.exec();
        break;
    }
    case ProjectDialogs::PrintMode::WithDialog:
        PrintJobOnDevice(job, m_printer, m_printer.fromPage(), m_printer.toPage());
        break;
    case ProjectDialogs::PrintMode::Direct:
        PrintJobOnDevice(job, m_printer);
        break;
    }
}
