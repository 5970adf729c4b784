#include "core/stream/SharedBytes.h"

#include <cstring>
#include <new>
#include <utility>

bool CSharedBytes::CopyFrom(const void* data, std::size_t count)
{
    // The copy is made before the old bytes go, so that bytes can be copied from themselves.
    CSharedBytes copy;
    if (count > 0) {
        if (data == nullptr) {
            *this = CSharedBytes();
            return false;
        }
        try {
            // One allocation for the bytes and the count of their users.
            std::shared_ptr<unsigned char[]> bytes = std::make_shared_for_overwrite<unsigned char[]>(count);
            unsigned char* first = bytes.get();
            std::memcpy(first, data, count);
            copy = CSharedBytes(std::shared_ptr<const unsigned char>(std::move(bytes), first), count);
        } catch (const std::bad_alloc&) {
            *this = CSharedBytes();
            return false;
        }
    }
    *this = std::move(copy);
    return true;
}

bool CSharedBytes::TakeOver(std::string&& text)
{
    try {
        // The text moves into the block that counts the users; its characters are taken where they are then.
        auto owner = std::make_shared<const std::string>(std::move(text));
        const auto* first = reinterpret_cast<const unsigned char*>(owner->data());
        const std::size_t size = owner->size();
        *this = CSharedBytes(std::shared_ptr<const unsigned char>(std::move(owner), first), size);
        return true;
    } catch (const std::bad_alloc&) {
        *this = CSharedBytes();
        return false;
    }
}

bool CSharedBytes::GetPart(std::size_t offset, std::size_t count, CSharedBytes& part) const
{
    if (offset > m_size || count > m_size - offset)
        return false;
    // The part points into these bytes and keeps all of them alive.
    part = CSharedBytes(std::shared_ptr<const unsigned char>(m_bytes, m_bytes.get() + offset), count);
    return true;
}

bool CSharedBytes::Equals(const void* data, std::size_t count) const
{
    return count == m_size &&
           (count == 0 || data == m_bytes.get() || (data != nullptr && std::memcmp(m_bytes.get(), data, count) == 0));
}
