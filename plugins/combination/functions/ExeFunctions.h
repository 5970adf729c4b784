#pragma once

#include "core/position/PositionData.h"
#include "core/position/UnitData.h"
#include "core/stream/MemStream.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/common/SaveContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

class CKatalog;
class IKombinationRecord;

// A catalogue article with its price in the currency: the list price (from the external price list when one
// is in use), or the price that the host makes of it.
struct PricedArticle {
    ArticleRecord Article;
    double Price = 0;
};

// Builds the plug-in's positions and saves them into the save context: to the host, or with an out stream
// into the stream of the host's rebuild call. It also reads articles with their prices and asks the host for
// prices, the price display mode and the number of a new position.
class CExeFunctions {
public:
    CExeFunctions(const CKatalog& katalog, const std::vector<std::uint32_t>& externalPrices,
                  const platform::StringTable& strings);

    CSaveContext Context;

    // A combination (kind 1) or complete device (kind 2) with the caller's amount and typed-in number. The
    // no-refresh flag, passed on as 0 or 1, keeps the host from renumbering after a replacement. 1 done;
    // 0 after the failure was reported.
    int SaveKombination(IKombinationRecord& combination, double amount, int noRefresh, CMemStream* out,
                        int manualNrFlag, const std::string& manualNr);
    // A catalogue single part (kind 3) of the article with its list price. 1 done; 0 when the article cannot
    // be read (nothing is said) or after a reported failure.
    int SaveCatalogPosition(int articleIndex, double amount, CMemStream* out, int manualNrFlag,
                            const std::string& manualNr);

    // The article at a record offset or an index. With hostPrice its price is the host's (host function 10
    // with the price flags), else its list price. 1 for offset 0 or an article that cannot be read; else 0,
    // or the host's result when its price was asked for.
    int ReadArticleAt(bool hostPrice, std::int32_t offset, int priceFlags, PricedArticle& article) const;
    int ReadArticle(bool hostPrice, int index, int priceFlags, PricedArticle& article) const;

    // The single part of an article as positions carry it: amount 1, the catalogue's maker as producer, the
    // full description, the second key as EAN, the article's price as list price, unit "Stk.".
    UnitData PartOf(const PricedArticle& article) const;

    // The host's price of a part of the catalogue's maker: in the document's price display mode, or with the
    // price flags. The host's result; 1 when the catalogue names no maker.
    int GetUnitPrice(bool documentMode, int priceFlags, double listPrice, const std::string& discountGroup,
                     double* price) const;
    // The host's price display mode; 0 when the host cannot say.
    int GetPriceMode() const;
    // The number the host proposes for a new position; 0 when it has none.
    int GetNextNumber(std::string& number) const;

private:
    // The price of an article read at its index (-1: not known); see ReadArticle.
    int PriceArticle(bool hostPrice, int index, int priceFlags, PricedArticle& article) const;
    // Writes the record into the out stream or hands it to the host; reports a failure.
    int Deliver(const CPositionData& record, const CMemStream& privateData, CMemStream* out, int noRefresh);

    const CKatalog& m_katalog;
    const std::vector<std::uint32_t>& m_externalPrices;
    const platform::StringTable& m_strings;
    CPositionData m_record;
    CMemStream m_privateData;
};

} // namespace combination
