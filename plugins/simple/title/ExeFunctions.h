#pragma once

#include "core/stream/MemStream.h"
#include "plugins/common/SaveContext.h"

#include <string>

class CPositionData;

namespace platform {
class StringTable;
}

namespace title {

// Strings of the title plug-in's table.
namespace TitelString {
inline constexpr int Unmatched = 4000; // "Fehler: Titelsumme kann keinem Titel zugeordnet werden!"
inline constexpr int Titelsumme = 4001;
} // namespace TitelString

// Builds titles and title sums and saves them into the save context: to the host, or with save mode 4
// into the stream of the host's rebuild call.
class CExeFunctions {
public:
    explicit CExeFunctions(const platform::StringTable& strings) : m_strings(strings) {}

    CSaveContext Context;

    bool SaveTitel(const std::string& text, int level, CMemStream* out, int manualNrFlag, const std::string& manualNr);
    // A title sum that closes the nearest open title above the position before it; without one an
    // unmatched sum that shows string 4000.
    bool SaveTitelsumme(CMemStream* out);

    // The index of the title that a sum after position start closes, or -1.
    int FindMatchingTitle(int start) const;
    // 0 with the position's kind when it is a position of this plug-in, 1 when it is another plug-in's or does
    // not read, -1 when the host has no position at the index.
    int GetPositionKind(int index, int& kind) const;
    // The position's number text as the host's renumbering gave it; false when it has none.
    bool GetTitelNumber(int index, std::string& text) const;

private:
    // Writes the finished record with its private data (none for a title sum) into the out stream under
    // save mode 4, else hands it to the host.
    bool Deliver(const CPositionData& record, const CMemStream* privateData, CMemStream* out);

    const platform::StringTable& m_strings;
    CMemStream m_privateData;
};

} // namespace title
