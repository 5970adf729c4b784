/*
 * Builds a compound file in memory: a tree of storages and streams under the root entry. Streams
 * of MiniStreamCutoff bytes or more go into 512-byte sectors chained through the allocation table;
 * smaller ones go into 64-byte blocks chained through the small-block table and kept in the mini
 * stream, the root's content. Create comes first, and WriteFile fills only a stream that MakeFile
 * made. Sector n is block n + 1 of the block file, block 0 being the header. Flush only writes out
 * what adding entries and streams allocated.
 */
#include "xls/compound/XlsCompoundFile.h"

#include "xls/bytes/LittleEndian.h"

#include <algorithm>

namespace {

// Values a table entry takes besides the next sector of a chain.
constexpr std::int32_t FreeSector = -1;
constexpr std::int32_t EndOfChain = -2;
constexpr std::int32_t AllocationTableSector = -3;
constexpr std::int32_t ExtensionSector = -4;

constexpr std::size_t SectorSize = CXlsBlockFile::BlockSize;
constexpr std::size_t SmallBlockSize = 64;
// 128 four-byte entries per table sector, four 128-byte directory entries per sector.
constexpr std::size_t EntriesPerTableSector = SectorSize / 4;
constexpr std::size_t DirectoryEntrySize = 128;
constexpr std::size_t EntriesPerDirectorySector = SectorSize / DirectoryEntrySize;
// The header lists the first allocation-table sectors; each extension sector lists 127 more and the next one.
constexpr std::size_t HeaderTableSlots = 109;
constexpr std::size_t ExtensionSlots = EntriesPerTableSector - 1;

constexpr std::uint8_t StorageType = 1;
constexpr std::uint8_t StreamType = 2;
constexpr std::uint8_t RootType = 5;
constexpr std::uint8_t Black = 1;
constexpr std::int32_t NoLink = -1;

// Splits at the last backslash; a path "\name" has the storage "\" (the root).
std::pair<std::u16string_view, std::u16string_view> SplitAtLastBackslash(std::u16string_view path)
{
    // Examples: "a\b\c" gives "a\b" and "c"; "c" gives an empty storage, meaning the current one.
    const std::size_t at = path.rfind(u'\\');
    if (at == std::u16string_view::npos)
        return {std::u16string_view(), path};
    return {path.substr(0, at == 0 ? 1 : at), path.substr(at + 1)};
}

// Every name along the path must be a name an entry can carry.
bool NamesAreValid(std::u16string_view path)
{
    // A leading backslash only marks the path as starting at the root; any other empty name, from
    // a doubled or trailing backslash or an empty path, fails.
    if (!path.empty() && path.front() == u'\\')
        path.remove_prefix(1);
    for (;;) {
        const std::size_t at = path.find(u'\\');
        const std::u16string_view name = path.substr(0, at);
        if (name.empty() || name.size() > CXlsCompoundFile::MaxNameLength)
            return false;
        if (at == std::u16string_view::npos)
            return true;
        path.remove_prefix(at + 1);
    }
}

} // namespace

bool CXlsCompoundFile::Create(const std::filesystem::path& path)
{
    Close();
    if (!m_blocks.Open(path))
        return false;
    // One table sector describes sectors 0 to 127: sector 0 holds the table itself and sector 1
    // the first directory sector, so the first free sector is 2.
    m_allocationTable.assign(EntriesPerTableSector, FreeSector);
    m_allocationTable[0] = AllocationTableSector;
    m_allocationTable[1] = EndOfChain;
    m_allocationTableSectors = {0};
    m_directorySectors = {1};
    m_firstFreeSector = 2;
    Entry root;
    root.Name = u"Root Entry";
    root.Type = RootType;
    m_entries.push_back(std::move(root));
    m_current = 0;
    return true;
}

