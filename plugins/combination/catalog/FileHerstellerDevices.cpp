// Devices, programmes, variants and properties of the catalogue.
#include "plugins/combination/catalog/FileHersteller.h"

#include "plugins/combination/catalog/CatalogLayout.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "platform/Resources.h"

namespace combination {

namespace {

// A missing id gives 0, the offset every lookup here treats as no record.
std::int32_t OffsetOf(const std::unordered_map<std::int32_t, std::int32_t>& offsets, std::int32_t id)
{
    const auto found = offsets.find(id);
    return found == offsets.end() ? 0 : found->second;
}

} // namespace

std::unordered_map<std::int32_t, std::int32_t> CFileHersteller::IndexRecordIds(int t, std::int64_t recordSize) const
{
    // try_emplace never overwrites, so the first record of a repeated id wins. A record whose id
    // cannot be read is left out, and offsets are narrowed to int32.
    const TableRef table = m_tables[static_cast<std::size_t>(t)];
    std::unordered_map<std::int32_t, std::int32_t> offsets;
    for (std::int32_t i = 0; i < table.Count; ++i) {
        const std::int64_t offset = table.Offset + std::int64_t{i} * recordSize;
        std::int32_t id = 0;
        if (m_file.ReadInt32(offset, id))
            offsets.try_emplace(id, static_cast<std::int32_t>(offset));
    }
    return offsets;
}

template <typename Accept>
std::optional<std::pair<std::int32_t, std::int32_t>> CFileHersteller::FindPair(std::int32_t offset,
                                                                               Accept accept) const
{
    // A list that does not fit gives count 0 and so no match. Reads need no check once ListEntries
    // accepts the list. Pairs after the first accepted one are never read.
    const auto [start, count] = ListEntries(offset, layout::PairSize);
    CBinReader reader = m_file.ReaderAt(start);
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t first = 0, second = 0;
        reader.ReadInt32(first);
        reader.ReadInt32(second);
        if (accept(first, second))
            return std::pair{first, second};
    }
    return std::nullopt;
}

std::int32_t CFileHersteller::FindDeviceOffset(std::int32_t deviceId) const
{
    // Id 0 is turned into 0 before the lookup, so a device record carrying id 0 is never found by
    // id.
    return deviceId == 0 ? 0 : OffsetOf(m_deviceOffsets, deviceId);
}

bool CFileHersteller::ReadDevice(std::int32_t offset, DeviceRecord& device) const
{
    CBinReader reader = m_file.ReaderAt(offset);
    DeviceRecord read;
    // A device record is an int32 id, a text reference and an int32 extras list offset. A false
    // return leaves device unchanged.
    if (offset == 0 || !reader.ReadInt32(read.Id) || !reader.ReadStringRef(read.Text) ||
        !reader.ReadInt32(read.ExtrasOffset))
        return false;
    device = std::move(read);
    return true;
}

bool CFileHersteller::GetDeviceText(std::int32_t deviceId, std::string& text) const
{
    // Id 0 is the empty slot: its text comes from the string table and the call succeeds.
    if (deviceId == 0) {
        text = m_strings.Get(PlavoraString::DeviceEmpty);
        return true;
    }
    // The text is looked at in the file's bytes, not read into a record first; the record must be whole.
    const std::int32_t offset = FindDeviceOffset(deviceId);
    CBinReader reader = m_file.ReaderAt(offset);
    std::int32_t id = 0, extrasOffset = 0;
    std::string_view deviceText;
    if (offset != 0 && reader.ReadInt32(id) && reader.ReadStringRef(deviceText) && reader.ReadInt32(extrasOffset)) {
        text.assign(deviceText);
        return true;
    }
    // text is overwritten on failure as well, so callers always get something to show.
    text = m_strings.Get(PlavoraString::DeviceTextUnknown);
    return false;
}

