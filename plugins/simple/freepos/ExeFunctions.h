#pragma once

#include "core/stream/MemStream.h"
#include "plugins/common/SaveContext.h"
#include "plugins/simple/freepos/FreiePositionData.h"

#include <string>

namespace freepos {

// Builds free positions and saves them into the save context: to the host, or with save mode 4 into the
// stream of the host's rebuild call.
class CExeFunctions {
public:
    CSaveContext Context;
    // The producer of an orderable position's part (string 4001), taken at the library's start.
    std::string ProducerName;

    // Reports a failure itself ("Stream speichern fehlgeschlagen", "Error: CExeFunctions::Save").
    bool Save(const FreiePositionData& record, CMemStream* out);

private:
    CMemStream m_privateData;
};

} // namespace freepos
