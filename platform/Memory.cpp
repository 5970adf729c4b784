#include "platform/Memory.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

// The whole units of the given size inside a run, as [first, end).
void WholeUnits(std::uintptr_t start, std::size_t size, std::uintptr_t unit, std::uintptr_t& first,
                std::uintptr_t& end)
{
    first = (start + unit - 1) / unit * unit;
    end = (start + size) / unit * unit;
}

} // namespace

void PrepareForFilling(void* data, std::size_t size)
{
    // Below this, a call costs about as much as the faults it saves.
    constexpr std::size_t kSmallestRun = 256 * 1024;
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    if (data == nullptr || size < kSmallestRun)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    std::uintptr_t first = 0, end = 0;
    // Huge pages where the system offers them: one fault for 2 MB instead of 512. A request the system
    // refuses (an older kernel, huge pages switched off) changes nothing, and the pages come as before.
    WholeUnits(start, size, kHugePage, first, end);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    WholeUnits(start, size, static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE)), first, end);
    if (end > first)
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

} // namespace platform
