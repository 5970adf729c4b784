// The article pictures as the plug-in loads them: articlepictures.csv, articlepictures.zip and products.dat
// from one input cut in three, written to a plug-in folder; then the picture of every key the index names
// (and of a few it does not) and the full description of every article.

#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFolder.h"
#include "plugins/combination/csv/CsvLine.h"
#include "plugins/combination/csv/TextLines.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace combination;

namespace {

// The first field of every line, as the index reads its keys.
std::vector<std::string> Keys(std::string_view text)
{
    std::vector<std::string> keys = {"", "OX 1"};
    CCsvLine line;
    for (const std::string_view content : TextLines(text)) {
        line.Parse(content);
        keys.push_back(line.GetString(0));
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const platform::StringTable strings = [] {
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        return MakePlavoraStrings();
    }();
    const std::vector<std::string_view> parts = SplitInput(data, size, 3);
    const std::filesystem::path csv = WriteScratchFile("PlugIns/articlepictures.csv", parts[0]);
    WriteScratchFile("PlugIns/articlepictures.zip", parts[1]);
    WriteScratchFile("PlugIns/products.dat", parts[2]);

    CKatalog katalog(strings);
    katalog.Load(csv.parent_path());
    constexpr std::size_t limit = 100000; // a small buffer, so that pictures larger than it are met too
    for (const std::string& key : Keys(parts[0])) {
        const ArticlePicture picture = katalog.GetPicture(key, limit);
        Require(picture.Bytes.size() <= limit, "a picture fits its buffer");
        Require(picture.Bytes.empty() || picture.DeviationCode != 0, "code 0 gives no picture");
        Require(picture.Type == PictureTypeOf(picture.FileName), "the type follows the file name");
    }
    const CFileHersteller& file = katalog.GetFile();
    for (int index = 0; index < file.GetArticleCount(); ++index) {
        ArticleRecord article;
        if (file.ReadArticle(index, article))
            Require(katalog.GetArticleDescription(article.Text, article.ExtraTextOffset).starts_with(article.Text),
                    "the description starts with the article text");
    }
    return 0;
}
