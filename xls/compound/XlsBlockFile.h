#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A file seen as a sequence of 512-byte blocks, built in memory and written whole by Flush: a temporary file
// beside the target renamed over it, so the target is either the old file or the complete new one.
class CXlsBlockFile {
public:
    static constexpr std::size_t BlockSize = 512;

    // Starts an empty file for the path; false, and nothing open, when its folder does not exist or the path
    // names a folder.
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_open; }
    // Stores up to 512 bytes as block index, the rest of the block zero; a block past the end lengthens the
    // file, blocks between staying zero.
    void WriteBlock(std::size_t index, std::string_view data);
    // Writes the file as it stands; false when it could not be written completely (the old file then stays).
    bool Flush() const;
    void Close();

    std::size_t BlockCount() const { return m_bytes.size() / BlockSize; }
    std::size_t FileSize() const { return m_bytes.size(); }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::filesystem::path m_path;
    std::string m_bytes;
    bool m_open = false;
};
