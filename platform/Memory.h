#pragma once

#include "platform/Export.h"

#include <cstddef>

namespace platform {

// Makes the pages of a large run of memory that is about to be filled present in one call, as huge pages
// where the system offers them, instead of one page fault for every 4 KB while it is written: a page fault
// is costly, in a virtual machine above all. Does nothing for a small run, or where the system cannot.
PLATFORM_API void PrepareForFilling(void* data, std::size_t size);

} // namespace platform
