#pragma once

#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/functions/ExeFunctions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

class CFileHersteller;
class CSegment;
struct PropertyChoice;

// What the text build of a checked segment gives.
struct SegmentTexts {
    std::string DeviceText;
    std::string Headline;
    std::vector<std::string> Extras;
    std::vector<std::string> Descriptions;
    std::vector<std::string> FurtherTexts;
    std::vector<std::string> SetProperties;
    std::vector<std::string> UnsettableProperties;
    std::vector<std::string> NewProperties;
    std::vector<PricedArticle> Parts;
    std::string ArticleList; // "(" the article numbers, separated by ", " ")"; empty without parts
    double TotalPrice = 0;

    // Empties every text and list, keeping their memory for the next segment.
    void Clear();
};

// Decides whether one slot of a combination can be built in a switch programme and orientation: finds the
// device in the programme, picks the variant for the orientation and the ticked extras, and resolves the
// device's property lists against the chosen properties. It also turns a checked segment into texts and
// single parts with prices.
class CSegmentCheck {
public:
    // Parts are read with their prices through the position builder.
    CSegmentCheck(const CFileHersteller& catalog, const platform::StringTable& strings, const CExeFunctions& exe)
        : m_catalog(catalog), m_strings(strings), m_exe(exe)
    {
    }

    // Writes the segment's evaluation results.
    void Check(CSegment& segment, std::int32_t programmeId, std::int32_t orientation);
    // Fills GetTexts() from a checked segment: with host prices in the document's price display mode when
    // hostPrices, else list prices. A device that the catalogue does not know turns the segment's status to
    // an error. Only a segment of status ok has parts; an offset where no article starts gives none.
    void BuildTexts(CSegment& segment, bool hostPrices);
    const SegmentTexts& GetTexts() const { return m_texts; }

    const CFileHersteller& GetCatalog() const { return m_catalog; }

private:
    // Adds what a variant record brings to the segment; returns its property lists.
    std::vector<std::int32_t> ApplyVariant(CSegment& segment, std::int32_t variantOffset);
    // Chooses an entry of a property list for the chosen properties; -1 for an empty list.
    int ResolvePropertyList(std::int32_t listOffset, PropertyChoice& chosen);

    // The texts of property records or text records, appended.
    void AddPropertyTexts(const std::vector<std::int32_t>& offsets, std::vector<std::string>& texts) const;
    void AddTextRecordTexts(const std::vector<std::int32_t>& offsets, std::vector<std::string>& texts) const;
    // The headline of the segment's texts, after its device text.
    void SetHeadline(const CSegment& segment);

    const CFileHersteller& m_catalog;
    const platform::StringTable& m_strings;
    const CExeFunctions& m_exe;
    SegmentTexts m_texts;
    // The variant record read last; kept so that its lists' memory is taken once.
    VariantRecord m_variant;
    // The chosen properties still to be satisfied, and those set without being chosen (record offsets).
    std::vector<std::int32_t> m_wanted;
    std::vector<std::int32_t> m_unasked;
};

} // namespace combination
