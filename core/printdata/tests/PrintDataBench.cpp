/*
 * Measures how long the row builder takes to turn a large generated project into rows, once as
 * position rows and once as part rows whose price group sums are then merged. Each benchmark
 * builds its project and discount table before the timed loop, so only the build is timed. It runs
 * at 10000 and 20000 positions and fits the complexity against that count.
 */
#include "core/prices/DiscountSettings.h"
#include "core/printdata/MergePriceGroupSums.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"

#include <benchmark/benchmark.h>

using namespace testpositions;

namespace {

// Sections of a title, 18 combinations of three parts, a text line and the title sum.
void FillProject(CProjectData& project, int positions)
{
    project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
    int index = 0;
    while (index < positions) {
        // Remembers the title's index so the title sum closing this block can start its range
        // there.
        const int title = index;
        project.AppendPosition(Blob(Title("Raum")));
        ++index;
        // Stops early when the count is reached, but the text line and title sum are still
        // appended. For example, 10000 positions make 476 blocks of 21 (9996), then a title, three
        // combinations, a text line and a sum: 10002 positions.
        for (int i = 0; i < 18 && index < positions; ++i, ++index) {
            // i % 7 repeats seven article numbers, so equal parts recur across combinations.
            const std::string article = std::to_string(i % 7);
            project.AppendPosition(Blob(Catalogue(PositionKind::Kombination, 2.0,
                                                  {Part("Hersteller", "R" + article, "RG1", 3.5, 1.0),
                                                   Part("Hersteller", "E" + article, "RG2", 12.25, 1.0),
                                                   Part("Andere", "A" + article, "RG1", 0.99, 2.0)})));
        }
        project.AppendPosition(Blob(TextLine("Hinweis")));
        // index is the text line's index here, the position before the sum, which closes the
        // range.
        project.AppendPosition(Blob(TitleSum(title, index)));
        index += 2;
    }
}

struct Project {
    explicit Project(int positions)
    {
        FillProject(project, positions);
        discounts.Tax = 19.0;
        // One entry for each producer and discount group the parts use, so every part finds its
        // group.
        discounts.Entries.push_back({"Hersteller", "RG1", 1, 0.5, 1.6, 2, 1.2, 1, 1.1, 1});
        discounts.Entries.push_back({"Hersteller", "RG2", 1, 0.6, 1.5, 2, 1.2, 1, 1.1, 1});
        discounts.Entries.push_back({"Andere", "RG1", 1, 0.7, 1.4, 2, 1.2, 1, 1.1, 1});
    }
    CProjectData project;
    CDiscountSettings discounts;
};

void PositionRows(benchmark::State& state)
{
    Project data(static_cast<int>(state.range(0)));
    CPrintDataBuilder builder(data.project, data.discounts);
    std::vector<PrintRow> rows;
    for (auto _ : state) {
        double total = 0.0;
        // Null export and sum pointers: only print rows and the total are built.
        builder.CreatePrintPositionData(rows, 12, total, nullptr, nullptr);
        // Keeps total observable so the build isn't optimised away.
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PositionRows)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void PartRowsMergedWithSums(benchmark::State& state)
{
    Project data(static_cast<int>(state.range(0)));
    CPrintDataBuilder builder(data.project, data.discounts);
    std::vector<PrintRow> rows;
    for (auto _ : state) {
        double total = 0.0;
        // Fresh each iteration, so the merge works on one build's sums only.
        std::vector<PriceGroupSum> sums;
        builder.CreatePrintDataUnits(rows, 4, total, true, false, nullptr, &sums, true);
        // Merging lies inside the timed loop and counts in the measurement.
        MergePriceGroupSums(sums, true);
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PartRowsMergedWithSums)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
