/*
 * Benchmarks building a semicolon text export and a GAEB file from the same generated project of
 * 10000 positions. ExportSetup fills the project and builds a six-column template with a single
 * row definition, plus a layout with a header line and a qualifier. Each iteration rebuilds the
 * print rows and converts the result to the OEM code page, so row building and conversion are
 * timed along with the export.
 */
#include "core/placeholders/ReplaceString.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"
#include "core/settings/ProgramSettings.h"
#include "output/gaeb/GaebFile.h"
#include "output/textexport/TextExport.h"
#include "platform/CodePage.h"
#include "templates/model/PrintTemplate.h"

#include <benchmark/benchmark.h>

using namespace testpositions;

namespace {

// Rooms of 17 combinations of two parts and a text line under a title, closed by their title sum (a title
// left open would nest every following room one level deeper).
struct ExportSetup {
    explicit ExportSetup(int positions)
    {
        project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
        discounts.Tax = 19.0;
        discounts.Entries.push_back({"Hersteller", "RG1", 1, 0.5, 1.6, 2, 1.2, 1, 1.1, 1});
        // Index counts the positions appended: one title, up to 17 combinations, then two more for
        // the text line and the sum. A full room therefore uses 20 indexes, and 10000 positions
        // give 500 rooms.
        for (int index = 0; index < positions;) {
            const int title = index;
            project.AppendPosition(Blob(Title("Raum " + std::to_string(index))));
            ++index;
            // Only the combinations check the limit, so the text line and the sum are still
            // appended after the last one.
            for (int i = 0; i < 17 && index < positions; ++i, ++index)
                project.AppendPosition(Blob(Catalogue(1, 2.0, {Part("Hersteller", "R1", "RG1", 3.5, 1.0),
                                                               Part("Hersteller", "E1", "RG1", 12.25, 1.0)},
                                                      "Kombination 2-fach reinwei\xdf")));
            project.AppendPosition(Blob(TextLine("Hinweis")));
            // It receives the title's index and the index of the text line just appended.
            project.AppendPosition(Blob(TitleSum(title, index)));
            index += 2;
        }
        // Six columns, each 300 wide, side by side from 0 to 1800.
        for (int left = 0; left < 1800; left += 300)
            printTemplate.Columns.push_back({0, left, left + 300});
        TemplateRowDef general;
        general.Texts = {{0, 0, 0, 0, "#POS_NR#"}, {1, 1, 1, 0, "#POS_AMOUNT#"}, {2, 2, 0, 0, "#POS_UNIT#"},
                         {3, 3, 0, 0, "#POS_DESCRIPTION#"}, {4, 4, 1, 0, "#POS_EPRICE#"}, {5, 5, 1, 0, "#POS_GPRICE#"}};
        // This is the template's only row definition, so every print row is written through it.
        printTemplate.Rows.push_back(general);
        layout.Separator = ';';
        layout.Columns = {{"Pos", 2}, {"Menge", 3}, {"Einheit", 2}, {"Text", 2}, {"EP", 3}, {"GP", 3}};
        layout.Qualifier = 1;
        layout.HeaderLine = true;
    }

    CProjectData project;
    CDiscountSettings discounts;
    CProgramSettings settings;
    CPrintTemplate printTemplate;
    TextExportLayout layout;
};

void CsvExport(benchmark::State& state)
{
    ExportSetup setup(static_cast<int>(state.range(0)));
    const CPrintDataBuilder builder(setup.project, setup.discounts);
    const PlaceholderSources sources{setup.settings, setup.project, setup.discounts};
    // Setup and builder stay outside the loop and are not timed.
    for (auto _ : state) {
        std::vector<PrintRow> rows;
        double total = 0.0;
        builder.CreatePrintPositionData(rows, 4, total, nullptr, nullptr);
        std::string text;
        BuildTextExport(setup.printTemplate, rows, setup.layout, sources, text);
        benchmark::DoNotOptimize(platform::OemFromAnsi(text));
    }
}
BENCHMARK(CsvExport)->Arg(10000)->Unit(benchmark::kMillisecond);

void GaebExport(benchmark::State& state)
{
    ExportSetup setup(static_cast<int>(state.range(0)));
    const CPrintDataBuilder builder(setup.project, setup.discounts);
    for (auto _ : state) {
        std::vector<PrintRow> rows;
        std::vector<ExportRow> exportRows;
        double total = 0.0;
        // Export rows are collected here, because they, and not the print rows, feed the GAEB
        // file.
        builder.CreatePrintPositionData(rows, 4, total, &exportRows, nullptr);
        const GaebFileResult file = BuildGaebFile(GaebPhase::CostEstimate, {"Projekt", "1"}, exportRows);
        benchmark::DoNotOptimize(platform::OemFromAnsi(file.Text));
    }
}
BENCHMARK(GaebExport)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
