/*
 * Builds the byte image of products.dat from a Description in one pass. Writer fills a fixed
 * 132-byte header and reserves zeroed fixed-size record tables right behind it, noting each
 * table's offset and count in the header. It then appends strings, lists, variant records and JPEG
 * blobs to the end of the buffer, patching their offsets into the reserved records with At32.
 * Lookup maps from names or ids to record offsets are filled by earlier steps and read by later
 * ones, so the order of calls in Write matters. MadeUpEan supplies EAN-13 numbers for articles
 * that give none.
 */
#include "demo/catalog/CatalogWriter.h"

#include "demo/catalog/Drawings.h"
#include "demo/catalog/ImageFiles.h"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace democatalog {
namespace {

// Record sizes and places of products.dat, written down here on their own (not shared with the reader).
constexpr std::int32_t HeaderSize = 132;
// The header's table directory starts right after the fixed fields: 16 magic bytes plus 28 bytes
// of numbers end at 44. Table t gets an offset/count pair at 44 + 8 * t, so the highest index
// used, 10, ends at 44 + 88 = 132, which is HeaderSize.
constexpr std::int32_t TablePairs = 44;
// Ids from here on go to the extra texts collected from articles and variants, and only texts with
// such ids can be found by content through TextRecord.
constexpr std::int32_t FirstGeneratedTextId = 1000;

// Builds products.dat for one Description, which it only reads and which must outlive it.
class Writer {
public:
    explicit Writer(const Description& description) : m_description(description) {}

    // Texts must be collected before their table is sized, and tables must be reserved before any
    // string so they sit right after the header. Texts come before the articles that point to text
    // records, and articles, properties and devices before the families and trees whose records
    // look them up. The buffer is moved out, so Write is meant to be called once.
    std::string Write()
    {
        CollectTexts();
        WriteHeader();
        ReserveTables();
        WriteTexts();
        WriteArticles();
        WriteProperties();
        WriteDevices();
        WriteFamilies();
        WriteTree(3, m_articleTreeAt, m_description.ArticleTree);
        WriteTree(4, m_deviceTreeAt, m_description.DeviceTree);
        WriteGroupsAndPairs();
        return std::move(m_bytes);
    }

private:
    // A reserved table: its offset in the buffer, its record count and its record size in bytes.
    struct Table {
        std::int32_t At = 0;
        std::int32_t Count = 0;
        std::int32_t Size = 0;
        // For example, the third article (i = 2) of a 28-byte table at 500 lies at 556.
        std::int32_t Record(std::size_t i) const { return At + static_cast<std::int32_t>(i) * Size; }
    };

