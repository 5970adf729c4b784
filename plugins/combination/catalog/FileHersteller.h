#pragma once

#include "plugins/combination/catalog/ArticleKeyIndex.h"
#include "plugins/combination/catalog/BinFile.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/catalog/ReadBudget.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

// The manufacturer catalogue products.dat. Opening reads the file, checks its header and indexes the texts,
// the programme families and programmes, the two trees and the article numbers; every other question is
// answered from the file's bytes. Offsets, counts and lengths are checked against the file: a reference
// that leads outside it is a failed lookup. A table whose count runs past the end keeps the records that
// lie in the file.
class CFileHersteller {
public:
    static constexpr int TableCount = 11;
    enum Table : int {
        TextTable = 0,
        ArticleTable = 1,
        ArticleTreeTable = 3,
        DeviceTreeTable = 4,
        DeviceTable = 5,
        PropertyTable = 6,
        ProgrammePairTable = 8,
        DiscountGroupTable = 9,
        FamilyTable = 10,
    };
    struct TableRef {
        std::int32_t Offset = 0;
        std::int32_t Count = 0;
    };

    // The texts of failed device and property lookups come from the plug-in's string table.
    explicit CFileHersteller(const platform::StringTable& strings) : m_strings(strings) {}
    CFileHersteller(const CFileHersteller&) = delete;
    CFileHersteller& operator=(const CFileHersteller&) = delete;

    // 1 opened and indexed; 0 when the file is missing or its header is wrong (CBinFile's result is
    // kept in GetOpenResult()). A catalogue without text 2 is reported as an internal error and opens.
    int Open(const std::filesystem::path& path);
    int OpenBytes(std::string bytes);
    int GetOpenResult() const { return m_openResult; }

    const CatalogHeader& GetHeader() const { return m_header; }
    TableRef GetTable(int t) const;

    // Catalogue texts by id; 1 found, 0 not (text unchanged).
    int GetText(std::int32_t id, std::string& text) const;
    // Text 2, the maker of every part; false when the catalogue has none.
    bool GetMakerText(std::string& text) const;
    // The text of the text record at an offset.
    bool ReadTextRecord(std::int32_t offset, std::string& text) const;

    // Articles (table 1); an article's index is its number in the table.
    std::int32_t GetArticleTableOffset() const { return m_tables[ArticleTable].Offset; }
    int GetArticleCount() const { return m_tables[ArticleTable].Count; }
    // The record offset of an index; 0 when the index is out of range.
    std::int32_t GetArticleOffset(int index) const;
    // The index of the record that starts at an offset; -1 when none does.
    int GetArticleIndex(std::int32_t offset) const;
    // Index by article number or by second key: trailing white space ignored on both sides, then compared
    // ignoring case; the first match in table order; -1 when none.
    int FindArticle(std::string_view articleNr) const;
    int FindArticleByEan(std::string_view key) const;
    // The first index at or after start whose number or text contains the text, ignoring case; -1 when none.
    int SearchArticle(std::string_view text, int start) const;
    bool ReadArticle(int index, ArticleRecord& article) const;
    bool ReadArticleAt(std::int32_t offset, ArticleRecord& article) const;
    // Every article as (number without trailing white space, price in cents) in table order; an article that
    // cannot be read gives an empty number and 0.
    std::vector<std::pair<std::string, std::uint32_t>> GetArticlePrices() const;

    // Devices (table 5).
    // The record offset of a device id; 0 for id 0 or an unknown id.
    std::int32_t FindDeviceOffset(std::int32_t deviceId) const;
    bool ReadDevice(std::int32_t offset, DeviceRecord& device) const;
    // Id 0 gives "Leer" and true; an unknown id "Gerätetext nicht ermittelbar" and false.
    bool GetDeviceText(std::int32_t deviceId, std::string& text) const;
    // All extras of a device with their bits, in catalogue order.
    std::vector<DeviceExtra> GetDeviceExtras(std::int32_t deviceId) const;
    // The texts of the extras whose bits share a bit with the mask.
    std::vector<std::string> GetDeviceExtrasTexts(std::int32_t deviceId, std::int32_t extrasMask) const;

    // Programmes.
    const ProgrammeEntry* GetProgramme(std::int32_t programmeId) const;
    // Family name and colour name of a programme; "__" gives an empty colour. False for an unknown id.
    bool GetProgrammeNames(std::int32_t programmeId, std::string& familyName, std::string& colourName) const;
    bool GetFamilyName(std::int32_t familyId, std::string& name) const;
    // Every record of the family table in file order.
    const std::vector<FamilyRecord>& GetFamilies() const { return m_families; }
    // The selectable families, as the programme lists show them.
    const std::deque<ProgrammeFamily>& GetProgrammeFamilies() const { return m_programmeFamilies; }
    // Index of a family in GetProgrammeFamilies(); -1 when it is not there.
    int GetFamilyIndex(std::int32_t familyId) const;
    // Whether a device record occurs in the device pair list of a programme of a selectable family.
    bool IsInSelectableProgramme(std::int32_t deviceOffset) const;
    // The programme's devices (record offset -> variant list offset) that have a variant for the
    // orientation mask.
    std::map<std::int32_t, std::int32_t> GetDevicePairs(const ProgrammeEntry& entry,
                                                        std::int32_t orientation) const;
    // The variant list of a device in a programme; 0 when the programme does not hold the device.
    std::int32_t FindVariantList(const ProgrammeEntry& entry, std::int32_t deviceOffset) const;
    // Whether the pair list at an offset has an entry whose first value is the given one.
    bool PairListHasFirst(std::int32_t listOffset, std::int32_t value) const;

