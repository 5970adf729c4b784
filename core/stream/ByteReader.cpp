/*
 * Implements the CByteReader reads whose length is only known from the bytes: texts with a leading
 * count, zero-terminated texts and raw copies. Each clips its read to the bytes that remain and
 * moves the position past exactly the bytes it consumed.
 */
#include "core/stream/ByteReader.h"

#include <cstring>
#include <string_view>

namespace {

// The bytes up to the first zero byte among the given ones, or all of them.
std::string_view TextBefore(const unsigned char* bytes, std::size_t count)
{
    // Leaves the null pointer that the callers pass for an empty range unread.
    if (count == 0)
        return {};
    const auto* text = reinterpret_cast<const char*>(bytes);
    const void* zero = std::memchr(text, 0, count);
    return {text, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : count};
}

} // namespace

bool CByteReader::ReadString(std::string& text)
{
    int count = 0;
    if (!ReadInt(count))
        return false;
    // The position is left just past the count, not moved to the end.
    if (count < 0) {
        text.clear();
        return false;
    }
    // Example: count 10 with 4 bytes left gives those 4 bytes, the end and false.
    const bool complete = Remaining() >= static_cast<std::size_t>(count);
    const std::size_t available = complete ? static_cast<std::size_t>(count) : Remaining();
    text.assign(TextBefore(available > 0 ? m_bytes + m_position : nullptr, available));
    m_position += available;
    return complete;
}

bool CByteReader::ReadZeroTerminatedString(std::string& text)
{
    const std::size_t available = Remaining();
    text.assign(TextBefore(available > 0 ? m_bytes + m_position : nullptr, available));
    // A zero byte was found among the bytes: for "ab\0c" the text is "ab", 2 is less than 4, and
    // the position moves by 3 to skip the zero too.
    const bool terminated = text.size() < available;
    m_position += terminated ? text.size() + 1 : available;
    return terminated;
}

std::size_t CByteReader::Read(void* data, std::size_t count)
{
    // Never copies past the end, so a short read returns fewer bytes than asked and moves to the
    // end.
    const std::size_t copied = count < Remaining() ? count : Remaining();
    if (copied > 0)
        std::memcpy(data, m_bytes + m_position, copied);
    m_position += copied;
    return copied;
}
