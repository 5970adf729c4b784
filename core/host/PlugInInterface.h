#pragma once

// The interface between the main program and every position plug-in; included by both sides.
//
// Pointers travel in the arguments, so every argument is pointer-sized. Results, sizes and keys stay
// 32-bit ints, and integer arguments are narrowed back with ExeArgInt (or ExeArgIndex where an index is
// read as unsigned). Byte forms crossing the boundary travel as (address, size), and the receiver only
// reads them. What a plug-in hands the host is copied at once. A stored position's bytes that the host hands
// a plug-in (EditPosition, RefreshPosition, host function GetPosition) are the host's own, read in place:
// the plug-in never writes them and reads them before it changes that position; the host keeps them
// unchanged for the call (GetPosition: until the position changes). No exception may cross the boundary:
// every export and registered function catches everything and returns its failure value.

#include <cstdint>

using ExeArg = std::intptr_t;
using ExeFunction = int (*)(ExeArg a1, ExeArg a2, ExeArg a3, ExeArg a4);

// The host table handed to LoadPlugIn; the plug-in keeps the pointer for the whole run.
struct ExeInterface {
    // 0 registered; -1 when the three keys are registered already.
    int (*RegisterExeFunction)(int plugInTyp, int plugInNr, int functionNr, ExeFunction function);
    // The registered function's result; -1 when no function has the three keys.
    int (*CallExeFunction)(int plugInTyp, int plugInNr, int functionNr, ExeArg a1, ExeArg a2, ExeArg a3,
                           ExeArg a4);
};

// One entry of the function registry; the host's own functions are registered under type 0, number 0.
struct ExeFunctionEntry {
    int PlugInTyp = 0;
    int PlugInNr = 0;
    int FunctionNr = 0;
    ExeFunction Function = nullptr;
};

// Static data of a plug-in, returned by its PlugInInfo; the host reads it but does not own it.
struct PlugInInfoRecord {
    int Version = 0;   // must be 1
    int PlugInTyp = 0; // 1 combinations, 2 titles and title sums, 3 free positions, 4 text lines
    int PlugInNr = 0;  // second key of all the plug-in's functions
    const char* Name = nullptr;
    int Flags = 0;     // PlugInInfoFlags
    int Reserved = 0;
};

namespace PlugInInfoFlags {
inline constexpr int AnswersDiscountGroups = 0x01; // the plug-in registers function 5
}

// The three exports of a position plug-in, bound by these names.
extern "C" {
using PlugInInfoProc = const PlugInInfoRecord* (*)(int n);
using LoadPlugInProc = int (*)(const ExeInterface* exe);
using UnLoadPlugInProc = int (*)();
}
inline constexpr const char* PlugInInfoExport = "PlugInInfo";
inline constexpr const char* LoadPlugInExport = "LoadPlugIn";
inline constexpr const char* UnLoadPlugInExport = "UnLoadPlugIn";
inline constexpr int PlugInInfoRequest = 1; // the argument of PlugInInfo
inline constexpr int PlugInInfoVersion = 1;

// Marks a plug-in's exports; plug-ins are built with hidden visibility otherwise.
#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// Results of registered functions.
namespace ExeResult {
inline constexpr int Done = 0;
inline constexpr int Error = 1;
inline constexpr int Cancelled = 2;
inline constexpr int MayDelete = 3; // the answer of CanDeletePosition that allows the deletion
inline constexpr int Missing = -1;  // no function with these keys
} // namespace ExeResult

// Function numbers under a plug-in's (type, number).
namespace PlugInFunction {
inline constexpr int NewPosition = 1;
inline constexpr int EditPosition = 2;
inline constexpr int CanDeletePosition = 3;
inline constexpr int RefreshPosition = 4;
inline constexpr int GetDiscountGroups = 5;
inline constexpr int NewKombination = 20;     // type 1
inline constexpr int NewCatalogPosition = 21; // type 1
inline constexpr int NewTitel = 20;           // type 2
inline constexpr int NewTitelsumme = 21;      // type 2
inline constexpr int ChangeProgramColor = 22; // type 1
inline constexpr int ChangeFunctions = 23;    // type 1
inline constexpr int AcknowledgeChanges = 24; // type 1
} // namespace PlugInFunction

// The host's functions under (0, 0, n); there is no function 8.
namespace HostFunction {
inline constexpr int PlugInTyp = 0;
inline constexpr int PlugInNr = 0;
inline constexpr int AddPosition = 1;
inline constexpr int ReplacePosition = 2;
inline constexpr int EmptyExeFunction = 3;
inline constexpr int GetSelectedPositions = 4;
inline constexpr int GetPosition = 5;
inline constexpr int UpdatePositions = 6;
inline constexpr int GetLastPositionIndex = 7;
inline constexpr int GetPositionNumber = 9;
inline constexpr int GetUnitPrice = 10;
inline constexpr int PriceModeAccess = 11;
} // namespace HostFunction

// Narrowing of arguments back to the protocol's 32-bit values.
inline int ExeArgInt(ExeArg arg) { return static_cast<std::int32_t>(arg); }
inline std::uint32_t ExeArgIndex(ExeArg arg) { return static_cast<std::uint32_t>(arg); }
template <typename T>
T* ExeArgPointer(ExeArg arg) { return reinterpret_cast<T*>(arg); }
inline ExeArg ToExeArg(const void* pointer) { return reinterpret_cast<ExeArg>(pointer); }
