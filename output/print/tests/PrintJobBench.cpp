/*
 * Times building the rows and laying them out on pages for a bench project of 10000 positions, in
 * milliseconds. Each iteration makes a fresh job on the shared project, builder and surface; the
 * page count is passed to DoNotOptimize so the layout cannot be dropped.
 */
#include "core/printdata/PrintDataBuilder.h"
#include "output/print/PrintJob.h"
#include "output/print/tests/FakeSurface.h"
#include "output/print/tests/PrintBenchSetup.h"

#include <benchmark/benchmark.h>

namespace {

void LayOutAndPaginate(benchmark::State& state)
{
    PrintBenchSetup setup(static_cast<int>(state.range(0)));
    const CPrintDataBuilder builder(setup.project, setup.discounts);
    FakeSurface surface;
    for (auto _ : state) {
        CPrintJob job(setup.printTemplate, builder, setup.sources, setup.form, "01.02.2024");
        job.BuildRows();
        job.Begin(surface);
        benchmark::DoNotOptimize(job.PageCount());
    }
}
BENCHMARK(LayOutAndPaginate)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
