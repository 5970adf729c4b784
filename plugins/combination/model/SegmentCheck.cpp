/*
 * Checks one segment against the catalogue and records the results on it. Check goes from the
 * device to the programme's variant list and then to the variant for the orientation and extras.
 * Each applied variant adds parts, texts, span and frame data, and appends the properties the
 * catalogue sets to m_unasked. Resolving the property lists then consumes the chosen properties in
 * m_wanted. What remains splits the chosen ones into set and unsettable, and the unasked ones
 * become new. Both buffers are members reset inside Check, so one check runs at a time.
 */
#include "plugins/combination/model/SegmentCheck.h"

#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/model/Segment.h"
#include "plugins/combination/model/SegmentCodes.h"

#include <algorithm>

namespace combination {

namespace {

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void AddOnce(std::vector<std::int32_t>& values, std::int32_t value)
{
    if (!Contains(values, value))
        values.push_back(value);
}

} // namespace

void CSegmentCheck::Check(CSegment& segment, std::int32_t programmeId, std::int32_t orientation)
{
    // The results start over; a segment without a device stays Empty.
    segment.Reset();
    if (segment.DeviceId == 0)
        return;
    // An integrated frame counts as ok without asking the catalogue.
    if (segment.DeviceId == DeviceIds::IntegratedFrame) {
        segment.Status = SegmentStatus::Ok;
        return;
    }
    const ProgrammeEntry* programme = m_catalog.GetProgramme(programmeId);
    if (programme == nullptr) {
        segment.Status = SegmentStatus::Error;
        return;
    }
    const std::int32_t deviceOffset = m_catalog.FindDeviceOffset(segment.DeviceId);
    // A device that is not found gives offset 0 and counts as not in the programme.
    const std::int32_t variants = deviceOffset == 0 ? 0 : m_catalog.FindVariantList(*programme, deviceOffset);
    if (variants == 0) {
        segment.Status = SegmentStatus::Error;
        segment.Reason = SegmentReason::NotInProgramme;
        return;
    }
    const std::int32_t variant = m_catalog.FindVariant(variants, orientation, segment.ExtrasMask);
    if (variant == 0) {
        segment.Status = SegmentStatus::Error;
        segment.Reason = SegmentReason::NoVariant;
        return;
    }

    segment.Status = SegmentStatus::Ok;
    m_unasked.clear();
    // m_unasked is cleared before the first variant, so it gathers only this check's set
    // properties.
    const std::vector<std::int32_t> propertyLists = ApplyVariant(segment, variant);

    m_wanted.clear();
    for (const std::int32_t id : segment.Properties)
        if (const std::int32_t offset = m_catalog.FindPropertyOffset(id); offset != 0)
            AddOnce(m_wanted, offset);
    // Resolution consumes m_wanted, so this copy of the chosen offsets is kept for SetProperties.
    const std::vector<std::int32_t> chosen = m_wanted;

    PropertyChoice choice;
    // The first list's choice may lead to a nested variant whose own first list fills Choice2; a
    // second top-level list then overwrites Choice2.
    if (!propertyLists.empty()) {
        segment.Choice1 = ResolvePropertyList(propertyLists[0], choice);
        if (segment.Choice1 >= 0 && choice.VariantOffset != 0) {
            const std::vector<std::int32_t> nested = ApplyVariant(segment, choice.VariantOffset);
            if (!nested.empty()) {
                segment.Choice2 = ResolvePropertyList(nested[0], choice);
                if (segment.Choice2 >= 0 && choice.VariantOffset != 0)
                    ApplyVariant(segment, choice.VariantOffset);
            }
        }
    }
    if (propertyLists.size() > 1) {
        segment.Choice2 = ResolvePropertyList(propertyLists[1], choice);
        if (segment.Choice2 >= 0 && choice.VariantOffset != 0)
            ApplyVariant(segment, choice.VariantOffset);
    }

    // A chosen property that the catalogue sets by itself is no change.
    std::erase_if(m_wanted, [this](std::int32_t offset) {
        if (!Contains(m_unasked, offset))
            return false;
        // Every copy of the offset leaves the unasked list.
        std::erase(m_unasked, offset);
        return true;
    });
    if (!m_wanted.empty() || !m_unasked.empty())
        segment.Reason = SegmentReason::PropertiesChanged;
    segment.NewProperties = m_unasked;
    segment.UnsettableProperties = m_wanted;
    // SetProperties keeps the chosen order: chosen A and B with B unsettable gives [A].
    for (const std::int32_t offset : chosen)
        if (!Contains(m_wanted, offset))
            segment.SetProperties.push_back(offset);
}

std::vector<std::int32_t> CSegmentCheck::ApplyVariant(CSegment& segment, std::int32_t variantOffset)
{
    VariantRecord& record = m_variant;
    // An unreadable record adds nothing and returns no lists, which ends any nesting.
    if (!m_catalog.ReadVariantRecord(variantOffset, record))
        return {};
    segment.Parts.insert(segment.Parts.end(), record.Articles.begin(), record.Articles.end());
    for (const std::int32_t text : record.Texts)
        AddOnce(segment.DescriptionTexts, text);
    for (const std::int32_t text : record.FurtherTexts)
        AddOnce(segment.FurtherTexts, text);
    segment.RaiseSpan(record.Span);
    // Zero fields keep the earlier variant's frame values, so a later variant overrides only what
    // it sets.
    if (record.FrameCode != 0)
        segment.FrameCode = record.FrameCode;
    if (record.FrameAddend != 0)
        segment.FrameAddend = record.FrameAddend;
    // Set properties are appended as they come and may repeat.
    m_unasked.insert(m_unasked.end(), record.Properties.begin(), record.Properties.end());
    return record.PropertyLists;
}

int CSegmentCheck::ResolvePropertyList(std::int32_t listOffset, PropertyChoice& chosen)
{
    const std::vector<PropertyChoice> choices = m_catalog.ReadPropertyList(listOffset);
    // The first wanted offset, in chosen order, that the list contains wins. It is removed from
    // m_wanted and its index in the list is returned.
    for (auto wanted = m_wanted.begin(); wanted != m_wanted.end(); ++wanted) {
        const auto match = std::find_if(choices.begin(), choices.end(), [&](const PropertyChoice& c) {
            return c.PropertyOffset == *wanted;
        });
        if (match != choices.end()) {
            m_wanted.erase(wanted);
            chosen = *match;
            return static_cast<int>(match - choices.begin());
        }
    }
    // Without a match the first entry is taken and counts as set unasked, so with nothing chosen
    // every non-empty list gives index 0.
    if (choices.empty())
        return -1;
    AddOnce(m_unasked, choices.front().PropertyOffset);
    chosen = choices.front();
    return 0;
}

} // namespace combination
