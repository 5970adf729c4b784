#pragma once

#include <cstdint>
#include <vector>

namespace combination {

class CFileHersteller;
class CSegment;
struct PropertyChoice;
struct VariantRecord;

// Decides whether one slot of a combination can be built in a switch programme and orientation: finds the
// device in the programme, picks the variant for the orientation and the ticked extras, and resolves the
// device's property lists against the chosen properties.
class CSegmentCheck {
public:
    explicit CSegmentCheck(const CFileHersteller& catalog) : m_catalog(catalog) {}

    // Writes the segment's evaluation results.
    void Check(CSegment& segment, std::int32_t programmeId, std::int32_t orientation);

    const CFileHersteller& GetCatalog() const { return m_catalog; }

private:
    // Adds what a variant record brings to the segment; returns its property lists.
    std::vector<std::int32_t> ApplyVariant(CSegment& segment, std::int32_t variantOffset);
    // Chooses an entry of a property list for the chosen properties; -1 for an empty list.
    int ResolvePropertyList(std::int32_t listOffset, PropertyChoice& chosen);

    const CFileHersteller& m_catalog;
    // The chosen properties still to be satisfied, and those set without being chosen (record offsets).
    std::vector<std::int32_t> m_wanted;
    std::vector<std::int32_t> m_unasked;
};

} // namespace combination
