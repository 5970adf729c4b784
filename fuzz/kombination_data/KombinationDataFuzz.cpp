// Stored combination data as a file or the clipboard brings it: read into a combination over the demo
// catalogue, evaluated, described in both forms, its changes acknowledged, and written again; what is
// written must read back.

#include "core/stream/MemStream.h"
#include "fuzz/support/AnswerMessages.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace combination;

struct Catalogue {
    Catalogue()
    {
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        if (katalog.Load(std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns") != 1)
            std::abort();
    }

    platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog{strings};
    std::vector<std::uint32_t> externalPrices;
    CExeFunctions exe{katalog, externalPrices, strings};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Catalogue catalogue;
    CMemStream stream;
    stream.LoadFromBytes(data, size);
    CKombination kombination{catalogue.katalog, catalogue.strings, catalogue.exe};
    if (!kombination.ReadData(stream))
        return 0;
    kombination.Evaluate();
    double price = 0;
    DescriptionLineArray lines;
    UnitDataArray units;
    kombination.BuildTexts(TextForm::Stored, price, lines, units);
    kombination.BuildTexts(TextForm::Dialog, price, lines, units);
    kombination.AcknowledgeChanges();
    kombination.Evaluate();

    // Acknowledging may gather more properties than the form can count: then nothing is written.
    CMemStream written;
    CKombination reread{catalogue.katalog, catalogue.strings, catalogue.exe};
    if (kombination.WriteData(written) && !reread.ReadData(written))
        std::abort();
    return 0;
}