    // Offsets are the current buffer length, so whatever is appended next starts here.
    std::int32_t Here() const { return static_cast<std::int32_t>(m_bytes.size()); }
    void Put8(int value) { m_bytes.push_back(static_cast<char>(value)); }
    // Little-endian, low byte first, as are all the numbers written below.
    void Put16(int value)
    {
        Put8(value & 0xFF);
        Put8(value >> 8 & 0xFF);
    }
    void Put32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            Put8(static_cast<int>(value >> shift & 0xFF));
    }
    void Put32(std::int32_t value) { Put32(static_cast<std::uint32_t>(value)); }
    // Overwrites four bytes, little-endian, inside the buffer already written; the place must lie
    // in a reserved or earlier written area.
    void At32(std::int32_t at, std::int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[static_cast<std::size_t>(at + i)] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
    // The offset of a string, written once.
    std::int32_t String(const std::string& text)
    {
        // Equal strings share one copy: the first call appends a 32-bit length and the bytes, and
        // later calls return that same offset.
        const auto [found, added] = m_strings.try_emplace(text, Here());
        if (added) {
            Put32(static_cast<std::int32_t>(text.size()));
            m_bytes += text;
        }
        return found->second;
    }
    // Like String but never shared, used for picture data.
    std::int32_t Blob(const std::string& bytes)
    {
        const std::int32_t at = Here();
        Put32(static_cast<std::int32_t>(bytes.size()));
        m_bytes += bytes;
        return at;
    }

    // Texts of the description keep their own ids and come first. Each distinct non-empty extra
    // text of an article, and each text of a variant item of kind 2 or 5, then gets the next id
    // from 1000 on in order of first appearance, so a text used twice gets one id.
    void CollectTexts()
    {
        for (const auto& [id, text] : m_description.Texts)
            m_texts.emplace_back(id, text);
        std::int32_t next = FirstGeneratedTextId;
        const auto add = [&](const std::string& text) {
            if (!text.empty() && m_textIds.try_emplace(text, next).second)
                m_texts.emplace_back(next++, text);
        };
        for (const Article& article : m_description.Articles)
            add(article.ExtraText);
        for (const Variant& variant : m_description.Variants)
            for (const VariantItem& item : variant.Items)
                if (item.Kind == 2 || item.Kind == 5)
                    add(item.Text);
    }

    // The fixed fields are the magic, two constants, version parts 0 and 2 as 32-bit and part 1 as
    // 16-bit, a 16-bit zero, day, month, year and the seconds. The rest up to HeaderSize stays
    // zero, which leaves the directory empty until Reserve fills it.
    void WriteHeader()
    {
        m_bytes = "PLAVORAKATALOGV1";
        Put32(std::int32_t{1});
        Put32(std::int32_t{0});
        Put32(m_description.Version[0]);
        Put32(m_description.Version[2]);
        Put16(m_description.Version[1]);
        Put16(0);
        Put8(m_description.Day);
        Put8(m_description.Month);
        Put16(m_description.Year);
        Put32(m_description.Seconds);
        m_bytes.resize(HeaderSize, '\0');
    }

    // Appends count zeroed records of the given size and writes the table's offset and count into
    // directory slot t; with count 0 the slot still gets the current offset.
    Table Reserve(int t, std::size_t count, std::int32_t size)
    {
        Table table{Here(), static_cast<std::int32_t>(count), size};
        m_bytes.resize(m_bytes.size() + count * static_cast<std::size_t>(size), '\0');
        At32(TablePairs + 8 * t, table.At);
        At32(TablePairs + 8 * t + 4, table.Count);
        return table;
    }

    // Indexes 2 and 7 are never reserved, so their directory slots stay zero. Only frames of
    // programmes in selectable families count as pairs, the same rule WriteGroupsAndPairs uses
    // when filling them, so the counts match.
    void ReserveTables()
    {
        std::size_t pairs = 0;
        for (const Family& family : m_description.Families)
            for (const Programme& programme : family.Programmes)
                pairs += family.Selectable ? programme.Frames.size() : 0;
        // Record sizes follow the fields written later: 8 for id and string, 28 for seven article
        // fields, 9 for tree value, level byte and label, 12 for device id, text and extras, 17
        // for family id, selectable byte and three offsets.
        m_textTable = Reserve(0, m_texts.size(), 8);
        m_articleTable = Reserve(1, m_description.Articles.size(), 28);
        m_articleTreeAt = Reserve(3, m_description.ArticleTree.size(), 9);
        m_deviceTreeAt = Reserve(4, m_description.DeviceTree.size(), 9);
        m_deviceTable = Reserve(5, m_description.Devices.size(), 12);
        m_propertyTable = Reserve(6, m_description.Properties.size(), 8);
        m_pairTable = Reserve(8, pairs, 8);
        m_groupTable = Reserve(9, m_description.DiscountGroups.size(), 4);
        m_familyTable = Reserve(10, m_description.Families.size(), 17);
    }

    // Each text record holds the id and the offset of its string; for ids from 1000 on, the record
    // offset is also kept by content for TextRecord.
    void WriteTexts()
    {
        for (std::size_t i = 0; i < m_texts.size(); ++i) {
            At32(m_textTable.Record(i), m_texts[i].first);
            At32(m_textTable.Record(i) + 4, String(m_texts[i].second));
            if (m_texts[i].first >= FirstGeneratedTextId)
                m_textRecords[m_texts[i].second] = m_textTable.Record(i);
        }
    }

    // Gives the offset of a text's record, not of its string, and throws when the text was not
    // collected.
    std::int32_t TextRecord(const std::string& text) const { return Find(m_textRecords, text, "Text " + text); }

    // Each article record holds number, text, EAN (made up from the index when empty), a zero, the
    // extra text record or 0, the price in cents and the discount group string. A repeated article
    // number throws, since later lookups by number must be unique.
    void WriteArticles()
    {
        for (std::size_t i = 0; i < m_description.Articles.size(); ++i) {
            const Article& article = m_description.Articles[i];
            const std::int32_t at = m_articleTable.Record(i);
            if (!m_articles.try_emplace(article.Number, at).second)
                throw std::runtime_error("Artikel doppelt: " + article.Number);
            At32(at, String(article.Number));
            At32(at + 4, String(article.Text));
            At32(at + 8, String(article.Ean.empty() ? MadeUpEan(i) : article.Ean));
            At32(at + 12, 0);
            At32(at + 16, article.ExtraText.empty() ? 0 : TextRecord(article.ExtraText));
            At32(at + 20, static_cast<std::int32_t>(article.PriceCents));
            At32(at + 24, String(article.DiscountGroup));
        }
    }

    // Keeps each property's record offset by id for PropertyAt; a repeated id keeps the later
    // record.
    void WriteProperties()
    {
        for (std::size_t i = 0; i < m_description.Properties.size(); ++i) {
            const Property& property = m_description.Properties[i];
            m_properties[property.Id] = m_propertyTable.Record(i);
            At32(m_propertyTable.Record(i), property.Id);
            At32(m_propertyTable.Record(i) + 4, String(property.Text));
        }
    }

    // A device with extras gets a list of its count, then bits and text per extra; the texts are
    // written first so that the list itself stays contiguous. Without extras the field is 0.
    void WriteDevices()
    {
        for (std::size_t i = 0; i < m_description.Devices.size(); ++i) {
            const Device& device = m_description.Devices[i];
            std::int32_t extras = 0;
            if (!device.Extras.empty()) {
                std::vector<std::int32_t> texts;
                for (const Extra& extra : device.Extras)
                    texts.push_back(String(extra.Text));
                extras = Here();
                Put32(static_cast<std::int32_t>(device.Extras.size()));
                for (std::size_t e = 0; e < device.Extras.size(); ++e) {
                    Put32(device.Extras[e].Bits);
                    Put32(texts[e]);
                }
            }
            m_devices[device.Id] = m_deviceTable.Record(i);
            At32(m_deviceTable.Record(i), device.Id);
            At32(m_deviceTable.Record(i) + 4, String(device.Text));
            At32(m_deviceTable.Record(i) + 8, extras);
        }
    }

    // Looks the key up and throws "<what> fehlt" when it is absent.
    template <typename Map>
    static std::int32_t Find(const Map& map, const typename Map::key_type& key, const std::string& what)
    {
        const auto found = map.find(key);
        if (found == map.end())
            throw std::runtime_error(what + " fehlt");
        return found->second;
    }

    std::int32_t ArticleAt(const std::string& number) const { return Find(m_articles, number, "Artikel " + number); }
    std::int32_t PropertyAt(std::int32_t id) const
    {
        return Find(m_properties, id, "Eigenschaft " + std::to_string(id));
    }

    // Returns the first variant with that name.
    const Variant& FindVariant(const std::string& name) const
    {
        for (const Variant& variant : m_description.Variants)
            if (variant.Name == name)
                return variant;
        throw std::runtime_error("Variante " + name + " fehlt");
    }

    // The variant record of a variant for the articles of one colour, written once with what it adds.
    std::int32_t VariantAt(const std::string& name, const Colour& colour)
    {
        // The key joins name and colour code, so a variant gets a separate record for each colour
        // it is used with, and repeated use returns the first offset.
        const std::string key = name + '\n' + colour.Code;
        if (const auto found = m_variants.find(key); found != m_variants.end())
            return found->second;
        const Variant& variant = FindVariant(name);
        std::vector<std::pair<int, std::int32_t>> entries;
        // Article parts resolve, after placeholder replacement, to the coloured article's record;
        // choices resolve to a property list, texts to text records and kind 3 to a property
        // record; other kinds keep their number.
        for (const VariantItem& item : variant.Items) {
            std::int32_t value = item.Value;
            switch (item.Kind) {
            case 0: value = ArticleAt(ForColour(item.Article, colour)); break;
            case 1: value = PropertyList(item.Choices, colour); break;
            case 2:
            case 5: value = TextRecord(item.Text); break;
            case 3: value = PropertyAt(item.Value); break;
            default: break;
            }
            entries.emplace_back(item.Kind, value);
        }
        // The record is written only after every nested list and variant it refers to, so its
        // count byte and kind/value entries stay contiguous.
        const std::int32_t at = Here();
        Put8(static_cast<int>(entries.size()));
        for (const auto& [kind, value] : entries) {
            Put8(kind);
            Put32(value);
        }
        m_variants.emplace(key, at);
        return at;
    }

    // Writes a count byte, then per choice the property record and the variant record (0 when the
    // choice adds none); nested variants are written before the list starts.
    std::int32_t PropertyList(const std::vector<Choice>& choices, const Colour& colour)
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        for (const Choice& choice : choices)
            pairs.emplace_back(PropertyAt(choice.PropertyId),
                               choice.Variant.empty() ? 0 : VariantAt(choice.Variant, colour));
        const std::int32_t at = Here();
        Put8(static_cast<int>(pairs.size()));
        for (const auto& [property, variant] : pairs) {
            Put32(property);
            Put32(variant);
        }
        return at;
    }

