#pragma once

#include "core/host/PlugInInterface.h"
#include "core/numbering/OutlineCounter.h"
#include "core/stream/DataBlock.h"
#include "core/stream/SharedBytes.h"

#include <string>
#include <vector>

class CMemStream;
class CNumberingScheme;

namespace projectgen {

// The positions of a project being generated, each numbered as the main program numbers it when the project
// is opened. Its host table answers host functions 5 (a position's bytes) and 9 (a position's number) from
// them, so that a title sum finds its title and the title's number as it does in the open project. The
// table reaches the one object alive at a time and answers -1 (no such function) without one.
class GeneratedPositions {
public:
    explicit GeneratedPositions(const CNumberingScheme& scheme);
    ~GeneratedPositions();
    GeneratedPositions(const GeneratedPositions&) = delete;
    GeneratedPositions& operator=(const GeneratedPositions&) = delete;

    const ExeInterface* Host() const;

    // Takes a copy of the blob and numbers it; false when it does not read as a position.
    bool Append(const CMemStream& blob);
    int Count() const { return static_cast<int>(m_blobs.size()); }
    // The blobs in list order; the object is done with them afterwards.
    std::vector<CSharedBytes> TakeBlobs() { return std::move(m_blobs); }

    int AnswerPosition(std::uint32_t index, ExeArg* data, int* size) const;
    int AnswerNumber(std::uint32_t index, ExeArg* data, int* size);

private:
    COutlineCounter m_counter;
    std::vector<CSharedBytes> m_blobs;
    std::vector<std::string> m_numbers; // empty for a position without a number
    CDataBlock m_numberReply;
};

} // namespace projectgen
