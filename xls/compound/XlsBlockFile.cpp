#include "xls/compound/XlsBlockFile.h"

#include "platform/Files.h"

#include <algorithm>
#include <system_error>

bool CXlsBlockFile::Open(const std::filesystem::path& path)
{
    Close();
    std::error_code error;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    if (path.filename().empty() || !std::filesystem::is_directory(folder, error) ||
        std::filesystem::is_directory(path, error))
        return false;
    m_path = path;
    m_open = true;
    return true;
}

void CXlsBlockFile::WriteBlock(std::size_t index, std::string_view data)
{
    const std::size_t offset = index * BlockSize;
    if (m_bytes.size() < offset + BlockSize)
        m_bytes.resize(offset + BlockSize, '\0');
    const std::size_t count = std::min(data.size(), BlockSize);
    std::copy_n(data.data(), count, m_bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    std::fill_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(offset + count), BlockSize - count, '\0');
}

bool CXlsBlockFile::Flush() const
{
    return m_open && platform::WriteFileAtomic(m_path, m_bytes);
}

void CXlsBlockFile::Close()
{
    m_path.clear();
    m_bytes.clear();
    m_open = false;
}