std::vector<DeviceExtra> CFileHersteller::GetDeviceExtras(std::int32_t deviceId) const
{
    DeviceRecord device;
    if (!ReadDevice(FindDeviceOffset(deviceId), device))
        return {};
    // An unknown device or an unreadable record gives an empty list. Each extra is an int32 bits
    // field and a text reference. An extra whose text cannot be read is dropped, and the reader
    // moves 4 bytes on to reach the next one.
    const auto [start, count] = ListEntries(device.ExtrasOffset, layout::ExtraSize);
    std::vector<DeviceExtra> extras;
    CBinReader reader = m_file.ReaderAt(start);
    for (std::int32_t i = 0; i < count; ++i) {
        DeviceExtra extra;
        reader.ReadInt32(extra.Bits);
        if (reader.ReadStringRef(extra.Text))
            extras.push_back(std::move(extra));
        else
            reader.Skip(4);
    }
    return extras;
}

std::vector<std::string> CFileHersteller::GetDeviceExtrasTexts(std::int32_t deviceId, std::int32_t extrasMask) const
{
    std::vector<std::string> texts;
    // A zero mask can match no bits, so the device is not read at all.
    if (extrasMask == 0)
        return texts;
    // For example, extras with bits 1, 2 and 4 and mask 6 give the texts of the second and third
    // extras, in catalogue order.
    for (DeviceExtra& extra : GetDeviceExtras(deviceId))
        if (extra.Bits & extrasMask)
            texts.push_back(std::move(extra.Text));
    return texts;
}

const ProgrammeEntry* CFileHersteller::GetProgramme(std::int32_t programmeId) const
{
    const auto found = m_programmes.find(programmeId);
    return found == m_programmes.end() ? nullptr : found->second;
}

bool CFileHersteller::GetFamilyName(std::int32_t familyId, std::string& name) const
{
    const auto found = m_familyNames.find(familyId);
    if (found == m_familyNames.end())
        return false;
    name = found->second;
    return true;
}

bool CFileHersteller::GetProgrammeNames(std::int32_t programmeId, std::string& familyName,
                                        std::string& colourName) const
{
    const ProgrammeEntry* entry = GetProgramme(programmeId);
    if (!entry || !GetFamilyName(entry->FamilyId, familyName))
        return false;
    colourName = entry->ColourName == SingleColourName ? std::string() : entry->ColourName;
    return true;
}

int CFileHersteller::GetFamilyIndex(std::int32_t familyId) const
{
    // This is a linear search in indexing order, so the result is a position in
    // GetProgrammeFamilies().
    for (std::size_t i = 0; i < m_programmeFamilies.size(); ++i)
        if (m_programmeFamilies[i].FamilyId == familyId)
            return static_cast<int>(i);
    return -1;
}

bool CFileHersteller::IsInSelectableProgramme(std::int32_t deviceOffset) const
{
    return m_selectableDevices.count(deviceOffset) != 0;
}

std::map<std::int32_t, std::int32_t> CFileHersteller::GetDevicePairs(const ProgrammeEntry& entry,
                                                                     std::int32_t orientation) const
{
    // Devices often share a variant list; each list is looked at once, within what the file holds.
    std::map<std::int32_t, std::int32_t> devices;
    // hasVariant caches, per variant list offset, whether any entry's flags share a bit with the
    // orientation. For example, if devices A and B both name list 7000 whose flags are 1 and 4,
    // then with orientation 2 the list is read once for A and cached as false, and B is rejected
    // without a read. A list the budget refuses reads as empty, and its devices are left out.
    std::unordered_map<std::int32_t, bool> hasVariant;
    CReadBudget budget = PairBudget();
    for (const auto& [device, variants] : ReadPairList(entry.DevicePairListOffset)) {
        auto [known, added] = hasVariant.try_emplace(variants, false);
        if (added)
            for (const auto& pair : ReadPairList(variants, &budget))
                known->second = known->second || (pair.first & orientation) != 0;
        if (known->second)
            devices.emplace(device, variants);
    }
    return devices;
}