    const Colour& ColourOf(const Programme& programme) const
    {
        const Colour* colour = m_description.FindColour(programme.ColourCode);
        if (!colour)
            throw std::runtime_error("Farbe " + programme.ColourCode + " fehlt");
        return *colour;
    }

    // Searches all families; the first programme with the id wins.
    const Programme& FindProgramme(std::int32_t id) const
    {
        for (const Family& family : m_description.Families)
            for (const Programme& programme : family.Programmes)
                if (programme.Id == id)
                    return programme;
        throw std::runtime_error("Programm " + std::to_string(id) + " fehlt");
    }

    // For each named device set (the last one if several share a name) and each device in it,
    // writes a list of (orientation bits OR extras mask, variant record) pairs, then a list of
    // (device record, that list) pairs. Returns 0 when no device is listed.
    std::int32_t DevicePairs(const Programme& programme)
    {
        const Colour& colour = ColourOf(programme);
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        for (const std::string& name : programme.DeviceSets) {
            const DeviceSet* set = nullptr;
            for (const DeviceSet& candidate : m_description.DeviceSets)
                if (candidate.Name == name)
                    set = &candidate;
            if (!set)
                throw std::runtime_error("Geräteliste " + name + " fehlt");
            for (const DeviceUse& use : set->Devices) {
                std::vector<std::pair<std::int32_t, std::int32_t>> variants;
                for (const DeviceVariant& variant : use.Variants)
                    variants.emplace_back(static_cast<std::int32_t>(variant.Orientation) | variant.ExtrasMask,
                                          VariantAt(variant.Variant, colour));
                const std::int32_t list = Here();
                PutPairs(variants);
                pairs.emplace_back(Find(m_devices, use.DeviceId, "Gerät " + std::to_string(use.DeviceId)), list);
            }
        }
        if (pairs.empty())
            return 0;
        const std::int32_t at = Here();
        PutPairs(pairs);
        return at;
    }

