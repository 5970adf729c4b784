/*
 * Tests the project printer against a running demo program. PrintDialogWatcher is installed as an
 * application-wide event filter: it counts print and preview dialogs as they are shown and answers
 * each one. The fixture's Print helper queues an answer for the modal form-choice dialog, then
 * prints the active project onto a PDF-format QPrinter, so a printed page shows up as the PDF
 * file. One test runs every print mode with two forms over a position in error. It checks the
 * file, the dialogs and the shown messages. The other test prints a built job directly with page
 * ranges.
 */
#include "core/placeholders/ReplaceString.h"
#include "core/printdata/PrintDataBuilder.h"
#include "output/forms/PrintTemplateReader.h"
#include "output/forms/TemplateList.h"
#include "output/print/PrintJob.h"
#include "output/ui/ProjectPrinter.h"
#include "output/ui/tests/DemoProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

using namespace demoprogram;

namespace {

// Counts the print and preview dialogs that open; answers the print dialog with its OK button and closes the
// preview, as a user would.
class PrintDialogWatcher : public QObject {
public:
    // Filtering on qApp sees the Show events of every dialog, including those the printer opens
    // itself. A new watcher for each case starts both counts at zero.
    PrintDialogWatcher() { qApp->installEventFilter(this); }

    int printDialogs = 0;
    int previews = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false everywhere lets every event reach its target unchanged; the filter only
        // observes.
        if (event->type() != QEvent::Show)
            return false;
        if (auto* dialog = qobject_cast<QPrintDialog*>(watched)) {
            ++printDialogs;
            // The click is deferred through a zero-time timer, so it runs inside the dialog's own
            // modal event loop after the dialog has appeared. With the dialog as the context
            // object, the call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog] {
                QAbstractButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                QTest::mouseClick(ok, Qt::LeftButton);
            });
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(watched)) {
            ++previews;
            // Rejecting closes the preview without printing, which lets the Print call return.
            QTimer::singleShot(0, preview, &QDialog::reject);
        }
        return false;
    }
};

class ProjectPrinterTest : public DemoProgramTest {
protected:
    // Prints the active project through the form whose name starts with the typed letter, onto a PDF printer.
    void Print(CPlavoraExeApp& app, const char* formKey, ProjectDialogs::PrintMode mode)
    {
        // The form choice is modal, so its answer must be queued before Print opens it. Typing the
        // letter into the focused combo box selects a form by its first letter, and IDOK confirms
        // the choice.
        OnNextModalDialog([formKey](QDialog& choice) {
            QComboBox* forms = Control<QComboBox>(choice, "Combo1129");
            forms->setFocus();
            QTest::keyClicks(forms, QString::fromLatin1(formKey));
            QTest::mouseClick(Control<QPushButton>(choice, "IDOK"), Qt::LeftButton);
        });
        // With PDF output and a file name, anything printed lands at the pdf path. Whether that
        // file exists is therefore the test for whether anything reached the printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        CPlavoraExeDoc& document = *app.Documents()->ActiveDocument();
        ProjectPrinter(CTemplateList::IniPath(app.ProgramFolder(), app.Edition()), app.ColorScheme(), printer)
            .Print({document.ProjectData(), app.DiscountSettings(), app.ProgramSettings(), document.PrintTemplate(),
                    app.ProgramFolder() / "Formulare"},
                   mode, nullptr);
        // Runs the queued timer calls and pending events before the counts and the file are
        // checked.
        QApplication::processEvents();
    }

    // Each case removes this file first, so its presence afterwards belongs to that case alone.
    fs::path pdf = folder / "Projekte" / "druck.pdf";
};

// "Bestellung" prints the single parts, which a position in error cannot give: after message 4035 no sheet
// reaches the printer and no preview opens. "Angebot" prints the same project with "Fehler" as its prices.
TEST_F(ProjectPrinterTest, ASinglePartFormWithAPositionInErrorPrintsNothing)
{
    using Mode = ProjectDialogs::PrintMode;
    // The expected outcome for one form key and print mode: whether the PDF is written, and how
    // many print dialogs and previews are shown.
    struct Case {
        const char* formKey;
        Mode mode;
        bool printed;
        int printDialogs;
        int previews;
    };
    const Case cases[] = {
        {"B", Mode::Direct, false, 0, 0},    {"B", Mode::WithDialog, false, 1, 0}, {"B", Mode::Preview, false, 0, 0},
        {"A", Mode::Direct, true, 0, 0},     {"A", Mode::WithDialog, true, 1, 0},  {"A", Mode::Preview, false, 0, 1},
    };
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    CPlavoraExeDoc& document = NewProject(app);
    // A single catalogue position with status Error is enough to make the "B" form refuse.
    Position broken = Catalogue(1, 1.0, {Part("Hersteller", "A1", "RG1", 10.0, 1.0)});
    broken.Status = PositionStatus::Error;
    document.ProjectData().AppendPosition(Blob(broken));

    // The file and the messages are reset and a new watcher is created for each case, so no result
    // carries over to the next one.
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.formKey) + " " + std::to_string(static_cast<int>(test.mode)));
        fs::remove(pdf);
        messages.Clear();
        PrintDialogWatcher watcher;
        Print(app, test.formKey, test.mode);
        EXPECT_EQ(test.printed, fs::exists(pdf));
        EXPECT_EQ(test.printDialogs, watcher.printDialogs);
        EXPECT_EQ(test.previews, watcher.previews);
        // The refusal is expected exactly when nothing was printed and no preview opened. For
        // example, "B" in Preview mode shows the refusal and no preview, while "A" in Preview
        // opens the preview and shows no message.
        const std::vector<std::string> refusal{"Projekt enth\xe4lt Fehler und kann somit keine Einzelteile anzeigen"};
        EXPECT_EQ(test.printed || test.previews > 0 ? std::vector<std::string>{} : refusal, messages.ShownTexts());
    }
    app.ExitInstance();
}

// A page range that holds no page of the print opens no device: a PDF writer writes no file.
TEST_F(ProjectPrinterTest, APageRangeBeyondThePrintStartsNoJob)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    CPlavoraExeDoc& document = NewProject(app);
    ASSERT_TRUE(ReadPrintTemplate(document.PrintTemplate(), folder / "Formulare" / "Angebot.tp1"));
    const CPrintDataBuilder builder(document.ProjectData(), app.DiscountSettings());
    const PlaceholderSources sources{app.ProgramSettings(), document.ProjectData(), app.DiscountSettings()};
    TemplateEntry form;
    form.PriceMode = 4;
    CPrintJob job(document.PrintTemplate(), builder, sources, form, "14.12.2024");
    // Rows must be built before the job has pages to print.
    ASSERT_TRUE(job.BuildRows());
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        // Pages 2 to 5 of a one-page print hold nothing, so PrintJobOnDevice reports false. The
        // inner scope destroys the writer before the file check below.
        EXPECT_FALSE(PrintJobOnDevice(job, writer, 2, 5));
    }
    EXPECT_EQ(1, job.PageCount());
    EXPECT_FALSE(fs::exists(pdf));
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        // The range 1 to 5 includes page 1, so the same job prints, and the file exists once the
        // writer is gone.
        EXPECT_TRUE(PrintJobOnDevice(job, writer, 1, 5));
    }
    EXPECT_TRUE(fs::exists(pdf));
    app.ExitInstance();
}

} // namespace
