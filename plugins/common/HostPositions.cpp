/*
 * Wraps three host functions behind a connected check: reading the selected indices, copying one
 * position's blob and asking for a renumbering. The two read functions clear their output first,
 * so they answer empty on every failure.
 */
#include "plugins/common/HostPositions.h"

#include "core/stream/MemStream.h"

namespace {

// a1 of host function 4; the host refuses any other value.
constexpr int kSelectionRequest = 1;
// a1 of host function 6.
constexpr int kUpdateRequest = 0;

bool Connected(const ExeInterface* host)
{
    return host != nullptr && host->CallExeFunction != nullptr;
}

// The fourth argument is always 0 and unused arguments default to 0; callers must check Connected
// first, since the table is dereferenced here.
int CallHost(const ExeInterface* host, int function, ExeArg a1, ExeArg a2 = 0, ExeArg a3 = 0)
{
    return host->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, function, a1, a2, a3, 0);
}

} // namespace

bool GetHostSelection(const ExeInterface* host, std::vector<int>& indices)
{
    indices.clear();
    if (!Connected(host))
        return false;
    ExeArg data = 0;
    int size = 0;
    if (CallHost(host, HostFunction::GetSelectedPositions, kSelectionRequest, ToExeArg(&data), ToExeArg(&size)) !=
            ExeResult::Done ||
        data == 0 || size < 0)
        return false;
    CMemStream reply;
    reply.LoadFromBytes(ExeArgPointer<const void>(data), static_cast<std::size_t>(size));
    int count = 0;
    // The stated count must fit the bytes left, at 4 bytes per index: 12 remaining bytes allow at
    // most 3, so the resize never outruns the reply.
    if (!reply.ReadInt(count) || count < 0 || static_cast<std::size_t>(count) > reply.Remaining() / 4)
        return false;
    indices.resize(static_cast<std::size_t>(count));
    for (int& index : indices)
        reply.ReadInt(index);
    return true;
}

bool GetHostPosition(const ExeInterface* host, int index, std::string& bytes)
{
    bytes.clear();
    if (!Connected(host))
        return false;
    ExeArg data = 0;
    int size = 0;
    if (CallHost(host, HostFunction::GetPosition, index, ToExeArg(&data), ToExeArg(&size)) != ExeResult::Done ||
        data == 0 || size < 0)
        return false;
    // The bytes are copied, so the string outlives the host's reply buffer.
    bytes.assign(ExeArgPointer<const char>(data), static_cast<std::size_t>(size));
    return true;
}

bool UpdateHostPositions(const ExeInterface* host)
{
    return Connected(host) && CallHost(host, HostFunction::UpdatePositions, kUpdateRequest) == ExeResult::Done;
}