    // A 32-bit count followed by the pairs.
    void PutPairs(const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs)
    {
        Put32(static_cast<std::int32_t>(pairs.size()));
        for (const auto& [first, second] : pairs) {
            Put32(first);
            Put32(second);
        }
    }

    // For each frame id, draws the programme's colour together with the colour of the programme
    // having that id, stores the JPEG as a blob and lists (frame id, blob offset) pairs; returns 0
    // when there are no frames.
    std::int32_t FramePairs(const Programme& programme)
    {
        if (programme.Frames.empty())
            return 0;
        const JpegOptions options{88, programme.Format.Subsampled, programme.Format.RestartInterval};
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        for (const std::int32_t frame : programme.Frames) {
            const Colour& frameColour = ColourOf(FindProgramme(frame));
            pairs.emplace_back(frame, Blob(EncodeJpeg(DrawCombination(ColourOf(programme).Rgb, frameColour.Rgb), options)));
        }
        const std::int32_t at = Here();
        PutPairs(pairs);
        return at;
    }

    // Each programme entry is written after its frame, device and picture data. The family record
    // then holds the id, a selectable byte at +4, the name and display name strings and the
    // programme list or 0.
    void WriteFamilies()
    {
        for (std::size_t f = 0; f < m_description.Families.size(); ++f) {
            const Family& family = m_description.Families[f];
            struct Entry {
                std::int32_t Colour, Frames, Devices, Picture;
            };
            std::vector<Entry> entries;
            for (const Programme& programme : family.Programmes) {
                const Colour& colour = ColourOf(programme);
                // A single-coloured programme stores the name "__" instead of its colour name.
                Entry entry{String(programme.SingleColour ? "__" : colour.Name), FramePairs(programme),
                            DevicePairs(programme), 0};
                if (programme.HasPicture)
                    entry.Picture = Blob(EncodeJpeg(DrawProgramme(colour.Rgb),
                                                    {88, programme.Format.Subsampled, programme.Format.RestartInterval}));
                entries.push_back(entry);
            }
            std::int32_t list = 0;
            if (!entries.empty()) {
                list = Here();
                Put32(static_cast<std::int32_t>(entries.size()));
                for (std::size_t p = 0; p < entries.size(); ++p) {
                    // Each programme takes 24 bytes: id, colour name, frames list, devices list,
                    // flags and picture blob or 0.
                    Put32(family.Programmes[p].Id);
                    Put32(entries[p].Colour);
                    Put32(entries[p].Frames);
                    Put32(entries[p].Devices);
                    Put32(family.Programmes[p].Flags);
                    Put32(entries[p].Picture);
                }
            }
            const std::int32_t at = m_familyTable.Record(f);
            At32(at, family.Id);
            m_bytes[static_cast<std::size_t>(at + 4)] = family.Selectable ? 1 : 0;
            At32(at + 5, String(family.Name));
            At32(at + 9, String(family.DisplayName));
            At32(at + 13, list);
        }
    }