    // Variants.
    // The entries of a variant list whose flags share a bit with the mask; extrasUnion (when given)
    // receives the OR of their extras masks.
    std::vector<VariantEntry> GetVariants(std::int32_t variantListOffset, std::int32_t mask,
                                          std::int32_t* extrasUnion = nullptr) const;
    // The variant record of the first entry that shares a bit with the orientation and whose extras mask
    // equals the given one; 0 when none.
    std::int32_t FindVariant(std::int32_t variantListOffset, std::int32_t orientation,
                             std::int32_t extrasMask) const;
    bool ReadVariantRecord(std::int32_t offset, VariantRecord& variant) const;
    // The offset of the n-th (from 0) property list of a variant record; 0 when there is none.
    std::int32_t GetPropertyList(std::int32_t variantOffset, int n) const;
    std::vector<PropertyChoice> ReadPropertyList(std::int32_t offset) const;

    // Properties (table 6).
    // The record offset of a property id; 0 when unknown.
    std::int32_t FindPropertyOffset(std::int32_t propertyId) const;
    // Id and text of the property record at an offset; false (id 0, text "Eigenschaft nicht ermittelbar")
    // when it cannot be read.
    bool ReadProperty(std::int32_t offset, std::int32_t& id, std::string& text) const;

    // The discount group names in table order; false when a name cannot be read.
    bool GetDiscountGroups(std::vector<std::string>& groups) const;
    // The (insert programme, frame programme) pairs of the price dialog in table order.
    std::vector<std::pair<std::int32_t, std::int32_t>> GetProgrammePairs() const;
    // An id list at an offset, and the position of a value in it (-1 when absent).
    std::vector<std::int32_t> ReadIdList(std::int32_t offset) const;
    int FindInIdList(std::int32_t offset, std::int32_t value) const;
    bool ReadInt32(std::int32_t offset, std::int32_t& value) const;
    // The JPEG bytes of the picture blob at an offset; empty for offset 0 or a blob that does not fit.
    std::string_view GetPicture(std::int32_t offset) const;

    const std::vector<TreeNode>& GetArticleTree() const { return m_articleTree; }
    const std::vector<TreeNode>& GetDeviceTree() const { return m_deviceTree; }

private:
    void Clear();
    // Reads the header and builds the indexes of an opened file; 1 done, 0 when the file did not open.
    int Index();
    void IndexTexts();
    void IndexProgrammes();
    void ReadProgrammeEntries(const FamilyRecord& family, ProgrammeFamily* familyObject, CReadBudget& budget);
    std::vector<TreeNode> ReadTree(int table) const;
    void IndexArticles();
    // A key of the article at an index (the string at a field of its record) as a view of the file's bytes.
    std::optional<std::string_view> ArticleKey(int index, std::int64_t field) const;
    // The (first, second) pairs of a pair list; empty when the list does not fit the file or the budget.
    std::vector<std::pair<std::int32_t, std::int32_t>> ReadPairList(std::int32_t offset,
                                                                    CReadBudget* budget = nullptr) const;
    // A budget of as many 8-byte entries as the file holds.
    CReadBudget PairBudget() const { return CReadBudget(m_file.GetSize() / 8); }
    // The start of the entries of a list whose int32 count stands at offset, with the count; count 0 when
    // the entries do not all lie in the file.
    std::pair<std::int64_t, std::int32_t> ListEntries(std::int32_t offset, std::int64_t entrySize) const;
    // The record offset of every id of a table of records that begin with their id; the first record of an
    // id counts, as a search from the table's start finds it.
    std::unordered_map<std::int32_t, std::int32_t> IndexRecordIds(int table, std::int64_t recordSize) const;
    // The first pair of a pair list that accept(first, second) takes; none when no pair does or the list
    // does not fit the file.
    template <typename Accept>
    std::optional<std::pair<std::int32_t, std::int32_t>> FindPair(std::int32_t offset, Accept accept) const;

    const platform::StringTable& m_strings;
    CBinFile m_file;
    int m_openResult = CBinFile::CannotOpen;
    CatalogHeader m_header;
    std::array<TableRef, TableCount> m_tables{};
    std::unordered_map<std::int32_t, std::string> m_texts;
    std::vector<FamilyRecord> m_families;
    std::unordered_map<std::int32_t, std::string> m_familyNames;
    std::deque<ProgrammeFamily> m_programmeFamilies;
    std::deque<ProgrammeEntry> m_entries;
    std::unordered_map<std::int32_t, const ProgrammeEntry*> m_programmes;
    std::unordered_map<std::int32_t, std::vector<FramePair>> m_framePairLists; // by offset
    std::unordered_set<std::int32_t> m_selectableDevices;
    std::unordered_map<std::int32_t, std::int32_t> m_deviceOffsets;   // by device id
    std::unordered_map<std::int32_t, std::int32_t> m_propertyOffsets; // by property id
    std::vector<TreeNode> m_articleTree;
    std::vector<TreeNode> m_deviceTree;
    CArticleKeyIndex m_articleNumbers;
    CArticleKeyIndex m_articleEans;
};

} // namespace combination
