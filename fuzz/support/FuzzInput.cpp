/*
 * Cuts one input into parts for several readers, and aborts the run with a message when an
 * invariant fails.
 */
#include "fuzz/support/FuzzInput.h"

#include <cstdio>
#include <cstdlib>

std::vector<std::string_view> SplitInput(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    // Stops after count - 1 parts. With count 2, "a SEP b SEP c" gives "a" and then "b SEP c".
    while (parts.size() + 1 < count) {
        const std::size_t end = rest.find(kInputSeparator);
        if (end == std::string_view::npos)
            break;
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(end + kInputSeparator.size());
    }
    parts.push_back(rest);
    // Pads missing parts with empty views. For count 0, the one pushed part is dropped.
    parts.resize(count);
    return parts;
}

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}
