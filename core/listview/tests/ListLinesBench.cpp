#include "core/listview/ListLines.h"
#include "core/listview/PositionListRows.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/prices/DiscountSettings.h"
#include "core/printdata/tests/TestPositions.h"
#include "core/project/ProjectData.h"

#include <benchmark/benchmark.h>

namespace {

// Sections of a title, 18 positions of three description lines and the title sum.
void FillProject(CProjectData& project, int positions)
{
    project.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
    listtest::BlobFields position;
    position.Lines = {"Rahmen 1-fach", "Schalter", "Wippe"};
    position.Amount = 2;
    position.Price = 12.5;
    for (int index = 0; index < positions;) {
        project.AppendPosition(listtest::Title("Raum"));
        ++index;
        for (int i = 0; i < 18 && index < positions; ++i, ++index)
            project.AppendPosition(listtest::Blob(position));
        project.AppendPosition(listtest::TitleSum());
        ++index;
    }
}

// Every row of the position list with its texts.
void ListRows(benchmark::State& state)
{
    CProjectData project;
    FillProject(project, static_cast<int>(state.range(0)));
    CDiscountSettings discounts;
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildListContent(project, discounts, 4));
}
BENCHMARK(ListRows)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The pass over the positions that every change of the project makes; the list writes the rows it shows.
void ListRowsWithoutTexts(benchmark::State& state)
{
    CProjectData project;
    FillProject(project, static_cast<int>(state.range(0)));
    CDiscountSettings discounts;
    for (auto _ : state)
        benchmark::DoNotOptimize(CPositionListRows(project, discounts, 4).RowCount());
}
BENCHMARK(ListRowsWithoutTexts)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same pass over a damaged file whose positions all carry decimals of their own: the pass must stay linear
// in the positions.
void ListRowsWithManyDecimals(benchmark::State& state)
{
    CProjectData project;
    for (int i = 0; i < state.range(0); ++i)
        project.AppendPosition(testpositions::Blob(testpositions::FreePositionWithOwnDecimals(i)));
    CDiscountSettings discounts;
    for (auto _ : state)
        benchmark::DoNotOptimize(CPositionListRows(project, discounts, 4).RowCount());
    // The rows the column widths then measure.
    const CPositionListRows rows(project, discounts, 4);
    std::size_t measured = 0;
    for (const int column : {ListColumnIndex::Amount, ListColumnIndex::UnitPrice, ListColumnIndex::Total})
        measured += rows.WidestRows(column).size();
    state.counters["measured_rows"] = static_cast<double>(measured);
}
BENCHMARK(ListRowsWithManyDecimals)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

} // namespace
