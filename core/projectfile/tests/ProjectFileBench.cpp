/*
 * Measures how long writing and reading a project file of 10000 similar positions take, with a
 * plain in-memory copy of the same bytes as the yardstick. The project and its written bytes are
 * each built once, in function-local statics. LargeFile needs LargeProject, so calling LargeFile
 * before a timed loop builds both outside the timing. Each benchmark reports throughput as
 * iterations times the file size.
 */
#include "core/position/PositionData.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/Messages.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int PositionCount = 10000;

// A priced position of two description lines and one part, about 200 bytes like a catalogue position.
CSharedBytes SampleBlob(int index)
{
    CPositionData position;
    position.SetHeader(1, 1, 1);
    DescriptionLineArray lines(2);
    lines[0].Text = "Schalterkombination " + std::to_string(index);
    lines[0].Detail1 = "Programm Lemra";
    lines[0].Detail2 = "reinwei\xDF";
    lines[1].Text = "Wechselschalter mit Rahmen 1-fach";
    UnitDataArray units(1);
    units[0].Amount = 1;
    units[0].Producer = "Hersteller";
    units[0].ArticleNr = "4711-" + std::to_string(index);
    units[0].Description = "Wechselschalter";
    units[0].ListPrice = 12.34;
    units[0].DiscountGroup = "A1";
    units[0].UnitType = 1;
    position.SetData(0x01 | 0x80, 1, 1, 12.34, 2, 3, 0, 1, nullptr, lines, &units, 0, "");
    CMemStream stream;
    // The position writes its bytes into a memory stream, and SharedCopy of that stream gives the
    // shared bytes that AppendPosition takes.
    position.WriteBlob(stream, nullptr);
    return SharedCopy(stream);
}

const CProjectData& LargeProject()
{
    // The lambda fills the project once on first use, so the static can stay const and every
    // benchmark shares it.
    static const CProjectData project = [] {
        CProjectData built;
        built.ProjectNr = "Benchmark";
        built.NumberingScheme.Rules[0] = {"#", 1, 1, "."};
        for (int i = 0; i < PositionCount; ++i)
            built.AppendPosition(SampleBlob(i));
        return built;
    }();
    return project;
}

const std::string& LargeFile()
{
    // The written file is kept as a string, so every read iteration can load exactly the same
    // bytes.
    static const std::string bytes = [] {
        CMemStream stream;
        WriteProjectFile(LargeProject(), stream);
        return std::string(reinterpret_cast<const char*>(stream.GetBuffer()), stream.GetLength());
    }();
    return bytes;
}

void BM_WriteProjectFile(benchmark::State& state)
{
    LargeFile(); // builds the project outside the timing
    for (auto _ : state) {
        CMemStream stream;
        WriteProjectFile(LargeProject(), stream);
        benchmark::DoNotOptimize(stream.GetBuffer());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(LargeFile().size()));
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMicrosecond);

void BM_ReadProjectFile(benchmark::State& state)
{
    // Any message the reader shows goes to this script instead of to a user, so the run never
    // waits.
    platform::ScriptedMessages noMessages;
    LargeFile();
    for (auto _ : state) {
        CMemStream stream;
        // A fresh stream is needed in each iteration, because ReadProjectFile takes the stream
        // over by move and the read positions keep its bytes.
        stream.LoadFromBytes(LargeFile().data(), LargeFile().size());
        CProjectData project;
        // The empty legacy reader is enough here, because the file is in the current format.
        if (ReadProjectFile(std::move(stream), project, {}) != 1)
            state.SkipWithError("the project file was refused");
        benchmark::DoNotOptimize(project.GetCount());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(LargeFile().size()));
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMicrosecond);

// The yardstick: copying the same bytes once in memory.
void BM_CopyFileBytes(benchmark::State& state)
{
    const std::string& bytes = LargeFile();
    for (auto _ : state) {
        // Allocating the copy inside the loop is timed as well, just as each read iteration fills
        // a new stream.
        std::vector<char> copy(bytes.size());
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_CopyFileBytes)->Unit(benchmark::kMicrosecond);

} // namespace