    // Fills tree table t (3 for articles, 4 for devices) in description order. A device entry
    // points to the device record and takes the device's text when it has no label. An article
    // entry with a pattern points to a list of the records of all articles whose number matches it
    // as a shell wildcard, e.g. "12*" matches "1234". Folders get 0.
    void WriteTree(int t, const Table& table, const std::vector<TreeEntry>& tree)
    {
        for (std::size_t i = 0; i < tree.size(); ++i) {
            const TreeEntry& entry = tree[i];
            std::int32_t value = 0;
            std::string label = entry.Label;
            if (t == 4 && entry.DeviceId != 0) {
                value = Find(m_devices, entry.DeviceId, "Gerät " + std::to_string(entry.DeviceId));
                if (label.empty())
                    for (const Device& device : m_description.Devices)
                        if (device.Id == entry.DeviceId)
                            label = device.Text;
            } else if (t == 3 && !entry.Pattern.empty()) {
                std::vector<std::int32_t> listed;
                for (const Article& article : m_description.Articles)
                    if (fnmatch(entry.Pattern.c_str(), article.Number.c_str(), 0) == 0)
                        listed.push_back(ArticleAt(article.Number));
                value = Here();
                Put32(static_cast<std::int32_t>(listed.size()));
                for (const std::int32_t article : listed)
                    Put32(article);
            }
            const std::int32_t at = table.Record(i);
            At32(at, value);
            // Level byte at +4, label string at +5.
            m_bytes[static_cast<std::size_t>(at + 4)] = static_cast<char>(entry.Level);
            At32(at + 5, String(label));
        }
    }

    // Pairs are filled in the same family, programme and frame order, and with the same selectable
    // test, that ReserveTables used to count them, so every reserved pair record is written.
    void WriteGroupsAndPairs()
    {
        for (std::size_t i = 0; i < m_description.DiscountGroups.size(); ++i)
            At32(m_groupTable.Record(i), String(m_description.DiscountGroups[i]));
        std::size_t pair = 0;
        for (const Family& family : m_description.Families)
            for (const Programme& programme : family.Programmes)
                for (const std::int32_t frame : family.Selectable ? programme.Frames : std::vector<std::int32_t>{}) {
                    At32(m_pairTable.Record(pair), programme.Id);
                    At32(m_pairTable.Record(pair) + 4, frame);
                    ++pair;
                }
    }

    const Description& m_description;
    std::string m_bytes;
    std::vector<std::pair<std::int32_t, std::string>> m_texts;
    std::unordered_map<std::string, std::int32_t> m_textIds;
    std::unordered_map<std::string, std::int32_t> m_textRecords;
    std::unordered_map<std::string, std::int32_t> m_strings;
    std::unordered_map<std::string, std::int32_t> m_articles;
    std::unordered_map<std::int32_t, std::int32_t> m_properties;
    std::unordered_map<std::int32_t, std::int32_t> m_devices;
    std::unordered_map<std::string, std::int32_t> m_variants;
    Table m_textTable, m_articleTable, m_articleTreeAt, m_deviceTreeAt, m_deviceTable, m_propertyTable, m_pairTable,
        m_groupTable, m_familyTable;
};

} // namespace

std::string WriteProductsDat(const Description& description)
{
    return Writer(description).Write();
}

// Example: index 0 gives serial 1 and digits 409999900001. The sum with weights 1, 3, 1, 3, ... is
// 88, so the check digit is (10 - 8) % 10 = 2 and the result is 4099999000012. Indexes wrap every
// 100000.
std::string MadeUpEan(std::size_t index)
{
    std::string serial = std::to_string((index + 1) % 100000);
    std::string digits = "4099999" + std::string(5 - serial.size(), '0') + serial;
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i)
        sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
}

} // namespace democatalog
