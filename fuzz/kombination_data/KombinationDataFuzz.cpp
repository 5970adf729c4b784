// Stored combination data as a file or the clipboard brings it: read into a combination over the demo
// catalogue, evaluated, described in both forms, its changes acknowledged, and written again; what is
// written must read back.

#include "core/stream/MemStream.h"
#include "fuzz/support/AnswerMessages.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/PartRecord.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace combination;

class ListPrices : public IPartPrices {
public:
    explicit ListPrices(const CFileHersteller& catalog) : m_catalog(catalog) {}
    bool ReadPart(bool, std::int32_t offset, PartRecord& part) override
    {
        ArticleRecord article;
        if (!m_catalog.ReadArticleAt(offset, article))
            return false;
        part = {article.ArticleNr, article.Text, article.Ean, article.Reserved, article.ExtraTextOffset,
                article.PriceCents * 0.01, article.DiscountGroup};
        return true;
    }

private:
    const CFileHersteller& m_catalog;
};

struct Catalogue {
    Catalogue()
    {
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        if (katalog.Load(std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns") != 1)
            std::abort();
    }

    platform::StringTable strings = MakePlavoraStrings();
    CKatalog katalog{strings};
    ListPrices prices{katalog.GetFile()};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Catalogue catalogue;
    CMemStream stream;
    stream.LoadFromBytes(data, size);
    CKombination kombination{catalogue.katalog, catalogue.strings, catalogue.prices};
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
    CKombination reread{catalogue.katalog, catalogue.strings, catalogue.prices};
    if (kombination.WriteData(written) && !reread.ReadData(written))
        std::abort();
    return 0;
}
