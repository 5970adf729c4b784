#pragma once

// Keys and values that the test plug-ins and the tests share.

#include "core/host/PlugInInterface.h"

namespace GoodPlugIn {
inline constexpr int Typ = 3; // a free-position type, loaded in the text-line role by the tests
inline constexpr int Nr = 7;
inline constexpr const char* Name = "Gute Positionen";
inline constexpr int Flags = 0x02;
inline constexpr int Reserved = 99;
inline constexpr const char* LineText = "vom PlugIn";
} // namespace GoodPlugIn

// Both twins report this type and number; each answers its function 1 with its own TWIN_ANSWER.
namespace TwinPlugIn {
inline constexpr int Typ = 6;
inline constexpr int Nr = 1;
} // namespace TwinPlugIn

// The plug-ins that the host must refuse report these keys; should the host call their LoadPlugIn, they
// would register function 1 under them.
namespace BrokenPlugIn {
inline constexpr int Typ = 9;
inline constexpr int Nr = 1;

inline int Registered(ExeArg, ExeArg, ExeArg, ExeArg)
{
    return 0;
}

inline int Register(const ExeInterface* exe)
{
    return exe->RegisterExeFunction(Typ, Nr, PlugInFunction::NewPosition, &Registered);
}
} // namespace BrokenPlugIn
