#pragma once

#include "core/position/UnitData.h"
#include "core/stream/ByteReader.h"

#include <functional>

class CMemStream;

namespace combination {

// An evaluated combination or complete device as its save needs it. The combination model provides it.
class IKombinationRecord {
public:
    virtual ~IKombinationRecord() = default;
    // Kind 1; otherwise a complete device, kind 2.
    virtual bool IsKombination() const = 0;
    // The KombinationState bits of the last evaluation.
    virtual int GetStateBits() const = 0;
    // The lines, merged parts and price of the stored form: list prices, header line first, programme details.
    virtual void BuildTexts(double& price, DescriptionLineArray& lines, UnitDataArray& units) = 0;
    // The private data (KombinationData); false when it cannot be written.
    virtual bool WriteData(CMemStream& stream) const = 0;
};

// Reads stored KombinationData into a combination evaluated against the current catalogue, which the reader
// keeps until its next read; null when the data is refused.
using KombinationReader = std::function<IKombinationRecord*(CByteReader privateData)>;

} // namespace combination
