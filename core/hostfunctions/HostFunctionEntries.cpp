// The registered entry points of the host functions: plain functions of four pointer-sized arguments that
// narrow their arguments and reach the application's CHostFunctions. No exception leaves them.
#include "core/hostfunctions/HostFunctions.h"

#include "core/host/FunctionRegistry.h"

namespace {

// The instance that Register made current. Its destructor clears it, so entries called afterwards
// return their failure value instead of reaching a destroyed object.
CHostFunctions* current = nullptr;

constexpr int Failed = ExeResult::Error;
// What function 7 answers when no instance is current; it is the same as its answer without a
// document.
constexpr int NoDocumentIndex = -2;

// Runs call on the current instance. A missing instance and any exception both map to failure, so
// nothing thrown reaches plug-in code.
template <typename Call>
int Forward(int failure, Call call)
{
    if (!current)
        return failure;
    try {
        return call(*current);
    } catch (...) {
        return failure;
    }
}

namespace entry {

// Argument order is mode, index, bytes, size. The index is narrowed with ExeArgIndex, and a -1
// index is refused like any index past the end.
int AddPosition(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    return Forward(Failed, [&](CHostFunctions& host) {
        return host.AddPosition(ExeArgInt(a1), ExeArgIndex(a2), ExeArgPointer<const void>(a3), ExeArgInt(a4));
    });
}

int ReplacePosition(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    return Forward(Failed, [&](CHostFunctions& host) {
        return host.ReplacePosition(ExeArgIndex(a1), ExeArgPointer<const void>(a2), ExeArgInt(a3), ExeArgInt(a4));
    });
}

// Needs no instance, so it answers done even after the instance is gone.
int EmptyExeFunction(ExeArg, ExeArg, ExeArg, ExeArg)
{
    return ExeResult::Done;
}

int GetSelectedPositions(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    return Forward(Failed, [&](CHostFunctions& host) {
        return host.GetSelectedPositions(ExeArgInt(a1), ExeArgPointer<ExeArg>(a2), ExeArgPointer<int>(a3));
    });
}

int GetPosition(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg)
{
    return Forward(Failed, [&](CHostFunctions& host) {
        return host.GetPosition(ExeArgIndex(a1), ExeArgPointer<ExeArg>(a2), ExeArgPointer<int>(a3));
    });
}

int UpdatePositions(ExeArg a1, ExeArg, ExeArg, ExeArg)
{
    return Forward(Failed, [&](CHostFunctions& host) { return host.UpdatePositions(ExeArgInt(a1)); });
}

int GetLastPositionIndex(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // Fails with -2, the same value as without a document, so a caller cannot tell the two cases
    // apart.
    return Forward(NoDocumentIndex, [](CHostFunctions& host) { return host.GetLastPositionIndex(); });
}

int GetPositionNumber(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    return Forward(Failed, [&](CHostFunctions& host) {
        return host.GetPositionNumber(ExeArgIndex(a1), ExeArgPointer<ExeArg>(a2), ExeArgPointer<int>(a3),
                                      ExeArgInt(a4));
    });
}

int GetUnitPrice(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    return Forward(Failed, [&](CHostFunctions& host) {
        return host.GetUnitPrice(ExeArgInt(a1), ExeArgPointer<const void>(a2), ExeArgInt(a3),
                                 ExeArgPointer<double>(a4));
    });
}

int PriceModeAccess(ExeArg a1, ExeArg a2, ExeArg, ExeArg)
{
    return Forward(Failed,
                   [&](CHostFunctions& host) { return host.PriceModeAccess(ExeArgInt(a1), ExeArgPointer<int>(a2)); });
}

} // namespace entry
} // namespace

// Clears the pointer only while it still refers to this instance. Destroying an instance that a
// later Register replaced leaves the newer one reachable.
CHostFunctions::~CHostFunctions()
{
    if (current == this)
        current = nullptr;
}

void CHostFunctions::Register()
{
    // Set before registering, so the entries reach this instance from the very first call.
    current = this;
    // Lists numbers 1 to 7 and 9 to 11. Function 8 is never registered, and the registry answers
    // -1 when it is called.
    const struct {
        int number;
        ExeFunction function;
    } functions[] = {
        {HostFunction::AddPosition, entry::AddPosition},
        {HostFunction::ReplacePosition, entry::ReplacePosition},
        {HostFunction::EmptyExeFunction, entry::EmptyExeFunction},
        {HostFunction::GetSelectedPositions, entry::GetSelectedPositions},
        {HostFunction::GetPosition, entry::GetPosition},
        {HostFunction::UpdatePositions, entry::UpdatePositions},
        {HostFunction::GetLastPositionIndex, entry::GetLastPositionIndex},
        {HostFunction::GetPositionNumber, entry::GetPositionNumber},
        {HostFunction::GetUnitPrice, entry::GetUnitPrice},
        {HostFunction::PriceModeAccess, entry::PriceModeAccess},
    };
    // Every entry goes under (0, 0), the key plug-ins use to reach the host.
    for (const auto& entry : functions)
        m_registry.RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, entry.number, entry.function);
}