bool CXlsCompoundFile::Close()
{
    m_blocks.Close();
    m_allocationTable.clear();
    m_smallBlockTable.clear();
    m_firstFreeSector = 0;
    m_firstFreeSmallBlock = 0;
    m_allocationTableSectors.clear();
    m_extensionSectors.clear();
    m_smallBlockTableSectors.clear();
    m_directorySectors.clear();
    m_miniStreamSectors.clear();
    m_miniStream.clear();
    m_entries.clear();
    m_current = 0;
    return !IsOpen();
}

int CXlsCompoundFile::MakeFile(std::u16string_view path)
{
    return AddEntry(path, StreamType);
}

int CXlsCompoundFile::MakeDirectory(std::u16string_view path)
{
    return AddEntry(path, StorageType);
}

int CXlsCompoundFile::ChangeDirectory(std::u16string_view path)
{
    if (!IsOpen())
        return NotOpen;
    // "." and ".." count only as the whole path; where the current entry has no parent, ".." stays
    // put.
    if (path == u".")
        return Done;
    if (path == u"..") {
        if (m_entries[m_current].Parent >= 0)
            m_current = m_entries[m_current].Parent;
        return Done;
    }
    int storage = m_current;
    // A leading backslash starts the walk at the root, entry 0; without it the walk starts at the
    // current storage.
    if (!path.empty() && path.front() == u'\\') {
        storage = 0;
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        const std::size_t at = path.find(u'\\');
        const int child = FindChild(storage, path.substr(0, at));
        // A missing name or one naming a stream fails and leaves the current storage unchanged,
        // since it is set only after the whole walk.
        if (child < 0 || m_entries[child].Type != StorageType)
            return NoStorage;
        storage = child;
        path = at == std::u16string_view::npos ? std::u16string_view() : path.substr(at + 1);
    }
    m_current = storage;
    return Done;
}

int CXlsCompoundFile::AddEntry(std::u16string_view path, std::uint8_t type)
{
    if (!IsOpen())
        return NotOpen;
    // Checking every name first means a failure can only come before anything was made.
    if (!NamesAreValid(path))
        return BadName;
    const auto [storagePath, name] = SplitAtLastBackslash(path);
    // Resolving the storage moves m_current; it is restored whatever the result, so AddEntry never
    // changes the current storage.
    const int saved = m_current;
    int result = EnterStorageMakingIt(storagePath);
    // An existing child of either type blocks the name.
    if (result == Done && FindChild(m_current, name) >= 0)
        result = NameInUse;
    if (result == Done) {
        Entry entry;
        entry.Name = name;
        entry.Type = type;
        entry.Parent = m_current;
        m_entries.push_back(std::move(entry));
        m_entries[m_current].Children.push_back(static_cast<int>(m_entries.size() - 1));
        // Four entries per directory sector: the fifth entry appends a second sector to the
        // directory chain.
        while (m_directorySectors.size() * EntriesPerDirectorySector < m_entries.size())
            AppendToChain(m_directorySectors);
    }
    m_current = saved;
    return result;
}

int CXlsCompoundFile::EnterStorageMakingIt(std::u16string_view storage)
{
    // A missing storage is made through AddEntry, which in turn makes its own missing parents, and
    // then entered; if the path names a stream, AddEntry's NameInUse is returned.
    if (storage.empty() || ChangeDirectory(storage) == Done)
        return Done;
    const int made = AddEntry(storage, StorageType);
    return made == Done ? ChangeDirectory(storage) : made;
}

int CXlsCompoundFile::FindChild(int storage, std::u16string_view name) const
{
    // Names match exactly, code unit by code unit; -1 when the storage has no such child.
    for (const int child : m_entries[storage].Children) {
        if (m_entries[child].Name == name)
            return child;
    }
    return -1;
}

