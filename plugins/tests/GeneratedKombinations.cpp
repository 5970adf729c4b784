/*
 * Keeps a fixed table of 20 combinations and complete devices, built on first use, and copies the
 * n-th row into a CKombination. Each row holds the position kind, insert and frame programme,
 * orientation, frame extras and one Device per gang. KombinationVarietyCount gives the table size,
 * so a caller can count n upwards and reach every row. For a combination the gang count is set
 * before the segments are filled, because segments 1 to n are then reached by index; segment 0
 * takes the frame extras.
 */
#include "plugins/tests/GeneratedKombinations.h"

#include "core/position/PositionCodes.h"
#include "plugins/combination/model/Kombination.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace projectgen {

namespace {

using combination::Horizontal;
using combination::Vertical;

// One gang's device: its id, extras mask and property list are copied as they are into a segment,
// and the defaults let a row give just {id}.
struct Device {
    Device(std::int32_t id, std::int32_t extras = 0, std::vector<std::int32_t> properties = {})
        : Id(id), Extras(extras), Properties(std::move(properties))
    {
    }
    std::int32_t Id; // 0: a gang covered by the device to its left
    std::int32_t Extras;
    std::vector<std::int32_t> Properties;
};

// One table row; Kind decides whether SetUpKombination applies the gang count, frame programme and
// frame extras.
struct Variety {
    int Kind;
    std::int32_t InsertProgramme;
    std::int32_t FrameProgramme;
    std::int32_t Orientation;
    std::int32_t FrameExtras;
    std::vector<Device> Devices; // gangs 1 to n, or the complete device
};

// Programmes of the demo catalogue: Lemra 11 reinweiß, 12 alu, 13 anthrazit; Lemra Glas frames 31 and 32;
// Tesvar 21 cremeweiß, 22 schwarz matt; Humeo IP44 41.
const std::vector<Variety>& Varieties()
{
    // A function-local static is built once, on the first call, and every later call returns the
    // same 20 rows.
    static const std::vector<Variety> varieties{
        {PositionKind::Kombination, 11, 11, Vertical, 0, {{101}}},
        {PositionKind::Kombination, 11, 11, Vertical, 0, {{201}}},
        {PositionKind::CompleteDevice, 11, 0, Vertical, 0, {{50011}}},
        {PositionKind::Kombination, 12, 12, Vertical, 0, {{201}}},
        {PositionKind::Kombination, 12, 12, Vertical, 0, {{301}, {0}}},
        {PositionKind::CompleteDevice, 41, 0, Vertical, 0, {{60011}}},
        {PositionKind::Kombination, 21, 21, Vertical, 0, {{201}}},
        {PositionKind::Kombination, 11, 11, Vertical, 0, {{111, 0, {2, 6}}}},
        {PositionKind::CompleteDevice, 41, 0, Horizontal, 0, {{60012}}},
        {PositionKind::Kombination, 13, 13, Horizontal, 0, {{201, 2}}},
        {PositionKind::CompleteDevice, 12, 0, Vertical, 0, {{50021}}},
        {PositionKind::Kombination, 11, 11, Vertical, 0, {{321}}},
        {PositionKind::Kombination, 11, 31, Vertical, 0, {{101, 2}, {102}, {221}}},
        {PositionKind::Kombination, 22, 22, Horizontal, 0, {{201}}},
        {PositionKind::Kombination, 11, 11, Vertical, 0, {{131}, {141}}},
        {PositionKind::CompleteDevice, 41, 0, Vertical, 0, {{60001}}},
        {PositionKind::Kombination, 11, 11, Vertical, 1, {{101, 1, {6}}}},
        {PositionKind::CompleteDevice, 41, 0, Vertical, 0, {{60002}}},
        {PositionKind::Kombination, 13, 13, Vertical, 0, {{102}}},
        {PositionKind::Kombination, 23, 23, Vertical, 0, {{101}}},
    };
    return varieties;
}

} // namespace

int KombinationVarietyCount()
{
    // The row count, 20, cast to int for callers that count with int.
    return static_cast<int>(Varieties().size());
}

void SetUpKombination(int n, combination::CKombination& kombination)
{
    // The modulo lets a caller pass a running count: n = 23 with 20 rows picks index 3, a one-gang
    // vertical combination of programme 12.
    const Variety& variety = Varieties()[static_cast<std::size_t>(n) % Varieties().size()];
    kombination.SetType(variety.Kind);
    kombination.SetOrientation(variety.Orientation);
    kombination.SetInsertProgramme(variety.InsertProgramme);
    // Complete devices skip this block, so they get no gang count, no frame programme and no frame
    // extras.
    if (variety.Kind == PositionKind::Kombination) {
        // One gang per Device entry, e.g. {{301}, {0}} gives two gangs; this must come before the
        // segment loop, which reaches segments up to the gang count.
        kombination.SetGangs(static_cast<int>(variety.Devices.size()));
        kombination.SetFrameProgramme(variety.FrameProgramme);
        kombination.GetSegment(0)->ExtrasMask = variety.FrameExtras;
    }
    // This also runs for complete devices: their single entry goes into segment 1.
    for (std::size_t i = 0; i < variety.Devices.size(); ++i) {
        // Segments are offset by one because segment 0 holds the frame.
        combination::CSegment& segment = *kombination.GetSegment(static_cast<int>(i) + 1);
        segment.DeviceId = variety.Devices[i].Id;
        segment.ExtrasMask = variety.Devices[i].Extras;
        segment.Properties = variety.Devices[i].Properties;
    }
}

} // namespace projectgen
