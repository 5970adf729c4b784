#pragma once

#include "core/stream/MemStream.h"
#include "plugins/common/SaveContext.h"

#include <string>

namespace textline {

// Builds text lines and saves them into the save context: to the host, or with save mode 4 into the
// stream of the host's rebuild call.
class CExeFunctions {
public:
    CSaveContext Context;

    // Reports a failure itself through the error report.
    bool SaveTextzeile(const std::string& text, CMemStream* out);

private:
    CMemStream m_privateData;
};

} // namespace textline
