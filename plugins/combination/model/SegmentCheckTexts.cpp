// The texts and single parts of a checked segment.
#include "plugins/combination/model/SegmentCheck.h"

#include "core/strings/FormatText.h"
#include "platform/Resources.h"
#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/model/Segment.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

namespace {

// The price flags of a part's host price: the list price (the host then prices in the document's mode).
constexpr int kListPriceFlags = 1;

} // namespace

// Resets every field, so a BuildTexts call that returns early for a segment that is not Ok leaves
// no parts, no article list and no total from an earlier segment.
void SegmentTexts::Clear()
{
    DeviceText.clear();
    Headline.clear();
    for (std::vector<std::string>* texts :
         {&Extras, &Descriptions, &FurtherTexts, &SetProperties, &UnsettableProperties, &NewProperties})
        texts->clear();
    Parts.clear();
    ArticleList.clear();
    TotalPrice = 0;
}

// Fills m_texts for one segment and may lower its Status to Error. The device text must be read
// before SetHeadline, which uses both that text and the status. Extras, descriptions and property
// texts are gathered for every status, but only an Ok segment gets parts and a price. hostPrices
// is only passed on to m_exe.ReadArticleAt.
void CSegmentCheck::BuildTexts(CSegment& segment, bool hostPrices)
{
    m_texts.Clear();
    // A device text that cannot be read turns even an Ok segment into an error here. The headline
    // then takes its error form, and no parts are read below.
    if (!m_catalog.GetDeviceText(segment.DeviceId, m_texts.DeviceText))
        segment.Status = SegmentStatus::Error;
    SetHeadline(segment);
    m_texts.Extras = m_catalog.GetDeviceExtrasTexts(segment.DeviceId, segment.ExtrasMask);
    AddTextRecordTexts(segment.DescriptionTexts, m_texts.Descriptions);
    AddTextRecordTexts(segment.FurtherTexts, m_texts.FurtherTexts);
    AddPropertyTexts(segment.SetProperties, m_texts.SetProperties);
    AddPropertyTexts(segment.UnsettableProperties, m_texts.UnsettableProperties);
    AddPropertyTexts(segment.NewProperties, m_texts.NewProperties);
    // Empty, Covered and Error segments end here with their texts. They keep no parts, an empty
    // article list and a total of 0.
    if (segment.Status != SegmentStatus::Ok)
        return;
    for (const std::int32_t offset : segment.Parts) {
        // An offset with a negative article index adds nothing: no part, no price and no entry in
        // the list.
        if (m_catalog.GetArticleIndex(offset) < 0)
            continue;
        // A failed host request leaves the price as the request left it.
        PricedArticle& part = m_texts.Parts.emplace_back();
        m_exe.ReadArticleAt(hostPrices, offset, kListPriceFlags, part);
        m_texts.TotalPrice += part.Price;
        // Builds "(A, B)": the first article opens the bracket and each later one is preceded by
        // ", ". For example, E-101 then W-102 gives "(E-101, W-102)".
        m_texts.ArticleList += m_texts.ArticleList.empty() ? "(" : ", ";
        m_texts.ArticleList += part.Article.ArticleNr;
    }
    // Only a list that was opened is closed, so a segment without articles keeps an empty string
    // rather than "()".
    if (!m_texts.ArticleList.empty())
        m_texts.ArticleList += ")";
}

// An Error headline is the string chosen by Reason (not in programme, no variant, otherwise the
// general device error), formatted with the device text. A Covered headline is a fixed string. Ok
// and Empty segments show the device text itself.
void CSegmentCheck::SetHeadline(const CSegment& segment)
{
    if (segment.Status == SegmentStatus::Error) {
        const int id = segment.Reason == SegmentReason::NotInProgramme ? PlavoraString::DeviceNotInProgramme
                       : segment.Reason == SegmentReason::NoVariant    ? PlavoraString::DeviceNoVariant
                                                                       : PlavoraString::DeviceError;
        m_texts.Headline = FormatText(m_strings.Get(id), m_texts.DeviceText);
    } else if (segment.Status == SegmentStatus::Covered) {
        m_texts.Headline = m_strings.Get(PlavoraString::SegmentCovered);
    } else {
        m_texts.Headline = m_texts.DeviceText;
    }
}

// A text is appended for each offset before ReadProperty runs, so there is one text per offset
// whatever the read does. The id read back is discarded.
void CSegmentCheck::AddPropertyTexts(const std::vector<std::int32_t>& offsets, std::vector<std::string>& texts) const
{
    for (const std::int32_t offset : offsets) {
        std::int32_t id = 0;
        m_catalog.ReadProperty(offset, id, texts.emplace_back());
    }
}

void CSegmentCheck::AddTextRecordTexts(const std::vector<std::int32_t>& offsets,
                                       std::vector<std::string>& texts) const
{
    // As with properties, an entry is appended for each offset before the read fills it.
    for (const std::int32_t offset : offsets)
        m_catalog.ReadTextRecord(offset, texts.emplace_back());
}

} // namespace combination
