/*
 * Builds position records for combinations, complete devices and catalogue single parts, and hands
 * each one with its private data to DeliverPosition under the save context. Article reads go
 * through ReadArticle or ReadArticleAt into PriceArticle. PriceArticle applies the external price
 * list by article index, turns cents into currency and, when asked, replaces the price with the
 * host's through GetUnitPrice and RequestUnitPrice. SaveKombination reuses the member record and
 * private-data stream from call to call, while a catalogue save builds its own. The remaining host
 * questions are thin wrappers over the context's host table.
 */
#include "plugins/combination/functions/ExeFunctions.h"

#include "core/hostfunctions/UnitPriceRequest.h"
#include "core/position/PositionCodes.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "core/strings/FormatText.h"
#include "platform/Resources.h"
#include "plugins/combination/functions/HostRequests.h"
#include "plugins/combination/functions/KombinationRecord.h"
#include "plugins/combination/functions/KombinationStatus.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/common/DeliverPosition.h"
#include "plugins/common/HostPositionNumber.h"
#include "plugins/common/StringData.h"

namespace combination {

namespace {

// Every position of the plug-in has an amount and a price and carries its parts.
constexpr int kPositionFlags = PositionFlags::AmountAndPrice | PositionFlags::PartsList;
// The int that every part of the plug-in carries along.
constexpr int kPartExtraValue = 1;

// The product is a double, so the whole uint32 range converts; for example, 1234 cents give 12.34.
double CurrencyOf(std::uint32_t cents) { return cents * 0.01; }

} // namespace

CExeFunctions::CExeFunctions(const CKatalog& katalog, const std::vector<std::uint32_t>& externalPrices,
                             const platform::StringTable& strings)
    : m_katalog(katalog), m_externalPrices(externalPrices), m_strings(strings)
{
}

int CExeFunctions::SaveKombination(IKombinationRecord& combination, double amount, int noRefresh, CMemStream* out,
                                   int manualNrFlag, const std::string& manualNr)
{
    // The texts are built into the record itself, which SetData then has nothing to copy of; the record and
    // the private data are kept from save to save, so that their memory is taken once. A save that the host
    // answers by rebuilding positions is done with both before it hands its bytes over.
    CPositionData& record = m_record;
    double price = 0;
    combination.BuildTexts(price, record.Lines, record.Units);
    // The kind follows IsKombination: a combination, otherwise a complete device.
    record.SetHeader(PlugInType::Combination, 1,
                     combination.IsKombination() ? PositionKind::Kombination : PositionKind::CompleteDevice);
    // The status comes from the state bits of the last evaluation, so a combination with its error
    // bit set is still saved, marked as erroneous.
    record.SetData(kPositionFlags, PositionStatusOf(combination.GetStateBits()), 1, price, 2, amount, 0,
                   UnitCode::Piece, nullptr, record.Lines, &record.Units, manualNrFlag, manualNr);

    // A failure to write the private data is reported, and nothing is delivered.
    if (!combination.WriteData(m_privateData)) {
        PlavoraError(__FILE_NAME__, __LINE__);
        return 0;
    }
    return Deliver(record, m_privateData, out, noRefresh);
}

int CExeFunctions::SaveCatalogPosition(int articleIndex, double amount, CMemStream* out, int manualNrFlag,
                                       const std::string& manualNr)
{
    PricedArticle priced;
    // Asked without a host price, the read fails only when the article cannot be read, and that
    // case returns 0 without a message.
    if (ReadArticle(false, articleIndex, 0, priced) != 0)
        return 0;
    const ArticleRecord& article = priced.Article;
    CMemStream privateData;
    // The private data holds only the article number.
    EncodeStringData(privateData, article.ArticleNr);

    // With article A-100 "Steckdose" the line reads "<Einzelteil string>: (A-100) Steckdose".
    const std::string line =
        FormatText("%s: (%s) %s", m_strings.Get(PlavoraString::Einzelteil), article.ArticleNr, article.Text);
    // The position's parts list is this one article, at amount 1 and its list price.
    const UnitDataArray parts{PartOf(priced)};
    CPositionData record;
    record.SetHeader(PlugInType::Combination, 1, PositionKind::CatalogPart);
    record.SetData(kPositionFlags, PositionStatus::Correct, 1, priced.Price, 2, amount, 0, UnitCode::Piece, nullptr,
                   {DescriptionLine{line, {}, {}}}, &parts, manualNrFlag, manualNr);
    // A catalogue position is always delivered with no-refresh 0.
    return Deliver(record, privateData, out, 0);
}

UnitData CExeFunctions::PartOf(const PricedArticle& priced) const
{
    UnitData part;
    part.Amount = 1.0;
    m_katalog.GetFile().GetMakerText(part.Producer);
    part.ArticleNr = priced.Article.ArticleNr;
    part.Description = m_katalog.GetArticleDescription(priced.Article.Text, priced.Article.ExtraTextOffset);
    part.EAN = priced.Article.Ean;
    // Parts carry the same extra value that GetUnitPrice sends in its request.
    part.ExtraValue = kPartExtraValue;
    part.ListPrice = priced.Price;
    part.DiscountGroup = priced.Article.DiscountGroup;
    part.UnitType = UnitCode::Piece;
    return part;
}

int CExeFunctions::Deliver(const CPositionData& record, const CMemStream& privateData, CMemStream* out,
                           int noRefresh)
{
    // Any outcome other than Done, a refusal by the host included, is reported with this file and
    // line and gives 0.
    if (DeliverPosition(record, &privateData, Context, out, noRefresh) == Delivery::Done)
        return 1;
    PlavoraError(__FILE_NAME__, __LINE__);
    return 0;
}

int CExeFunctions::ReadArticleAt(bool hostPrice, std::int32_t offset, int priceFlags, PricedArticle& article) const
{
    // For offset 0 or a failed read the article is left as it was. Otherwise the index is found
    // from the offset so that the external price list can be applied by index.
    if (offset == 0 || !m_katalog.GetFile().ReadArticleAt(offset, article.Article))
        return 1;
    return PriceArticle(hostPrice, m_katalog.GetFile().GetArticleIndex(offset), priceFlags, article);
}

int CExeFunctions::ReadArticle(bool hostPrice, int index, int priceFlags, PricedArticle& article) const
{
    if (!m_katalog.GetFile().ReadArticle(index, article.Article))
        return 1;
    return PriceArticle(hostPrice, index, priceFlags, article);
}

int CExeFunctions::PriceArticle(bool hostPrice, int index, int priceFlags, PricedArticle& article) const
{
    // The external price applies only when the list has an entry at the index, so an index of −1
    // or one past the list keeps the catalogue's cents. For example, with prices {77, 4294967295}
    // index 0 costs 0.77.
    if (!m_externalPrices.empty() && index >= 0 && static_cast<std::size_t>(index) < m_externalPrices.size())
        article.Article.PriceCents = m_externalPrices[static_cast<std::size_t>(index)];
    article.Price = CurrencyOf(article.Article.PriceCents);
    if (!hostPrice)
        return 0;
    // The list price goes in and the host's price comes back into the same field, always asked in
    // document mode. The host's result (0, 2 or 1) is returned as it is.
    return GetUnitPrice(true, priceFlags, article.Price, article.Article.DiscountGroup, &article.Price);
}

int CExeFunctions::GetUnitPrice(bool documentMode, int priceFlags, double listPrice,
                                const std::string& discountGroup, double* price) const
{
    UnitPriceRequest request;
    // Without a maker text no request is sent and 1 is returned, with the price untouched.
    if (!m_katalog.GetFile().GetMakerText(request.Producer))
        return 1;
    request.DiscountGroup = discountGroup;
    request.ExtraValue = kPartExtraValue;
    request.ListPrice = listPrice;
    request.PriceFlags = priceFlags;
    return RequestUnitPrice(Context.Host, documentMode, request, price);
}

int CExeFunctions::GetPriceMode() const
{
    return RequestPriceMode(Context.Host);
}

int CExeFunctions::GetNextNumber(std::string& number) const
{
    // The host's yes or no becomes 1 or 0.
    return GetHostPositionNumber(Context.Host, 0, true, number) ? 1 : 0;
}

} // namespace combination