int CXlsCompoundFile::WriteFile(std::u16string_view path, std::string data)
{
    if (!IsOpen())
        return NotOpen;
    const auto [storagePath, name] = SplitAtLastBackslash(path);
    const int saved = m_current;
    int found = -1;
    // The storage path resolves against the current storage, which is restored; only an existing
    // stream can be written.
    if (storagePath.empty() || ChangeDirectory(storagePath) == Done)
        found = FindChild(m_current, name);
    m_current = saved;
    if (found < 0 || m_entries[found].Type != StreamType)
        return NoEntry;

    Entry& entry = m_entries[found];
    // A non-negative start means earlier content; its size tells which table holds its chain, by
    // the same cutoff test that placed it.
    if (entry.Start >= 0) {
        if (entry.Size >= MiniStreamCutoff)
            ReleaseChain(m_allocationTable, entry.Start, false);
        else
            ReleaseChain(m_smallBlockTable, entry.Start, true);
    }
    // The old string is freed only after ReleaseChain replaced its sectors' views with zero
    // blocks, so no block still points into it.
    entry.Content.reset();
    entry.Size = static_cast<std::uint32_t>(data.size());
    if (data.empty()) {
        entry.Start = EndOfChain;
    } else if (data.size() >= MiniStreamCutoff) {
        // The stream's sectors refer to this string instead of copying it, so the entry keeps it
        // until the content is replaced or the file is closed.
        entry.Content = std::make_unique<const std::string>(std::move(data));
        entry.Start = WriteSectors(*entry.Content);
    } else {
        entry.Start = WriteSmallBlocks(data);
    }
    return Done;
}

std::int32_t CXlsCompoundFile::AllocateSector()
{
    for (;;) {
        // No free entry lies below m_firstFreeSector, so the scan starts there.
        while (m_firstFreeSector < m_allocationTable.size() && m_allocationTable[m_firstFreeSector] != FreeSector)
            ++m_firstFreeSector;
        if (m_firstFreeSector < m_allocationTable.size()) {
            m_allocationTable[m_firstFreeSector] = EndOfChain;
            return static_cast<std::int32_t>(m_firstFreeSector);
        }
        // With no free entry left, the table grows by a sector, which itself takes the first of
        // its new entries, and the scan runs again.
        GrowAllocationTable();
    }
}

// The new allocation-table sector lies at the sector number equal to the table's old length, the first
// one it describes; past the header's 109 slots, an extension sector follows each 127 of them.
void CXlsCompoundFile::GrowAllocationTable()
{
    // Example: a full table of 128 entries puts its second sector at sector 128 and grows to 256
    // entries.
    const std::size_t sector = m_allocationTable.size();
    m_allocationTable.resize(sector + EntriesPerTableSector, FreeSector);
    m_allocationTable[sector] = AllocationTableSector;
    m_allocationTableSectors.push_back(static_cast<std::int32_t>(sector));
    const std::size_t listedOutsideHeader = m_allocationTableSectors.size() - std::min(
        m_allocationTableSectors.size(), HeaderTableSlots);
    // The 110th table sector is the first outside the header and takes an extension sector at
    // sector + 1; the 237th needs a second one.
    if (listedOutsideHeader > m_extensionSectors.size() * ExtensionSlots) {
        m_allocationTable[sector + 1] = ExtensionSector;
        m_extensionSectors.push_back(static_cast<std::int32_t>(sector + 1));
    }
}

std::int32_t CXlsCompoundFile::AllocateSmallBlock()
{
    for (;;) {
        while (m_firstFreeSmallBlock < m_smallBlockTable.size() &&
               m_smallBlockTable[m_firstFreeSmallBlock] != FreeSector)
            ++m_firstFreeSmallBlock;
        if (m_firstFreeSmallBlock < m_smallBlockTable.size()) {
            m_smallBlockTable[m_firstFreeSmallBlock] = EndOfChain;
            return static_cast<std::int32_t>(m_firstFreeSmallBlock);
        }
        // Each new small-block table sector adds 128 entries, keeping 128 entries per sector as
        // WriteTableSectors reads them.
        AppendToChain(m_smallBlockTableSectors);
        m_smallBlockTable.resize(m_smallBlockTable.size() + EntriesPerTableSector, FreeSector);
    }
}

