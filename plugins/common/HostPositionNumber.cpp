/*
 * Calls the host's GetPositionNumber function, which answers with the address and size of a reply,
 * and reads one string from a stream loaded from those bytes.
 */
#include "plugins/common/HostPositionNumber.h"

#include "core/stream/MemStream.h"

namespace {
// a4 of host function 9 that asks for the proposal.
constexpr int kProposal = 1;
} // namespace

bool GetHostPositionNumber(const ExeInterface* host, int index, bool proposal, std::string& number)
{
    if (host == nullptr || host->CallExeFunction == nullptr)
        return false;
    ExeArg data = 0;
    int size = 0;
    // A call that does not answer Done, or a null address, or a negative size, fails before any
    // bytes are touched.
    if (host->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::GetPositionNumber,
                              index, ToExeArg(&data), ToExeArg(&size), proposal ? kProposal : 0) !=
            ExeResult::Done ||
        data == 0 || size < 0)
        return false;
    CMemStream reply;
    reply.LoadFromBytes(ExeArgPointer<const void>(data), static_cast<std::size_t>(size));
    std::string read;
    if (!reply.ReadString(read))
        return false;
    // The output is assigned only after the string has been read in full, so every failure leaves
    // the caller's text unchanged.
    number = std::move(read);
    return true;
}
