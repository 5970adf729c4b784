#pragma once

#include <cstdint>
#include <string>

namespace combination {

// One single part of a segment: the article record with its price worked out.
struct PartRecord {
    std::string ArticleNr;
    std::string Text;
    std::string Ean; // the second article key
    std::int32_t Reserved = 0;
    std::int32_t ExtraTextOffset = 0;
    double Price = 0;
    std::string DiscountGroup;
};

// Reads a part's article with its price: the list price (from the external price list when one is in use),
// or the host's price of the part in the document's price display mode.
class IPartPrices {
public:
    virtual ~IPartPrices() = default;
    // False when no article starts at the offset; a failed host request still gives the article.
    virtual bool ReadPart(bool hostPrice, std::int32_t offset, PartRecord& part) = 0;
};

} // namespace combination