void CXlsCompoundFile::AppendToChain(std::vector<std::int32_t>& chain)
{
    const std::int32_t sector = AllocateSector();
    // The old tail now points at the new sector, which AllocateSector already marked as the end.
    if (!chain.empty())
        m_allocationTable[chain.back()] = sector;
    chain.push_back(sector);
}

// Frees a stream's sectors or small blocks and clears them, so no old content stays in the file.
void CXlsCompoundFile::ReleaseChain(std::vector<std::int32_t>& table, std::int32_t start, bool smallBlocks)
{
    std::size_t& firstFree = smallBlocks ? m_firstFreeSmallBlock : m_firstFreeSector;
    // The walk stops at EndOfChain or any other negative value, and at an index past the table.
    while (start >= 0 && static_cast<std::size_t>(start) < table.size()) {
        const std::int32_t next = table[start];
        table[start] = FreeSector;
        const auto index = static_cast<std::size_t>(start);
        // A freed small block is zeroed in the mini stream; a freed sector gets an empty
        // WriteBlock, which makes its block 512 zero bytes and drops any view of the old content.
        if (smallBlocks)
            std::fill_n(m_miniStream.begin() + static_cast<std::ptrdiff_t>(index * SmallBlockSize), SmallBlockSize,
                        '\0');
        else
            m_blocks.WriteBlock(index + 1, {});
        // Lowering the hint lets the next allocation reuse the freed entries.
        firstFree = std::min(firstFree, index);
        start = next;
    }
}

std::int32_t CXlsCompoundFile::WriteSectors(std::string_view data)
{
    // The stream's sectors and the allocation-table sectors among them.
    const std::size_t sectors = (data.size() + SectorSize - 1) / SectorSize;
    // Room for the stream's sectors, about one table sector per 127 of them, and two more, before
    // the loop adds blocks.
    m_blocks.ReserveBlocks(m_blocks.BlockCount() + sectors + sectors / (EntriesPerTableSector - 1) + 2);
    std::int32_t first = EndOfChain;
    std::int32_t previous = EndOfChain;
    for (std::size_t offset = 0; offset < data.size(); offset += SectorSize) {
        const std::int32_t sector = AllocateSector();
        if (previous == EndOfChain)
            first = sector;
        else
            m_allocationTable[previous] = sector;
        // The block views the stream's bytes; the last view may be shorter than 512 and is
        // zero-padded at Flush. Example: 5000 bytes take 10 sectors, the last holding 392.
        m_blocks.ReferBlock(static_cast<std::size_t>(sector) + 1, data.substr(offset, SectorSize));
        previous = sector;
    }
    return first;
}

// The mini stream is the root's content; its first sector comes before the small-block table's.
std::int32_t CXlsCompoundFile::WriteSmallBlocks(std::string_view data)
{
    if (m_miniStreamSectors.empty()) {
        AppendToChain(m_miniStreamSectors);
        m_entries[0].Start = m_miniStreamSectors.front();
    }
    std::int32_t first = EndOfChain;
    std::int32_t previous = EndOfChain;
    for (std::size_t offset = 0; offset < data.size(); offset += SmallBlockSize) {
        const std::int32_t block = AllocateSmallBlock();
        if (previous == EndOfChain)
            first = block;
        else
            m_smallBlockTable[previous] = block;
        // Block b lies at b × 64 in the mini stream, which grows with zeros to cover it, so the
        // last block's unused bytes are zero.
        const std::size_t at = static_cast<std::size_t>(block) * SmallBlockSize;
        if (m_miniStream.size() < at + SmallBlockSize)
            m_miniStream.resize(at + SmallBlockSize, '\0');
        const std::string_view piece = data.substr(offset, SmallBlockSize);
        std::copy(piece.begin(), piece.end(), m_miniStream.begin() + static_cast<std::ptrdiff_t>(at));
        previous = block;
    }
    // The root's size is the mini stream's, a whole number of 64-byte blocks, and its sectors grow
    // to hold it, eight blocks per sector. Example: 100 bytes take blocks 0 and 1, a 128-byte mini
    // stream in one sector.
    m_entries[0].Size = static_cast<std::uint32_t>(m_miniStream.size());
    while (m_miniStreamSectors.size() * SectorSize < m_miniStream.size())
        AppendToChain(m_miniStreamSectors);
    return first;
}

