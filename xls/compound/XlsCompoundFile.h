#pragma once

#include "xls/compound/XlsBlockFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writes a compound file (OLE2 structured storage, major version 3): 512-byte sectors, a mini stream of
// 64-byte small blocks for streams under 4096 bytes, a directory of storages and streams. Write-only.
//
// Sectors are only ever appended, so the file's layout follows the order of the calls: Create puts the
// allocation table in sector 0 and the directory in sector 1; a stream's sectors follow in ascending order,
// stepping over the allocation-table sectors that the growing table places at sectors 128, 256, ...
// The file is built in memory; Flush writes it whole to disk.
//
// Paths name entries with backslashes between storage names; a leading backslash starts at the root, any
// other path at the current storage.
class CXlsCompoundFile {
public:
    enum Result {
        Done = 1,
        NotOpen = -1,   // no file was created
        NoStorage = -2, // a storage along the path does not exist
        NoEntry = -4,   // WriteFile: no stream of that path
        BadName = -5,   // a name along the path is empty or longer than 31 characters
        NameInUse = -6  // the storage already holds an entry of that name
    };
    static constexpr std::size_t MaxNameLength = 31;
    static constexpr std::size_t MiniStreamCutoff = 4096;

    // Starts an empty compound file for the path: header, allocation table, a directory holding the root.
    // False when the file cannot be created there (a missing folder); nothing is open then.
    bool Create(const std::filesystem::path& path);
    // Add an empty stream or storage; the storages along the path are made when missing.
    int MakeFile(std::u16string_view path);
    int MakeDirectory(std::u16string_view path);
    // ".", "..", "\" or a path of storages.
    int ChangeDirectory(std::u16string_view path);
    // Makes the bytes the content of an existing stream, in place of what it held; the file keeps them.
    int WriteFile(std::u16string_view path, std::string data);
    // Writes the header, tables, directory and every sector to disk; false when the file could not be
    // written completely (the old file at the path then stays).
    bool Flush();
    // Forgets everything without writing; true when no file is open afterwards.
    bool Close();
    bool IsOpen() const { return m_blocks.IsOpen(); }

private:
    struct Entry {
        std::u16string Name;
        std::uint8_t Type = 1; // 1 storage, 2 stream, 5 root storage
        std::int32_t Start = -2; // end of chain: empty
        std::uint32_t Size = 0;
        int Parent = -1;
        std::vector<int> Children; // entry numbers in the order of creation
        // A stream in sectors: the sectors are its bytes where they lie.
        std::unique_ptr<const std::string> Content;
    };
    struct SplitPath {
        std::u16string_view Storage; // with its leading backslash when the path has one
        std::u16string_view Name;
    };

    int AddEntry(std::u16string_view path, std::uint8_t type);
    int EnterStorageMakingIt(std::u16string_view storage);
    int FindChild(int storage, std::u16string_view name) const;

    std::int32_t AllocateSector();
    void GrowAllocationTable();
    std::int32_t AllocateSmallBlock();
    void AppendToChain(std::vector<std::int32_t>& chain);
    void ReleaseChain(std::vector<std::int32_t>& table, std::int32_t start, bool smallBlocks);
    std::int32_t WriteSectors(std::string_view data);
    std::int32_t WriteSmallBlocks(std::string_view data);

    std::vector<int> DirectoryOrder() const;
    std::string DirectoryBytes() const;
    std::string HeaderBytes() const;
    void WriteTableSectors(const std::vector<std::int32_t>& table, const std::vector<std::int32_t>& sectors);
    void WriteDifatSectors();
    void WriteChain(const std::vector<std::int32_t>& sectors, std::string_view data);

    CXlsBlockFile m_blocks;
    std::vector<std::int32_t> m_allocationTable;
    std::vector<std::int32_t> m_smallBlockTable;
    std::size_t m_firstFreeSector = 0;
    std::size_t m_firstFreeSmallBlock = 0;
    // Where the tables, the directory and the mini stream live, each in chain order.
    std::vector<std::int32_t> m_allocationTableSectors;
    std::vector<std::int32_t> m_extensionSectors;
    std::vector<std::int32_t> m_smallBlockTableSectors;
    std::vector<std::int32_t> m_directorySectors;
    std::vector<std::int32_t> m_miniStreamSectors;
    std::string m_miniStream;
    // Entry 0 is the root; the directory's own order is worked out when it is written.
    std::vector<Entry> m_entries;
    int m_current = 0;
};
