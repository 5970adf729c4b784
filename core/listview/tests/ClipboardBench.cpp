#include "core/listview/ClipboardCommands.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "platform/Messages.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

// Copied positions of three description lines pasted at the end of an empty project: the payload is read,
// every position taken over and the project renumbered.
void PasteAtTheEnd(benchmark::State& state)
{
    listtest::Document document;
    listtest::TestPlugIns plugIns(document);
    listtest::MemoryClipboard clipboard;
    CPositionClipboardCommands commands(document, plugIns.Registry(), clipboard);
    listtest::BlobFields position;
    position.Lines = {"Rahmen 1-fach", "Schalter", "Wippe"};
    for (int i = 0; i < state.range(0); ++i)
        document.Project.AppendPosition(listtest::Blob(position));
    std::vector<int> all(document.Project.GetCount());
    std::iota(all.begin(), all.end(), 0);
    commands.OnEditCopy(all);

    platform::ScriptedMessages messages;
    for (auto _ : state) {
        state.PauseTiming();
        document.Project.RemoveAllPositions();
        messages.QueueAnswer(platform::MessageAnswer::Yes);
        state.ResumeTiming();
        commands.OnEditPaste({});
    }
    state.counters["positions"] = static_cast<double>(document.Project.GetCount());
}
BENCHMARK(PasteAtTheEnd)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
