/*
 * Opens a catalogue from a path or from bytes in memory, reads its header and table directory, and
 * builds the in-memory indexes that the query methods consult. Open and OpenBytes both clear every
 * index first, then hand the open result to Index, which does nothing more unless the file reports
 * Opened. Index reads the header, then eleven (offset, count) table references, then fills the
 * texts, families and programmes, device and property id maps, the two trees and the two article
 * key indexes, in that order. Programme entries are kept in a deque, so the pointers that families
 * and the programme map hold stay valid as entries are appended. Lists reached through offsets are
 * read under budgets tied to the file size, so a damaged file cannot make indexing grow beyond
 * what the file holds.
 */
#include "plugins/combination/catalog/FileHersteller.h"

#include "plugins/combination/catalog/CatalogLayout.h"
#include "plugins/common/PlugInErrorMessage.h"

namespace combination {

int CFileHersteller::Open(const std::filesystem::path& path)
{
    // Clearing first means a failed open leaves no index from an earlier catalogue behind.
    Clear();
    m_openResult = m_file.Open(path);
    return Index();
}

int CFileHersteller::OpenBytes(std::string bytes)
{
    Clear();
    m_openResult = m_file.OpenBytes(std::move(bytes));
    return Index();
}

// Closes the file and returns every field to its state after construction; m_openResult goes back
// to CannotOpen until the next open sets it.
void CFileHersteller::Clear()
{
    m_file.Close();
    m_openResult = CBinFile::CannotOpen;
    m_header = {};
    m_tables = {};
    m_texts.clear();
    m_families.clear();
    m_familyNames.clear();
    m_programmeFamilies.clear();
    m_entries.clear();
    m_programmes.clear();
    m_framePairLists.clear();
    m_selectableDevices.clear();
    m_deviceOffsets.clear();
    m_propertyOffsets.clear();
    m_articleTree.clear();
    m_deviceTree.clear();
    m_articleNumbers.Clear();
    m_articleEans.Clear();
}

int CFileHersteller::Index()
{
    // Returns 0 with header, tables and indexes left as Clear set them.
    if (m_openResult != CBinFile::Opened)
        return 0;
    // The header is read in this order: int32 first version, int32 third version, int16 second
    // version, int16 skipped, int8 day, int8 month, int16 year and int32 seconds. The same reader
    // then continues straight into the table directory.
    CBinReader reader = m_file.ReaderAt(layout::HeaderFields);
    std::int16_t second = 0, unused = 0, year = 0;
    std::int8_t day = 0, month = 0;
    reader.ReadInt32(m_header.VersionFirst);
    reader.ReadInt32(m_header.VersionThird);
    reader.ReadInt16(second);
    reader.ReadInt16(unused);
    reader.ReadInt8(day);
    reader.ReadInt8(month);
    reader.ReadInt16(year);
    reader.ReadInt32(m_header.Seconds);
    // The narrow fields are read at their width in the file into locals and only then assigned to
    // the header.
    m_header.VersionSecond = second;
    m_header.Day = day;
    m_header.Month = month;
    m_header.Year = year;

    // Each directory entry is an int32 offset followed by an int32 count, in table-number order.
    // Entries 2 and 7 have no enumerator but are still read, which keeps the later entries
    // aligned.
    for (int t = 0; t < TableCount; ++t) {
        TableRef table;
        reader.ReadInt32(table.Offset);
        reader.ReadInt32(table.Count);
        // Only whole records inside the file count; tables that are not read keep what the header says.
        if (const std::int64_t size = layout::TableRecordSize[static_cast<std::size_t>(t)]; size > 0)
            table.Count = m_file.CountFitting(table.Offset, table.Count, size);
        m_tables[static_cast<std::size_t>(t)] = table;
    }

    // Each of these steps reads m_tables, so all of them must run after the directory loop. Texts
    // must be indexed before the maker-text check below.
    IndexTexts();
    IndexProgrammes();
    m_deviceOffsets = IndexRecordIds(DeviceTable, layout::DeviceSize);
    m_propertyOffsets = IndexRecordIds(PropertyTable, layout::PropertySize);
    m_deviceTree = ReadTree(DeviceTreeTable);
    m_articleTree = ReadTree(ArticleTreeTable);
    IndexArticles();
    // A missing maker text is reported, but the open does not fail and Index still returns 1.
    if (m_texts.find(layout::MakerTextId) == m_texts.end())
        PlugInErrorMessage(__FILE_NAME__, __LINE__, "Error: CFileHersteller::Open");
    return 1;
}

CFileHersteller::TableRef CFileHersteller::GetTable(int t) const
{
    // A table number outside 0 to TableCount-1 gives a zero offset and count instead of indexing
    // past the array.
    return t >= 0 && t < TableCount ? m_tables[static_cast<std::size_t>(t)] : TableRef{};
}

void CFileHersteller::IndexTexts()
{
    // Text records are read back to back with one reader: an int32 id, then a string reference.
    // When an id repeats, the text of the last such record wins, because each assignment
    // overwrites the map entry.
    const TableRef table = m_tables[TextTable];
    CBinReader reader = m_file.ReaderAt(table.Offset);
    for (std::int32_t i = 0; i < table.Count; ++i) {
        std::int32_t id = 0;
        std::string text;
        reader.ReadInt32(id);
        if (reader.ReadStringRef(text))
            m_texts[id] = std::move(text);
        else
            reader.Skip(4);
    }
}

void CFileHersteller::IndexProgrammes()
{
    const TableRef table = m_tables[FamilyTable];
    for (std::int32_t i = 0; i < table.Count; ++i) {
        // Each family record gets its own reader at offset + i*FamilySize, so a bad record cannot
        // shift the next one. A record with any unreadable field is left out of both m_families
        // and the name map.
        CBinReader reader = m_file.ReaderAt(table.Offset + std::int64_t{i} * layout::FamilySize);
        FamilyRecord family;
        if (reader.ReadInt32(family.Id) && reader.ReadBool(family.Selectable) && reader.ReadStringRef(family.Name) &&
            reader.ReadStringRef(family.DisplayName) && reader.ReadInt32(family.EntryListOffset)) {
            // When a family id repeats, the map keeps the last name, while every record stays in
            // m_families.
            m_familyNames[family.Id] = family.Name;
            m_families.push_back(std::move(family));
        }
    }
    // The lists of one kind together take no more entries than the file holds, and a frame or device pair
    // list is read once however many programmes name it: lists that a damaged file makes repeat or overlap
    // cannot multiply the work.
    CReadBudget entryBudget(m_file.GetSize() / layout::ProgrammeEntrySize);
    // Only selectable families get a ProgrammeFamily. Entries of the other families are still read
    // and indexed, with a null Family pointer.
    for (const FamilyRecord& family : m_families) {
        ProgrammeFamily* familyObject = nullptr;
        if (family.Selectable)
            familyObject = &m_programmeFamilies.emplace_back(ProgrammeFamily{family.Id, family.DisplayName, {}});
        if (family.EntryListOffset != 0)
            ReadProgrammeEntries(family, familyObject, entryBudget);
    }
    // Frame pair lists are shared by offset. For example, if three entries name list offset 5000,
    // the first entry reads that list under the budget and stores it in m_framePairLists. The
    // other two are given the stored list without another read or another charge to the budget.
    CReadBudget frameBudget = PairBudget();
    for (ProgrammeEntry& entry : m_entries) {
        if (entry.FramePairListOffset == 0)
            continue;
        auto [list, added] = m_framePairLists.try_emplace(entry.FramePairListOffset);
        if (added)
            for (const auto& [frameId, picture] : ReadPairList(entry.FramePairListOffset, &frameBudget))
                list->second.push_back(FramePair{frameId, picture});
        entry.FramePairs = list->second;
    }
    // Device pair lists are read only for entries of selectable families, and each distinct offset
    // only once. The first value of every pair goes into m_selectableDevices.
    CReadBudget deviceBudget = PairBudget();
    std::unordered_set<std::int32_t> deviceLists;
    for (const ProgrammeFamily& family : m_programmeFamilies)
        for (const ProgrammeEntry* entry : family.Entries)
            if (entry->DevicePairListOffset != 0 && deviceLists.insert(entry->DevicePairListOffset).second)
                for (const auto& pair : ReadPairList(entry->DevicePairListOffset, &deviceBudget))
                    m_selectableDevices.insert(pair.first);
}

void CFileHersteller::ReadProgrammeEntries(const FamilyRecord& family, ProgrammeFamily* familyObject,
                                           CReadBudget& budget)
{
    // ListEntries gives count 0 for a list that does not lie wholly in the file. If the budget
    // refuses the count, this family gets no entries at all, not a part of them.
    const auto [start, count] = ListEntries(family.EntryListOffset, layout::ProgrammeEntrySize);
    if (!budget.Take(count))
        return;
    for (std::int32_t i = 0; i < count; ++i) {
        CBinReader reader = m_file.ReaderAt(start + std::int64_t{i} * layout::ProgrammeEntrySize);
        ProgrammeEntry entry;
        entry.FamilyId = family.Id;
        entry.Family = familyObject;
        // An entry is an int32 programme id, a colour string reference and five int32 fields. An
        // entry with any unreadable field is skipped, while later entries are still read at their
        // own positions.
        if (!reader.ReadInt32(entry.ProgrammeId) || !reader.ReadStringRef(entry.ColourName) ||
            !reader.ReadInt32(entry.FramePairListOffset) || !reader.ReadInt32(entry.DevicePairListOffset) ||
            !reader.ReadInt32(entry.Flags) || !reader.ReadInt32(entry.PictureOffset))
            continue;
        const ProgrammeEntry* stored = &m_entries.emplace_back(std::move(entry));
        // When a programme id repeats, the map points at the last entry read, while every copy
        // stays in m_entries and in its family's list.
        m_programmes[stored->ProgrammeId] = stored;
        if (familyObject)
            familyObject->Entries.push_back(stored);
    }
}

std::vector<TreeNode> CFileHersteller::ReadTree(int t) const
{
    const TableRef table = m_tables[static_cast<std::size_t>(t)];
    std::vector<TreeNode> nodes;
    nodes.reserve(static_cast<std::size_t>(table.Count));
    for (std::int32_t i = 0; i < table.Count; ++i) {
        CBinReader reader = m_file.ReaderAt(table.Offset + std::int64_t{i} * layout::TreeNodeSize);
        TreeNode node;
        std::int8_t level = 0;
        // A node is an int32 value, an int8 level and a label reference. Unreadable nodes are
        // dropped, so positions in the result can differ from record numbers.
        if (reader.ReadInt32(node.Value) && reader.ReadInt8(level) && reader.ReadStringRef(node.Label)) {
            node.Level = level;
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

void CFileHersteller::IndexArticles()
{
    const int count = GetArticleCount();
    // Field 0 is the article number at the start of the record, the same field ReadArticleAt reads
    // first. An article whose key cannot be read gives nullopt to the index.
    m_articleNumbers.Build(count, [this](int index) { return ArticleKey(index, 0); });
    m_articleEans.Build(count, [this](int index) { return ArticleKey(index, layout::ArticleEanField); });
}

std::optional<std::string_view> CFileHersteller::ArticleKey(int index, std::int64_t field) const
{
    // For an out-of-range index the offset is 0, and the test below rejects it before anything is
    // read. The returned view refers to bytes held by m_file, which Clear closes.
    const std::int32_t offset = GetArticleOffset(index);
    CBinReader reader = m_file.ReaderAt(std::int64_t{offset} + field);
    std::string_view key;
    if (offset == 0 || !reader.ReadStringRef(key))
        return std::nullopt;
    return key;
}

std::pair<std::int64_t, std::int32_t> CFileHersteller::ListEntries(std::int32_t offset, std::int64_t entrySize) const
{
    std::int32_t count = 0;
    // A list is an int32 count at offset, with its entries starting 4 bytes later. For example,
    // offset 1200, count 3 and entry size 8 put the entries at 1204 to 1227. If fewer than 3 fit
    // in the file, the whole list counts as empty rather than being cut short.
    if (offset == 0 || !m_file.ReadInt32(offset, count))
        return {0, 0};
    const std::int64_t start = std::int64_t{offset} + 4;
    if (m_file.CountFitting(start, count, entrySize) != count)
        return {0, 0};
    return {start, count};
}

std::vector<std::pair<std::int32_t, std::int32_t>> CFileHersteller::ReadPairList(std::int32_t offset,
                                                                                 CReadBudget* budget) const
{
    const auto [start, count] = ListEntries(offset, layout::PairSize);
    // A null budget reads without limit. A list that the budget refuses comes back empty.
    if (budget && !budget->Take(count))
        return {};
    // The reads need no check, since ListEntries has already confirmed that all count entries lie
    // in the file.
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs(static_cast<std::size_t>(count));
    CBinReader reader = m_file.ReaderAt(start);
    for (auto& [first, second] : pairs) {
        reader.ReadInt32(first);
        reader.ReadInt32(second);
    }
    return pairs;
}

} // namespace combination