std::int32_t CFileHersteller::FindVariantList(const ProgrammeEntry& entry, std::int32_t deviceOffset) const
{
    const auto pair = FindPair(entry.DevicePairListOffset,
                               [deviceOffset](std::int32_t device, std::int32_t) { return device == deviceOffset; });
    return pair ? pair->second : 0;
}

bool CFileHersteller::PairListHasFirst(std::int32_t listOffset, std::int32_t value) const
{
    return FindPair(listOffset, [value](std::int32_t first, std::int32_t) { return first == value; }).has_value();
}

std::vector<VariantEntry> CFileHersteller::GetVariants(std::int32_t variantListOffset, std::int32_t mask,
                                                       std::int32_t* extrasUnion) const
{
    std::vector<VariantEntry> variants;
    std::int32_t extras = 0;
    for (const auto& [flags, variant] : ReadPairList(variantListOffset))
        if (flags & mask) {
            variants.push_back(VariantEntry{flags, variant});
            extras |= flags & ExtrasMaskBits;
        }
    if (extrasUnion)
        *extrasUnion = extras;
    return variants;
}

std::int32_t CFileHersteller::FindVariant(std::int32_t variantListOffset, std::int32_t orientation,
                                          std::int32_t extrasMask) const
{
    const auto pair = FindPair(variantListOffset, [orientation, extrasMask](std::int32_t flags, std::int32_t) {
        // Orientation needs any shared bit, while extras must match exactly. An extras mask of 0
        // therefore accepts only entries with no extras bits set.
        return (flags & orientation) != 0 && (flags & ExtrasMaskBits) == extrasMask;
    });
    return pair ? pair->second : 0;
}

bool CFileHersteller::ReadVariantRecord(std::int32_t offset, VariantRecord& variant) const
{
    CBinReader reader = m_file.ReaderAt(offset);
    std::uint8_t count = 0;
    // A variant record is a uint8 count followed by that many entries, each a uint8 kind and an
    // int32 value. The whole record is checked before variant changes, so a false return leaves it
    // untouched.
    if (offset == 0 || !reader.ReadUInt8(count) ||
        m_file.CountFitting(reader.GetPosition(), count, layout::VariantEntrySize) != count)
        return false;
    // Every entry lies in the file, so nothing can fail from here on: the record is filled where it is, and a
    // record read again and again keeps its lists' memory.
    for (std::vector<std::int32_t>* list :
         {&variant.Articles, &variant.PropertyLists, &variant.Texts, &variant.Properties, &variant.FurtherTexts})
        list->clear();
    // The defaults are set before the entries are read. Kinds 4, 6 and 7 overwrite them, so when
    // one repeats the last value counts. Kinds 0, 1, 2, 3 and 5 append in record order, and
    // unknown kinds are read and ignored, which keeps the reader aligned.
    variant.Span = 1;
    variant.FrameCode = 0;
    variant.FrameAddend = 0;
    for (int i = 0; i < count; ++i) {
        std::uint8_t kind = 0;
        std::int32_t value = 0;
        reader.ReadUInt8(kind);
        reader.ReadInt32(value);
        switch (kind) {
        case 0: variant.Articles.push_back(value); break;
        case 1: variant.PropertyLists.push_back(value); break;
        case 2: variant.Texts.push_back(value); break;
        case 3: variant.Properties.push_back(value); break;
        case 4: variant.Span = value; break;
        case 5: variant.FurtherTexts.push_back(value); break;
        case 6: variant.FrameCode = value; break;
        case 7: variant.FrameAddend = value; break;
        default: break;
        }
    }
    return true;
}

std::int32_t CFileHersteller::GetPropertyList(std::int32_t variantOffset, int n) const
{
    VariantRecord variant;
    // The whole record is read just to pick the n-th kind-1 entry. For example, with property
    // lists [a, b, c], n=1 gives b and n=3 gives 0.
    if (n < 0 || !ReadVariantRecord(variantOffset, variant) ||
        static_cast<std::size_t>(n) >= variant.PropertyLists.size())
        return 0;
    return variant.PropertyLists[static_cast<std::size_t>(n)];
}

