// Opening generated projects in the main program without windows, with the built plug-ins rebuilding every
// position: the time of an open and its peak of resident memory against the file's size.
#include "core/document/PlavoraExeDoc.h"
#include "core/document/tests/HeadlessProgram.h"
#include "platform/Messages.h"
#include "plugins/tests/GeneratedProjectFiles.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using projectgen::ProjectMix;

// Generated project files in the temporary folder, removed when the benchmark ends.
const std::filesystem::path& ProjectFile(int positions, ProjectMix mix)
{
    static projectgen::GeneratedProjectFiles files(std::filesystem::temp_directory_path());
    return files.File(positions, mix);
}

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
double StatusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1));
    }
    return 0;
}

long MinorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The resident memory that an open adds at its peak, and the pages it touches first: freed memory is given
// back first, and the peak of the process is set back to what is resident now.
class PeakGrowth {
public:
    PeakGrowth()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_start = StatusKilobytes("VmRSS");
        m_faults = MinorPageFaults();
    }
    double Bytes() const { return (StatusKilobytes("VmHWM") - m_start) * 1024; }
    double PageFaults() const { return static_cast<double>(MinorPageFaults() - m_faults); }

private:
    double m_start = 0;
    long m_faults = 0;
};

void OpenProject(benchmark::State& state, ProjectMix mix)
{
    platform::ScriptedMessages noMessages;
    const int positions = static_cast<int>(state.range(0));
    const std::filesystem::path& path = ProjectFile(positions, mix);
    if (path.empty()) {
        state.SkipWithError("the project could not be generated");
        return;
    }
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    HeadlessProgram program;
    double peak = 0;
    double faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const PeakGrowth growth;
        auto document = std::make_unique<CPlavoraExeDoc>(program);
        state.ResumeTiming();
        if (!document->OnOpenDocument(path))
            state.SkipWithError("the project was not opened");
        state.PauseTiming();
        peak = std::max(peak, growth.Bytes());
        faults = growth.PageFaults();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = fileBytes / 1e6;
    state.counters["peak/file"] = peak / fileBytes;
    state.counters["page faults"] = faults;
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsIterationInvariantRate);
    if (!noMessages.Shown().empty())
        state.SkipWithError(noMessages.Shown().front().text.c_str());
}

void OpenPlainProject(benchmark::State& state)
{
    OpenProject(state, ProjectMix::Plain);
}
void OpenCombinationProject(benchmark::State& state)
{
    OpenProject(state, ProjectMix::Combinations);
}

BENCHMARK(OpenPlainProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCombinationProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
