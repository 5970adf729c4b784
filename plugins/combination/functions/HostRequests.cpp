/*
 * Sends the plug-in's questions to the host through the host table's CallExeFunction, under the
 * plug-in's type and number. RequestUnitPrice serialises the request with WriteUnitPriceRequest
 * and passes the bytes' address and size along with the output pointer. RequestPriceMode passes
 * the address of a local int for the host to fill.
 */
#include "plugins/combination/functions/HostRequests.h"

#include "core/hostfunctions/UnitPriceRequest.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"

namespace combination {

namespace {

// The uses of host functions 10 and 11.
constexpr int kPriceByFlags = 1;
constexpr int kPriceByDocument = 2;
constexpr int kGetPriceMode = 1;

int CallHost(const ExeInterface* host, int function, ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4)
{
    // Without a table or its call function there is nothing to call, so the request fails with
    // ExeResult::Error.
    if (host == nullptr || host->CallExeFunction == nullptr)
        return ExeResult::Error;
    return host->CallExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, function, a1, a2, a3, a4);
}

} // namespace

int RequestUnitPrice(const ExeInterface* host, bool documentMode, const UnitPriceRequest& request, double* price)
{
    CMemStream stream;
    WriteUnitPriceRequest(stream, request);
    CDataBlock bytes;
    // If the serialised request cannot be copied into a block, the host is not called.
    if (!stream.CopyToBlock(bytes))
        return ExeResult::Error;
    return CallHost(host, HostFunction::GetUnitPrice, documentMode ? kPriceByDocument : kPriceByFlags,
                    ToExeArg(bytes.GetData()), bytes.GetSize(), ToExeArg(price));
}

int RequestPriceMode(const ExeInterface* host)
{
    int mode = 0;
    // The mode is used only when the host answers Done; whatever the host wrote on a failure is
    // dropped.
    if (CallHost(host, HostFunction::PriceModeAccess, kGetPriceMode, ToExeArg(&mode), 0, 0) != ExeResult::Done)
        return 0;
    return mode;
}

} // namespace combination
