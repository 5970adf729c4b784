#include "core/project/ProjectData.h"

#include "core/project/tests/TestPlugIns.h"
#include "core/stream/tests/SharedCopy.h"

#include <benchmark/benchmark.h>

namespace {

using namespace testplugins;

// Sections of a title, 18 priced positions, a text line and a title sum that reads back to its title.
constexpr int SectionSize = 21;

void FillProject(CProjectData& project, std::int64_t count)
{
    project.NumberingScheme.Rules[0] = LevelFormat{"#", 1, 1, "."};
    const CSharedBytes title = TitleBlob("Titel");
    const CSharedBytes priced = PricedBlob("Position");
    const CSharedBytes textLine = TextLineBlob("Hinweis");
    const CSharedBytes titleSum = TitleSumBlob();
    // Each position gets bytes of its own that lie apart, as in a project built position by position.
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t place = i % SectionSize;
        project.AppendPosition(SharedCopy(place == 0                 ? title
                                          : place == SectionSize - 2 ? textLine
                                          : place == SectionSize - 1 ? titleSum
                                                                     : priced));
    }
}

void ForcedRenumbering(benchmark::State& state)
{
    CProjectData project;
    TestHost host(project);
    FillProject(project, state.range(0));
    if (project.Renumber(1, host.Registry()) != 1)
        state.SkipWithError("renumbering failed");
    for (auto _ : state) {
        host.ClearCalls();
        benchmark::DoNotOptimize(project.Renumber(1, host.Registry()));
    }
    state.SetComplexityN(state.range(0));
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(ForcedRenumbering)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
