// The private data of the title, free-position and text-line plug-ins: read directly by each plug-in's
// reader, then inside a position of each plug-in through its rebuild (function 4) and its edit (function 2,
// the dialog confirmed unchanged), against the plug-ins' stand-in main program.

#include "core/position/PositionCodes.h"
#include "core/stream/ByteReader.h"
#include "fuzz/support/AnswerMessages.h"
#include "plugins/common/StringData.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/TestHost.h"
#include "plugins/simple/freepos/FreiePositionData.h"
#include "plugins/simple/freepos/FreiePositionPlugIn.h"
#include "plugins/simple/textline/TextzeilePlugIn.h"
#include "plugins/simple/title/TitelData.h"
#include "plugins/simple/title/TitelPlugIn.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Dialogs that are confirmed with what they show.
struct ConfirmingDialogs : title::ITitelDialogs, freepos::IFreiePositionDialogs, textline::ITextzeileDialogs {
    int RunTitelAuswahl() override { return title::TitelChoice::Titel; }
    bool RunTitel(title::TitelValues&) override { return true; }
    bool RunFreiePosition(freepos::FreiePositionFields&) override { return true; }
    bool RunTextzeile(std::string&) override { return true; }
};

struct PlugIns {
    PlugIns()
    {
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        title::LoadPlugIn(host.Table());
        freepos::LoadPlugIn(host.Table());
        textline::LoadPlugIn(host.Table());
        title::CTitelPlugIn::Instance().Dialogs = &dialogs;
        freepos::CFreiePositionPlugIn::Instance().Dialogs = &dialogs;
        textline::CTextzeilePlugIn::Instance().Dialogs = &dialogs;
    }

    CTestHost host;
    ConfirmingDialogs dialogs;
};

// Each reader reads the bytes where they lie, so that a read past their end is a fault the sanitizer reports.
void ReadDirectly(const std::string& privateData)
{
    const CByteReader bytes(privateData.data(), privateData.size());
    std::string text;
    int level = 0;
    ReadTitelData(bytes, text, level);
    FreiePositionData record;
    ReadFreiePositionData(bytes, record);
    DecodeStringData(bytes, &text);
}

// A well-formed position of the plug-in around the private data.
std::string PositionWith(int plugInTyp, int kind, int flags, const std::string& privateData)
{
    CommonPartBytes common;
    common.Flags = flags;
    common.RangeStart = 1;
    common.PriceDecimals = 2;
    common.Amount = 1;
    common.AmountDecimals = 2;
    common.Lines = {"Zeile"};
    return BlobBytes(plugInTyp, 1, kind, privateData, common.Bytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PlugIns plugIns;
    const std::string privateData(reinterpret_cast<const char*>(data), size);
    ReadDirectly(privateData);

    struct Kind {
        int plugInTyp;
        int kind;
        int flags;
    };
    constexpr Kind kKinds[] = {
        {PlugInType::Title, PositionKind::Titel, PositionFlags::Title | PositionFlags::RebuildOnRenumber},
        {PlugInType::Title, PositionKind::TitelSumme, PositionFlags::TitleSum | PositionFlags::RangeSum},
        {PlugInType::FreePosition, PositionKind::Single, PositionFlags::AmountAndPrice},
        {PlugInType::TextLine, PositionKind::Single, PositionFlags::NoNumber},
    };
    CTestHost& host = plugIns.host;
    for (const Kind& kind : kKinds) {
        const std::string bytes = PositionWith(kind.plugInTyp, kind.kind, kind.flags, privateData);
        host.Positions.clear();
        host.Load({bytes});
        host.Renumber(true);
        host.Call(kind.plugInTyp, PlugInFunction::EditPosition, 0, ToExeArg(bytes.data()),
                  static_cast<ExeArg>(bytes.size()));
    }
    host.Calls.clear();
    return 0;
}
