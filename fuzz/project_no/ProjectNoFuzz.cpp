// A project file opened, renumbered, listed, saved and opened again; a checksum question is answered No.

#include "fuzz/support/OpenProjectBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OpenProjectBytes(data, size, platform::MessageAnswer::No);
    return 0;
}
