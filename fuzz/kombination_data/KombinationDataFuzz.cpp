// Stored combination data as a project file or the clipboard brings it, over the demo catalogue: read into a
// combination, evaluated, described in both forms, its changes acknowledged and written again (what is
// written must read back); then inside a position of kind 1 and of kind 2 through the plug-in's rebuild
// (function 4) against the plug-ins' stand-in main program, where a rebuilt position rebuilds unchanged.

#include "core/position/PositionCodes.h"
#include "core/stream/MemStream.h"
#include "fuzz/support/AnswerMessages.h"
#include "plugins/combination/app/PlavoraApp.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/TestHost.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace combination;

struct PlugIn {
    PlugIn()
    {
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        app.Start(std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns" / "Plavora.so");
        if (LoadPlugIn(host.Table()) != 0)
            std::abort();
    }

    CTestHost host;
    CPlavoraApp& app = CPlavoraApp::Instance();
};

void ThroughTheModel(CPlavoraApp& app, const std::string& data)
{
    CMemStream stream;
    stream.LoadFromBytes(data.data(), data.size());
    const std::unique_ptr<CKombination> kombination = ReadEvaluatedKombination(app.Katalog, app.Strings, app.Exe, stream);
    if (!kombination)
        return;
    double price = 0;
    DescriptionLineArray lines;
    UnitDataArray units;
    kombination->BuildTexts(TextForm::Stored, price, lines, units);
    kombination->BuildTexts(TextForm::Dialog, price, lines, units);
    kombination->AcknowledgeChanges();
    // Acknowledging may gather more properties than the form can count: then nothing is written.
    CMemStream written;
    if (kombination->WriteData(written) && !ReadEvaluatedKombination(app.Katalog, app.Strings, app.Exe, written))
        std::abort();
}

// A well-formed position of the plug-in around the private data.
std::string PositionWith(int kind, const std::string& privateData)
{
    CommonPartBytes common;
    common.Flags = PositionFlags::AmountAndPrice | PositionFlags::PartsList;
    common.RangeStart = 1;
    common.PriceDecimals = 2;
    common.Amount = 2;
    common.Lines = {"Kombination"};
    common.ManualNrFlag = 1;
    common.ManualNr = "K1";
    return BlobBytes(PlugInType::Combination, 1, kind, privateData, common.Bytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PlugIn plugIn;
    const std::string privateData(reinterpret_cast<const char*>(data), size);
    ThroughTheModel(plugIn.app, privateData);

    CTestHost& host = plugIn.host;
    for (const int kind : {PositionKind::Kombination, PositionKind::CompleteDevice}) {
        host.Positions.clear();
        host.Load({PositionWith(kind, privateData)});
        const std::string rebuilt = host.Positions[0].Bytes;
        host.Positions.clear();
        host.Load({rebuilt});
        if (host.Positions[0].Bytes != rebuilt)
            std::abort();
    }
    host.Calls.clear();
    return 0;
}
