/*
 * Keeps a file's 512-byte blocks in memory, each either an owned copy or a view of bytes held
 * elsewhere, and writes them all at Flush through an atomic file write. Open only checks the path
 * and resets; nothing reaches the disk before Flush, and Close drops the blocks without writing.
 */
#include "xls/compound/XlsBlockFile.h"

#include "platform/Files.h"

#include <algorithm>
#include <system_error>

namespace {
const char ZeroBlock[CXlsBlockFile::BlockSize] = {};
} // namespace

bool CXlsBlockFile::Open(const std::filesystem::path& path)
{
    Close();
    std::error_code error;
    // A bare file name lies in the current folder.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (path.filename().empty() || !std::filesystem::is_directory(folder, error) ||
        std::filesystem::is_directory(path, error))
        return false;
    m_path = path;
    m_open = true;
    return true;
}

CXlsBlockFile::Block& CXlsBlockFile::BlockAt(std::size_t index)
{
    if (m_blocks.size() <= index)
        m_blocks.resize(index + 1);
    return m_blocks[index];
}

void CXlsBlockFile::WriteBlock(std::size_t index, std::string_view data)
{
    Block& block = BlockAt(index);
    // A block written again reuses its own buffer.
    if (!block.Copy)
        block.Copy = std::make_unique<char[]>(BlockSize);
    const std::size_t count = std::min(data.size(), BlockSize);
    std::copy_n(data.data(), count, block.Copy.get());
    // Example: 100 bytes leave 412 zero bytes, so Data always spans the full 512.
    std::fill_n(block.Copy.get() + count, BlockSize - count, '\0');
    block.Data = std::string_view(block.Copy.get(), BlockSize);
}

void CXlsBlockFile::ReferBlock(std::size_t index, std::string_view data)
{
    Block& block = BlockAt(index);
    block.Copy.reset();
    // Longer data is cut to 512 bytes; shorter data is padded with zeros at Flush.
    block.Data = data.substr(0, BlockSize);
}

// Blocks whose bytes follow each other in memory go out as one piece.
bool CXlsBlockFile::Flush() const
{
    if (!m_open)
        return false;
    std::vector<std::string_view> pieces;
    auto append = [&pieces](std::string_view bytes) {
        if (bytes.empty())
            return;
        if (!pieces.empty() && pieces.back().data() + pieces.back().size() == bytes.data())
            pieces.back() = std::string_view(pieces.back().data(), pieces.back().size() + bytes.size());
        else
            pieces.push_back(bytes);
    };
    for (const Block& block : m_blocks) {
        append(block.Data);
        // A full block gives an empty tail, which append skips; a block never written has empty
        // Data and becomes 512 zero bytes.
        append(std::string_view(ZeroBlock, BlockSize - block.Data.size()));
    }
    return platform::WriteFileAtomic(m_path, pieces);
}

void CXlsBlockFile::Close()
{
    m_path.clear();
    m_blocks.clear();
    m_open = false;
}
