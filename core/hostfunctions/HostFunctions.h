#pragma once

#include "core/host/PlugInInterface.h"
#include "core/stream/DataBlock.h"

#include <cstdint>

class CFunctionRegistry;
class HostApplication;
class HostDocument;

// The functions that the main program offers to the plug-ins under (0, 0, n). They act on the document being
// opened, or else on the active document; function 4 always on the active window's list. Results: 0 done,
// 1 error, 2 as each function says; an internal error is reported where a caller cannot have caused it.
//
// The application owns one instance for the whole run, with the reply buffers of functions 4 and 9: the
// address and size handed out stay valid until the next call of the same function.
class CHostFunctions {
public:
    CHostFunctions(HostApplication& application, CFunctionRegistry& registry);
    ~CHostFunctions();
    CHostFunctions(const CHostFunctions&) = delete;
    CHostFunctions& operator=(const CHostFunctions&) = delete;

    // Registers the ten functions in the order 1 to 7, 9, 10, 11 and makes this instance the one they reach.
    void Register();

    // 1: mode 0 appends, mode 1 inserts before the index; the document is then marked modified, renumbered
    // and refreshed. A bad index or mode, or bytes that cannot be copied, change nothing and give 1.
    int AddPosition(int mode, std::uint32_t index, const void* bytes, int size);
    // 2: replaces the position; renumbers and refreshes unless noRefresh. A bad index gives 1.
    int ReplacePosition(std::uint32_t index, const void* bytes, int size, int noRefresh);
    // 4: int32 count and the selected position indexes, in SelectionReply.
    int GetSelectedPositions(int mode, ExeArg* dataAddress, int* size);
    // 5: the stored bytes themselves (no copy); 2 for an index at or past the end.
    int GetPosition(std::uint32_t index, ExeArg* dataAddress, int* size);
    // 6: forced renumbering, every position rebuilt by its plug-in; mode must be 0.
    int UpdatePositions(int mode);
    // 7: count - 1; -2 without a document.
    int GetLastPositionIndex();
    // 9: one string (int32 count + bytes) in NumberReply: with mode 1 the proposal for a new position (2 when
    // there is none), else the number of position index (1 past the end, 2 for a position without number).
    int GetPositionNumber(std::uint32_t index, ExeArg* dataAddress, int* size, int mode);
    // 10: mode 1 prices with the request's flags, mode 2 with the document's price display mode (2 when that
    // shows no price, the price left as it was).
    int GetUnitPrice(int mode, const void* request, int size, double* price);
    // 11: mode 1 gets, mode 2 sets the price display mode (and renumbers and refreshes); either marks the
    // document modified.
    int PriceModeAccess(int mode, int* priceMode);

private:
    HostDocument* TargetDocument();
    void RenumberAndRefresh(HostDocument& document, bool force);

    HostApplication& m_application;
    CFunctionRegistry& m_registry;
    CDataBlock SelectionReply;
    CDataBlock NumberReply;
};
