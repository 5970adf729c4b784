#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// A file seen as a sequence of 512-byte blocks, built in memory and written whole by Flush: a temporary file
// beside the target renamed over it, so the target is either the old file or the complete new one.
class CXlsBlockFile {
public:
    static constexpr std::size_t BlockSize = 512;

    // Starts an empty file for the path; false, and nothing open, when its folder does not exist or the path
    // names a folder.
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_open; }
    // Copies up to 512 bytes as block index, the rest of the block zero; a block past the end lengthens the
    // file, blocks between staying zero.
    void WriteBlock(std::size_t index, std::string_view data);
    // The same without a copy: the bytes must stay where they are, unchanged, until the block is written
    // again or the file is closed. A long stream goes into the file this way.
    void ReferBlock(std::size_t index, std::string_view data);
    // Room for a file of that many blocks.
    void ReserveBlocks(std::size_t count) { m_blocks.reserve(count); }
    // Writes the file as it stands; false when it could not be written completely (the old file then stays).
    bool Flush() const;
    void Close();

    std::size_t BlockCount() const { return m_blocks.size(); }

private:
    struct Block {
        std::unique_ptr<char[]> Copy; // the block's own 512 bytes, when it has them
        std::string_view Data;        // its bytes, the rest of the 512 zero
    };

    Block& BlockAt(std::size_t index);

    std::filesystem::path m_path;
    std::vector<Block> m_blocks;
    bool m_open = false;
};