std::vector<PropertyChoice> CFileHersteller::ReadPropertyList(std::int32_t offset) const
{
    CBinReader reader = m_file.ReaderAt(offset);
    std::uint8_t count = 0;
    // A property list is a uint8 count followed by pairs of int32 property offset and int32
    // variant offset. A list that does not lie wholly in the file gives an empty result.
    if (offset == 0 || !reader.ReadUInt8(count) ||
        m_file.CountFitting(reader.GetPosition(), count, layout::PropertyChoiceSize) != count)
        return {};
    std::vector<PropertyChoice> choices(count);
    for (PropertyChoice& choice : choices) {
        reader.ReadInt32(choice.PropertyOffset);
        reader.ReadInt32(choice.VariantOffset);
    }
    return choices;
}

std::int32_t CFileHersteller::FindPropertyOffset(std::int32_t propertyId) const
{
    // Unlike FindDeviceOffset, there is no special case for id 0, so a property record with id 0
    // can be found.
    return OffsetOf(m_propertyOffsets, propertyId);
}

bool CFileHersteller::ReadProperty(std::int32_t offset, std::int32_t& id, std::string& text) const
{
    CBinReader reader = m_file.ReaderAt(offset);
    std::int32_t readId = 0;
    std::string readText;
    if (offset != 0 && reader.ReadInt32(readId) && reader.ReadStringRef(readText)) {
        id = readId;
        text = std::move(readText);
        return true;
    }
    // Both outputs are overwritten on failure.
    id = 0;
    text = m_strings.Get(PlavoraString::PropertyUnknown);
    return false;
}

bool CFileHersteller::GetDiscountGroups(std::vector<std::string>& groups) const
{
    const TableRef table = m_tables[DiscountGroupTable];
    // The group strings are read back to back from the table offset, using the directory count.
    // Any failure returns false and leaves groups as they were.
    std::vector<std::string> read(static_cast<std::size_t>(table.Count));
    CBinReader reader = m_file.ReaderAt(table.Offset);
    for (std::string& group : read)
        if (!reader.ReadStringRef(group))
            return false;
    groups = std::move(read);
    return true;
}

std::vector<std::pair<std::int32_t, std::int32_t>> CFileHersteller::GetProgrammePairs() const
{
    const TableRef table = m_tables[ProgrammePairTable];
    // The pairs are read back to back from the table offset as int32 insert programme then int32
    // frame programme, using the directory count.
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs(static_cast<std::size_t>(table.Count));
    CBinReader reader = m_file.ReaderAt(table.Offset);
    for (auto& [insert, frame] : pairs) {
        reader.ReadInt32(insert);
        reader.ReadInt32(frame);
    }
    return pairs;
}

std::vector<std::int32_t> CFileHersteller::ReadIdList(std::int32_t offset) const
{
    // An id list is an int32 count followed by int32 ids. Offset 0 or a list that does not fit
    // gives an empty vector.
    const auto [start, count] = ListEntries(offset, 4);
    std::vector<std::int32_t> ids(static_cast<std::size_t>(count));
    CBinReader reader = m_file.ReaderAt(start);
    for (std::int32_t& id : ids)
        reader.ReadInt32(id);
    return ids;
}

int CFileHersteller::FindInIdList(std::int32_t offset, std::int32_t value) const
{
    const std::vector<std::int32_t> ids = ReadIdList(offset);
    // The result is the position of the first occurrence.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == value)
            return static_cast<int>(i);
    return -1;
}

bool CFileHersteller::ReadInt32(std::int32_t offset, std::int32_t& value) const
{
    return m_file.ReadInt32(offset, value);
}

std::string_view CFileHersteller::GetPicture(std::int32_t offset) const
{
    std::int32_t size = 0;
    if (offset == 0 || !m_file.ReadInt32(offset, size))
        return {};
    // A blob is an int32 size followed by the bytes. The view refers to bytes held by m_file.
    return m_file.GetBytes(std::int64_t{offset} + 4, size);
}

} // namespace combination
