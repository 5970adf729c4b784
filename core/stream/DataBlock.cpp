/*
 * Implements the copy, move and allocation of CDataBlock, whose bytes live on the C heap and whose
 * size is held as an int. Every failing path ends with an empty block, never a half-filled one.
 */
#include "core/stream/DataBlock.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

CDataBlock::CDataBlock(const CDataBlock& other)
{
    // The result of Assign is not checked; on failure the new block stays empty.
    Assign(other);
}

CDataBlock& CDataBlock::operator=(const CDataBlock& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

// The source is left empty, so its destructor frees nothing.
CDataBlock::CDataBlock(CDataBlock&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{
}

CDataBlock& CDataBlock::operator=(CDataBlock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

CDataBlock::~CDataBlock()
{
    Release();
}

void CDataBlock::Release()
{
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
}

// The limit keeps the size within the int member; a larger n gives 0 and an empty block.
int CDataBlock::Allocate(std::size_t n)
{
    Release();
    if (n == 0)
        return 1;
    if (n > static_cast<std::size_t>(INT_MAX))
        return 0;
    m_data = static_cast<unsigned char*>(std::malloc(n));
    if (m_data == nullptr)
        return 0;
    m_size = static_cast<int>(n);
    return 1;
}

int CDataBlock::SetData(const void* data, std::size_t count)
{
    // The new bytes are taken before the old ones go, so a block can take a part of its own bytes.
    unsigned char* copy = nullptr;
    if (count > 0) {
        // A null source with a nonzero count fails like a refused allocation.
        if (data == nullptr || count > static_cast<std::size_t>(INT_MAX)
            || (copy = static_cast<unsigned char*>(std::malloc(count))) == nullptr) {
            Release();
            return 0;
        }
        std::memcpy(copy, data, count);
    }
    Release();
    m_data = copy;
    // count was checked against INT_MAX above, or is 0, so the cast cannot overflow.
    m_size = static_cast<int>(count);
    return 1;
}
