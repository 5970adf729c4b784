/*
 * Collects the blobs of a project being generated, each with the number it would get, and answers
 * host functions from them. Append reads a blob's common part, numbers it with the outline counter
 * and stores the copy and the number at the same index. The static host table forwards calls to
 * the object that `active` points at, which the constructor sets and the destructor clears. A
 * builder that calls the host during generation is therefore answered from the positions appended
 * so far.
 */
#include "plugins/tests/GeneratedPositions.h"

#include "core/numbering/PositionNumbering.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"

namespace projectgen {

namespace {

// Set by the constructor and cleared by the destructor; a second live object would take it over.
GeneratedPositions* active = nullptr;

// The registration slot of the table, which answers Missing to every registration.
int RegisterNothing(int, int, int, ExeFunction)
{
    return ExeResult::Missing;
}

int CallHost(int plugInTyp, int plugInNr, int functionNr, ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    // Calls for any plug-in type or number other than the host's own go unanswered.
    if (active == nullptr || plugInTyp != HostFunction::PlugInTyp || plugInNr != HostFunction::PlugInNr)
        return ExeResult::Missing;
    if (functionNr == HostFunction::GetPosition)
        return active->AnswerPosition(ExeArgIndex(a1), ExeArgPointer<ExeArg>(a2), ExeArgPointer<int>(a3));
    // Only the number of a position is asked for here, never the proposal for a new one.
    if (functionNr == HostFunction::GetPositionNumber && ExeArgInt(a4) == 0)
        return active->AnswerNumber(ExeArgIndex(a1), ExeArgPointer<ExeArg>(a2), ExeArgPointer<int>(a3));
    return ExeResult::Missing;
}

const ExeInterface hostTable{&RegisterNothing, &CallHost};

// Host function 5's answer past the last position, and function 9's for a position without a number.
constexpr int kNotThere = 2;

} // namespace

GeneratedPositions::GeneratedPositions(const CNumberingScheme& scheme) : m_counter(scheme)
{
    active = this;
}

GeneratedPositions::~GeneratedPositions()
{
    active = nullptr;
}

const ExeInterface* GeneratedPositions::Host() const
{
    return &hostTable;
}

bool GeneratedPositions::Append(const CMemStream& blob)
{
    PositionCommon common;
    if (!CPositionData::ReadPositionBlob(blob, nullptr, &common, nullptr, nullptr))
        return false;
    std::string number;
    // If numbering fails, the position is kept without a number (empty string) and Append still
    // succeeds.
    if (!NumberPosition(m_counter, common, number))
        number.clear();
    CSharedBytes bytes;
    if (!bytes.CopyFrom(blob.GetBuffer(), blob.GetLength()))
        return false;
    // Both vectors are pushed together, so an index means the same position in each.
    m_blobs.push_back(std::move(bytes));
    m_numbers.push_back(std::move(number));
    return true;
}

int GeneratedPositions::AnswerPosition(std::uint32_t index, ExeArg* data, int* size) const
{
    // An index past the end gives kNotThere, which a caller can read as the end of the list.
    if (index >= m_blobs.size() || data == nullptr || size == nullptr)
        return kNotThere;
    *data = ToExeArg(m_blobs[index].GetData());
    *size = static_cast<int>(m_blobs[index].GetSize());
    return ExeResult::Done;
}

// A bad index is an Error, while a position without a number gives kNotThere.
int GeneratedPositions::AnswerNumber(std::uint32_t index, ExeArg* data, int* size)
{
    if (index >= m_numbers.size() || data == nullptr || size == nullptr)
        return ExeResult::Error;
    if (m_numbers[index].empty())
        return kNotThere;
    CMemStream reply;
    reply.WriteString(m_numbers[index]);
    // The reply is kept in a member rather than a local, so the data handed out outlives this
    // call; each call overwrites the previous one.
    if (!reply.CopyToBlock(m_numberReply))
        return ExeResult::Error;
    *data = ToExeArg(m_numberReply.GetData());
    *size = m_numberReply.GetSize();
    return ExeResult::Done;
}

} // namespace projectgen
