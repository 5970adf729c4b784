/*
 * Tests the program's output end to end on the demo program. A project made through the program's
 * commands is exported as text and as GAEB through menu commands, printed through each demo form
 * to PDF, and opened in the print preview. The PDFs are read back by running the pdftotext and
 * pdftoppm command-line tools through a pipe, so their text and the first page's pixels can be
 * checked. The expected strings follow the project that NewProject builds.
 */
#include "app/DocumentManager.h"
#include "app/PlavoraExeApp.h"
#include "app/StandardDialogs.h"
#include "app/dialogs/tests/DialogTestSupport.h"
#include "core/document/PlavoraExeDoc.h"
#include "core/placeholders/ReplaceString.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/printdata/tests/TestPositions.h"
#include "output/forms/PrintTemplateReader.h"
#include "output/forms/TemplateList.h"
#include "output/gaeb/tests/GaebLineChecker.h"
#include "output/print/PrintJob.h"
#include "output/ui/ProjectPrinter.h"
#include "output/ui/tests/DemoProgram.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/Messages.h"
#include "platform/tests/TestFiles.h"
#include "widgets/color/ColorComboBox.h"
#include "widgets/shell/CommandIds.h"

#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace demoprogram;

namespace {

namespace fs = std::filesystem;

std::string RunCommand(const std::string& command)
{
    std::string output;
    // If popen fails the result is an empty string, and the text checks that follow then fail
    // rather than crash.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // Reads until fread returns 0 at the end of the output; each chunk is appended with the
        // length actually read.
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, read);
        ::pclose(pipe);
    }
    return output;
}

class OutputInAppTest : public demoprogram::DemoProgramTest {};

TEST_F(OutputInAppTest, TextExportThroughTheMenuWritesTheDemoFormsColumns)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    NewProject(app);
    const fs::path file = folder / "Projekte" / "export.csv";

    // The export dialog is answered before RouteCommand opens it. Inside, a handler is queued for
    // the column dialog that its OK opens, and that handler queues the file dialog.
    OnNextModalDialog([&file](QDialog& dialog) {
        SaveScreenshot(dialog, "dialog167");
        EXPECT_EQ(QStringLiteral("Angebot"), Control<CColorComboBox>(dialog, "Combo1129")->currentText());
        EXPECT_EQ(QStringLiteral("OEM"), Control<CColorComboBox>(dialog, "Combo1031")->currentText());
        // Changes the export options away from their defaults before the column dialog is opened.
        Control<QRadioButton>(dialog, "Radio1151")->setChecked(true);
        Control<CColorComboBox>(dialog, "Combo1031")->setCurrentIndex(1);
        OnNextModalDialog([&file](QDialog& types) {
            SaveScreenshot(types, "dialog175_demo");
            EXPECT_EQ(QStringLiteral("Beschreibung"), Control<QLineEdit>(types, "Edit1058")->text());
            Control<QLineEdit>(types, "Edit1052")->setText(QStringLiteral("Pos"));
            Control<CColorComboBox>(types, "Combo1059")->setCurrentIndex(1); // Beschreibung: Text
            Control<CColorComboBox>(types, "Combo1063")->setCurrentIndex(2); // Gesamtpreis: Zahl mit Komma
            SaveAsNextFile(file);
            Control<QPushButton>(types, "IDOK")->click();
        });
        Control<QPushButton>(dialog, "IDOK")->click();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::ExportText));
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ("Export erfolgreich durchgef\xfchrt.", messages.Shown().back().text);
    // A position's description lines are joined with the second in brackets, and a further line
    // gets its own row with empty columns. The semicolon inside a description becomes a comma. The
    // total uses a decimal comma while the unit price keeps a point, e.g. 2 x 12.50 gives 12.50
    // and 25,00.
    EXPECT_EQ("\"Pos\";\"Menge\";\"Einh.\";\"Beschreibung\";\"Einzelpreis\";\"Gesamtpreis\"\r\n"
              "1;;;\"Erdgeschoss\";;\r\n"
              "1.1;2;;\"Steckdose (reinwei\xdf)\";12.50;25,00\r\n"
              ";;;\"Aufputz\";;\r\n"
              "1.2;1.5;;\"Kabel NYM-J 3x1,5, grau\";20.00;30,00\r\n"
              ";;;\"Hinweis: Leitungen im Estrich\";;\r\n"
              "2;;;\"Obergeschoss\";;\r\n"
              "2.1;10;;\"Montage\";45.00;450,00\r\n",
              ReadTestFile(file));
    app.ExitInstance();
}