bool CXlsCompoundFile::Flush()
{
    if (!IsOpen())
        return false;
    // Nothing here allocates, so the header and tables written first still describe every sector
    // the later writes fill.
    m_blocks.WriteBlock(0, HeaderBytes());
    WriteTableSectors(m_allocationTable, m_allocationTableSectors);
    WriteDifatSectors();
    WriteTableSectors(m_smallBlockTable, m_smallBlockTableSectors);
    WriteChain(m_directorySectors, DirectoryBytes());
    WriteChain(m_miniStreamSectors, m_miniStream);
    return m_blocks.Flush();
}

std::string CXlsCompoundFile::HeaderBytes() const
{
    std::string header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0'); // class id
    xls::PutU16(header, 0x003B);
    xls::PutU16(header, 3);
    xls::PutU16(header, 0xFFFE);
    // Sizes as powers of two: 2^9 = 512 for sectors, 2^6 = 64 for small blocks.
    xls::PutU16(header, 9);
    xls::PutU16(header, 6);
    header.append(6, '\0');
    xls::PutU32(header, 0); // directory sectors: always 0 in version 3
    xls::PutU32(header, static_cast<std::uint32_t>(m_allocationTableSectors.size()));
    xls::PutI32(header, m_directorySectors.front());
    xls::PutU32(header, 0);
    xls::PutU32(header, MiniStreamCutoff);
    xls::PutI32(header, m_smallBlockTableSectors.empty() ? EndOfChain : m_smallBlockTableSectors.front());
    xls::PutU32(header, static_cast<std::uint32_t>(m_smallBlockTableSectors.size()));
    xls::PutI32(header, m_extensionSectors.empty() ? EndOfChain : m_extensionSectors.front());
    xls::PutU32(header, static_cast<std::uint32_t>(m_extensionSectors.size()));
    // The 109 slots list the first table sectors, unused ones -1; with the 76 bytes before them
    // the header fills exactly 512 bytes.
    for (std::size_t slot = 0; slot < HeaderTableSlots; ++slot)
        xls::PutI32(header, slot < m_allocationTableSectors.size() ? m_allocationTableSectors[slot] : FreeSector);
    return header;
}

void CXlsCompoundFile::WriteTableSectors(const std::vector<std::int32_t>& table,
                                         const std::vector<std::int32_t>& sectors)
{
    std::string bytes;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        bytes.clear();
        // Table sector i holds entries 128i to 128i + 127, four bytes each, filling the sector.
        for (std::size_t entry = 0; entry < EntriesPerTableSector; ++entry)
            xls::PutI32(bytes, table[i * EntriesPerTableSector + entry]);
        m_blocks.WriteBlock(static_cast<std::size_t>(sectors[i]) + 1, bytes);
    }
}

// Each extension sector lists the next 127 allocation-table sectors and ends with the next extension sector.
void CXlsCompoundFile::WriteDifatSectors()
{
    std::string bytes;
    for (std::size_t i = 0; i < m_extensionSectors.size(); ++i) {
        bytes.clear();
        for (std::size_t slot = 0; slot < ExtensionSlots; ++slot) {
            // Example: extension 0 lists table sectors 109 to 235, extension 1 starts at 236.
            const std::size_t listed = HeaderTableSlots + i * ExtensionSlots + slot;
            xls::PutI32(bytes, listed < m_allocationTableSectors.size() ? m_allocationTableSectors[listed]
                                                                         : FreeSector);
        }
        xls::PutI32(bytes, i + 1 < m_extensionSectors.size() ? m_extensionSectors[i + 1] : EndOfChain);
        m_blocks.WriteBlock(static_cast<std::size_t>(m_extensionSectors[i]) + 1, bytes);
    }
}

