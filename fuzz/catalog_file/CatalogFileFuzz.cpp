// products.dat opened as the combination plug-in opens it, then every lookup over what the catalogue
// indexed: articles by index, offset, number and second key, the search, the devices of the trees and of
// every programme with their variants, property lists and properties, pictures, id lists and groups.

#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/catalog/tests/CatalogWalk.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace combination;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const platform::StringTable strings = [] {
        AnswerMessagesWith(platform::MessageAnswer::Yes);
        return MakePlavoraStrings();
    }();
    CFileHersteller catalog(strings);
    if (catalog.OpenBytes(std::string(reinterpret_cast<const char*>(data), size)) != 1)
        return 0;
    const std::size_t found = WalkCatalog(catalog);
    Require(WalkCatalog(catalog) == found, "the same questions get the same answers");
    const int articles = catalog.GetArticleCount();
    for (int index = 0; index < articles; ++index) {
        Require(catalog.GetArticleIndex(catalog.GetArticleOffset(index)) == index, "index and offset agree");
        ArticleRecord article;
        if (!catalog.ReadArticle(index, article))
            continue;
        const int first = catalog.FindArticle(article.ArticleNr);
        Require(first >= 0 && first <= index, "an article's number finds it or an earlier one");
        // The search is linear; it is asked for the first, the middle and the last article.
        if (index == 0 || index == articles / 2 || index == articles - 1)
            Require(catalog.SearchArticle(article.ArticleNr, index) == index, "the search finds the article itself");
    }
    return 0;
}