TEST_F(OutputInAppTest, GaebExportsAsBillOfQuantitiesAndCostEstimate)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    NewProject(app);

    // Both phases go through the same dialog; phase 82 picks the second entry of Combo1029 and
    // phase 81 the first.
    for (const int phase : {81, 82}) {
        const fs::path file = folder / "Projekte" / ("export.d" + std::to_string(phase));
        OnNextModalDialog([&file, phase](QDialog& dialog) {
            if (phase == 82)
                SaveScreenshot(dialog, "dialog168");
            Control<CColorComboBox>(dialog, "Combo1029")->setCurrentIndex(phase == 82 ? 1 : 0);
            SaveAsNextFile(file);
            Control<QPushButton>(dialog, "IDOK")->click();
            EXPECT_EQ(QDialog::Accepted, dialog.result());
        });
        ASSERT_TRUE(app.RouteCommand(CommandId::ExportGaeb));
        const std::string gaeb = ReadTestFile(file);
        const std::vector<std::string> faults = CheckGaebLines(gaeb, phase);
        // faults.front() is only streamed when the expectation fails, that is when faults is not
        // empty.
        EXPECT_TRUE(faults.empty()) << faults.front();
        const std::string blanks36(36, ' ');
        // The fixed-width record is split into adjacent literals so that each field can be read on
        // its own; it ends in 000006 and CRLF.
        EXPECT_NE(std::string::npos, gaeb.find("21" "11       " "NNN" "         " "00000002000" "    " + blanks36 +
                                               "000006\r\n"));
        // OEM code page 850: "ß" is 0xE1, "ü" 0x81.
        EXPECT_NE(std::string::npos, gaeb.find("Steckdose (reinwei\xe1)"));
        EXPECT_NE(std::string::npos, gaeb.find("02B\x81rogeb\x84ude S\x81" "d"));
        if (phase == 82)
            EXPECT_NE(std::string::npos, gaeb.find("22" "11       " " 0000001250  000000002500"));
        else
            EXPECT_NE(std::string::npos, gaeb.find("01B\x81rogeb\x84ude S\x81" "d P-17"));
    }
    app.ExitInstance();
}

TEST_F(OutputInAppTest, ADemoProjectPrintsThroughTheDemoFormToPdf)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    CPlavoraExeDoc& document = NewProject(app);
    // Forty extra positions push the print past one page, which the page count and the second-page
    // check rely on.
    document.ProjectData().AppendPosition(Blob(Title("Keller", 1)));
    for (int i = 1; i <= 40; ++i)
        document.ProjectData().AppendPosition(Blob(FreePosition(1.0 * i, 1, "Leuchte " + std::to_string(i))));
    ASSERT_EQ(1, document.ProjectData().Renumber(0, app.Registry()));

    ASSERT_TRUE(ReadPrintTemplate(document.PrintTemplate(), folder / "Formulare" / "Angebot.tp1"));
    TemplateEntry form;
    form.DocTitle = "Angebot";
    form.PriceMode = 4;
    // The entry is built by hand instead of being read from Templates.ini, and the four end blocks
    // are switched on so that the net sum, VAT and gross total are printed.
    form.EndNetto = form.EndTax = form.EndBrutto = form.EndText = true;
    const CPrintDataBuilder builder(document.ProjectData(), app.DiscountSettings());
    const PlaceholderSources sources{app.ProgramSettings(), document.ProjectData(), app.DiscountSettings()};
    CPrintJob job(document.PrintTemplate(), builder, sources, form, "14.12.2024");
    ASSERT_TRUE(job.BuildRows());
    const fs::path pdf = folder / "Projekte" / "angebot.pdf";
    {
        QPdfWriter writer(QString::fromStdString(pdf.string()));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Zero margins and 600 dpi; PrintJobOnDevice lays the job out with the writer's metrics
        // before it opens the writer.
        writer.setResolution(600);
        ASSERT_TRUE(PrintJobOnDevice(job, writer));
    }
    // The page count is only known once PrintJobOnDevice has laid the job out.
    ASSERT_EQ(2, job.PageCount());

    const std::string text = RunCommand("pdftotext -layout '" + pdf.string() + "' -");
    // 1325.00 is 25 + 30 + 450 plus the forty lamps 1 + ... + 40 = 820; 19 % of it is 251.75,
    // giving 1576.75.
    for (const char* expected : {"Angebot", "Familie Selvik", "Datum: 14.12.2024", "Projekt P-17: Büro", "Erdgeschoss",
                                 "Steckdose (reinweiß)", "Aufputz", "12.50", "25.00", "Kabel NYM-J 3x1,5; grau", "1.5",
                                 "Montage", "450.00", "Leuchte 40", "40.00", "Summe netto", "1325.00",
                                 "zzgl. 19.00 % MwSt.", "251.75", "Gesamtbetrag (EUR)", "1576.75", "Seite 1 von 2",
                                 "Seite 2 von 2", "Wir danken"})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected;
    // The second page starts with the column header again.
    const std::size_t secondPage = text.find('\f');
    // pdftotext separates pages with a form feed, so the search for the header starts at the
    // second page.
    ASSERT_NE(std::string::npos, secondPage);
    EXPECT_NE(std::string::npos, text.find("Beschreibung", secondPage));

    RunCommand("pdftoppm -r 60 -png -f 1 -l 1 '" + pdf.string() + "' '" + (folder / "page").string() + "'");
    const QImage page(QString::fromStdString((folder / "page-1.png").string()));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(496, page.width()); // A4 at 60 pixels per inch
    // Counts the pixels darker than mid-grey; more than 2000 shows that the page carries visible
    // print and is not blank.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 2000);
    SaveScreenshot(page, QStringLiteral("pdf_page1"));
    app.ExitInstance();
}