void CXlsCompoundFile::WriteChain(const std::vector<std::int32_t>& sectors, std::string_view data)
{
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const std::size_t offset = i * SectorSize;
        // Sectors past the end of the data are written as zero blocks; a last partial one is
        // padded with zeros.
        m_blocks.WriteBlock(static_cast<std::size_t>(sectors[i]) + 1,
                            offset < data.size() ? data.substr(offset, SectorSize) : std::string_view());
    }
}

// The root first, then every other entry by name length and, at equal length, by name, code unit by code
// unit; of two equal names in different storages the later-made one comes first.
std::vector<int> CXlsCompoundFile::DirectoryOrder() const
{
    std::vector<int> order(m_entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin() + 1, order.end(), [this](int a, int b) {
        const std::u16string& left = m_entries[a].Name;
        const std::u16string& right = m_entries[b].Name;
        // Example: names "b", "ab", "a" sort as "a", "b", "ab"; sorting from the second element
        // keeps the root at position 0.
        if (left.size() != right.size())
            return left.size() < right.size();
        if (left != right)
            return left < right;
        // The entry index decides only between equal names, keeping the order strict.
        return a > b;
    });
    return order;
}

std::string CXlsCompoundFile::DirectoryBytes() const
{
    const std::vector<int> order = DirectoryOrder();
    // indexOf maps an entry to its directory position, the number the links use.
    std::vector<std::int32_t> indexOf(m_entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        indexOf[order[i]] = static_cast<std::int32_t>(i);

    // Each storage's children, in directory order c0 ... c(n-1), hang from c(n/2): c(n/2) down to c0 by left
    // links, c(n/2) up to c(n-1) by right links.
    std::vector<std::int32_t> left(m_entries.size(), NoLink);
    std::vector<std::int32_t> right(m_entries.size(), NoLink);
    std::vector<std::int32_t> child(m_entries.size(), NoLink);
    for (std::size_t storage = 0; storage < m_entries.size(); ++storage) {
        std::vector<std::int32_t> children;
        for (const int id : m_entries[storage].Children)
            children.push_back(indexOf[id]);
        if (children.empty())
            continue;
        std::sort(children.begin(), children.end());
        // Example with four children at positions p0 to p3: the storage's child is p2, p2 links
        // left to p1 and right to p3, and p1 links left to p0.
        const std::size_t middle = children.size() / 2;
        child[storage] = children[middle];
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Links are stored by entry and point at directory positions.
            const int id = order[children[i]];
            if (i >= 1 && i <= middle)
                left[id] = children[i - 1];
            if (i >= middle && i + 1 < children.size())
                right[id] = children[i + 1];
        }
    }

    std::string bytes;
    bytes.reserve(m_directorySectors.size() * SectorSize);
    for (const int id : order) {
        const Entry& entry = m_entries[id];
        const std::size_t nameStart = bytes.size();
        for (const char16_t unit : entry.Name)
            xls::PutU16(bytes, unit);
        // The name takes 64 bytes, zero-padded; the length field counts bytes with the terminating
        // zero, so "Root Entry" gives 22.
        bytes.resize(nameStart + 64, '\0');
        xls::PutU16(bytes, static_cast<std::uint16_t>(2 * entry.Name.size() + 2));
        xls::PutU8(bytes, entry.Type);
        xls::PutU8(bytes, Black);
        xls::PutI32(bytes, left[id]);
        xls::PutI32(bytes, right[id]);
        xls::PutI32(bytes, child[id]);
        bytes.append(16 + 4 + 8 + 8, '\0'); // class id, state bits, creation and modification time
        xls::PutI32(bytes, entry.Start);
        xls::PutU32(bytes, entry.Size);
        // Each entry comes to 128 bytes: 64 of name, 2 of length, type and color, three links, 36
        // zero bytes, start, size and 4 more zero bytes.
        xls::PutU32(bytes, 0);
    }
    // AddEntry keeps enough sectors for all entries, so this only pads the last sector with zero
    // bytes.
    bytes.resize(m_directorySectors.size() * SectorSize, '\0');
    return bytes;
}
