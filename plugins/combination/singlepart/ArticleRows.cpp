/*
 * Builds the four columns of an article row from a host read. The read's result picks one of three
 * rows: the error text in every column, a row with a price, or a row with the price left empty.
 * The whole-catalogue list reads by article index and looks up the description with its extra
 * text. The folder list reads by record offset and uses the article's text as it is.
 */
#include "plugins/combination/singlepart/ArticleRows.h"

#include "core/strings/FormatText.h"
#include "platform/Resources.h"
#include "plugins/combination/functions/ExeFunctions.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

// What a host price request answers when the document shows no prices.
constexpr int kNoPriceShown = 2;

ArticleRow FailedRow(const platform::StringTable& strings)
{
    // The same error text fills all four columns, so the row is visibly unusable.
    const std::string failed = strings.Get(PlavoraString::PriceError);
    return {failed, failed, failed, failed};
}

ArticleRow RowOf(int readResult, const PricedArticle& priced, std::string description,
                 const platform::StringTable& strings)
{
    // Result 1 discards everything read; any other result fills the row, and only kNoPriceShown
    // drops the price.
    if (readResult == 1)
        return FailedRow(strings);
    return {priced.Article.ArticleNr, std::move(description), priced.Article.DiscountGroup,
            readResult != kNoPriceShown ? FormatPrice(priced.Price) : std::string()};
}

} // namespace

ArticleRow CatalogArticleRow(const CExeFunctions& exe, const CKatalog& katalog, const platform::StringTable& strings,
                             int index)
{
    PricedArticle priced;
    const int result = exe.ReadArticle(true, index, 0, priced);
    // The description is looked up only after a good read, since a failed read's row ignores it.
    return RowOf(result, priced,
                 result == 1 ? std::string()
                             : katalog.GetArticleDescription(priced.Article.Text, priced.Article.ExtraTextOffset),
                 strings);
}

ArticleRow FolderArticleRow(const CExeFunctions& exe, const platform::StringTable& strings, std::int32_t offset)
{
    PricedArticle priced;
    const int result = exe.ReadArticleAt(true, offset, 0, priced);
    return RowOf(result, priced, priced.Article.Text, strings);
}

} // namespace combination