// Every demo form prints whole numbers of the numbering dialog's example (titles "P###" from 10 by 10, here
// with "-##" below them), and names a title sum of the title plug-in once.
TEST_F(OutputInAppTest, EveryDemoFormPrintsWholeNumbersAndNamesATitleSumOnce)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    CPlavoraExeDoc& document = NewProject(app);
    CProjectData& project = document.ProjectData();
    // Titles are numbered P010, P020 and so on, and the entries below them get two digits after a
    // dash.
    project.NumberingScheme.Rules[1] = {"P###", 10, 10, ""};
    project.NumberingScheme.Rules[2] = {"##", 1, 1, "-"};
    // Appended after Montage, this position falls under the second title, P020.
    project.AppendPosition(Blob(Catalogue(1, 12, {Part("Hersteller", "A1", "RG1", 10.0, 1.0),
                                                  Part("Andere", "B1", "RG2", 3.0, 2.0)}, "Serienschalter")));
    ASSERT_EQ(1, project.Renumber(0, app.Registry()));
    // AddTitleSum inserts the title sum that each form must name once, as "Titelsumme P020:",
    // without a "Summe" in front of it.
    ASSERT_TRUE(app.RouteCommand(CommandId::AddTitleSum));

    CTemplateList forms(folder / "ProgData" / "Templates.ini");
    ASSERT_TRUE(forms.Load());
    // The demo folder holds four forms. Each is printed in turn into the same PDF file, which is
    // overwritten on every pass.
    ASSERT_EQ(4u, forms.Entries.size());
    const CPrintDataBuilder builder(project, app.DiscountSettings());
    const PlaceholderSources sources{app.ProgramSettings(), project, app.DiscountSettings()};
    for (const TemplateEntry& form : forms.Entries) {
        // Each form's template replaces the document's template before the job for that form is
        // built.
        ASSERT_TRUE(ReadPrintTemplate(document.PrintTemplate(), folder / "Formulare" / form.TemplateIniPath));
        CPrintJob job(document.PrintTemplate(), builder, sources, form, "14.12.2024");
        ASSERT_TRUE(job.BuildRows()) << form.Name;
        const fs::path pdf = folder / "Projekte" / "formular.pdf";
        {
            QPdfWriter writer(QString::fromStdString(pdf.string()));
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(600);
            ASSERT_TRUE(PrintJobOnDevice(job, writer)) << form.Name;
        }
        const std::string text = RunCommand("pdftotext -layout '" + pdf.string() + "' -");
        // The extracted text is attached to every failure in this pass.
        SCOPED_TRACE(form.Name + " prints:\n" + text);
        // No unreplaced number placeholder may be left in the print.
        EXPECT_EQ(std::string::npos, text.find("###"));
        EXPECT_EQ(std::string::npos, text.find("Summe Titelsumme"));
        // Forms that print units as positions number them differently, so the number checks are
        // skipped for those forms.
        if (!form.PrintUnitsAsPositions) {
            for (const char* number : {"P010", "P010-01", "P010-02", "P020", "P020-02", "Titelsumme P020:"})
                EXPECT_NE(std::string::npos, text.find(number)) << number;
        }
        const fs::path page = folder / "formular";
        // Renders page 1 to formular-1.png, which gives one screenshot per form.
        RunCommand("pdftoppm -r 100 -png -f 1 -l 1 '" + pdf.string() + "' '" + page.string() + "'");
        SaveScreenshot(QImage(QString::fromStdString(page.string() + "-1.png")),
                       QStringLiteral("formular-") + QString::fromStdString(form.Name));
    }
    app.ExitInstance();
}

TEST_F(OutputInAppTest, ThePreviewOpensThroughTheFormSelection)
{
    const auto started = StartApp();
    CPlavoraExeApp& app = *started;
    NewProject(app);
    bool previewed = false;
    // The selection handler queues the preview handler before it clicks OK, because the preview
    // opens modally from that OK.
    OnNextModalDialog([&previewed](QDialog& choice) {
        SaveScreenshot(choice, "dialog150");
        EXPECT_EQ(QStringLiteral("Angebot"), Control<QLineEdit>(choice, "Edit1007")->text());
        OnNextModalDialog([&previewed](QDialog& preview) {
            previewed = qobject_cast<QPrintPreviewDialog*>(&preview) != nullptr;
            preview.resize(1000, 660);
            SaveScreenshot(preview, "preview");
            // Rejecting the preview closes it, so that RouteCommand can return.
            preview.reject();
        });
        Control<QPushButton>(choice, "IDOK")->click();
    });
    ASSERT_TRUE(app.RouteCommand(CommandId::FilePrintPreview));
    EXPECT_TRUE(previewed);
    // After the preview, the chosen form's template stays read into the document, here with 14
    // rows.
    EXPECT_EQ(14u, app.Documents()->ActiveDocument()->PrintTemplate().Rows.size());
    app.ExitInstance();
}

} // namespace
