#pragma once

#include <cstdint>
#include <string>

// A small products.dat written byte by byte from the format table, independent of the reader and of the
// demo catalogue generator. Blocks are appended in the order of their references; the header's table
// pairs are filled in at the end. The offsets of the records are kept for the tests' expectations.
class HandMadeCatalog {
public:
    HandMadeCatalog() { Build(); }

    const std::string& Bytes() const { return m_bytes; }
    std::string& Bytes() { return m_bytes; }

    // Offsets of what the tests look for.
    std::int32_t Header = 0;
    std::int32_t TextTable = 0, ArticleTable = 0, ArticleTree = 0, DeviceTree = 0, DeviceTable = 0;
    std::int32_t PropertyTable = 0, PairTable = 0, GroupTable = 0, FamilyTable = 0;
    std::int32_t ExtraText = 0;          // the text record "mit Klappdeckel"
    std::int32_t DescriptionText = 0;    // the text record "Wechselschaltung"
    std::int32_t Article[3] = {};        // article records
    std::int32_t ArticleList = 0;        // id list of the articles 0 and 2
    std::int32_t Property[2] = {};       // property records 7 and 8
    std::int32_t ChoiceVariant = 0;      // the variant that choosing property 8 adds
    std::int32_t PropertyList = 0;       // property list (7 -> none, 8 -> ChoiceVariant)
    std::int32_t MainVariant = 0;        // the variant record with every kind
    std::int32_t PlainVariant = 0;       // a variant with one article and nothing else
    std::int32_t VariantList = 0;        // variant list of device 101 in programme 11
    std::int32_t Extras = 0;             // extras list of device 101
    std::int32_t Device[3] = {};         // device records 101, 50001, 10000001
    std::int32_t DevicePairs11 = 0, DevicePairs21 = 0, FramePairs11 = 0;
    std::int32_t Picture = 0;            // the picture blob of programme 11
    std::int32_t EntryList1 = 0, EntryList2 = 0;
    std::string PictureBytes = std::string("\xFF\xD8\xFF\xD9", 4);

    // Little-endian writes at the end, and a write over bytes already there.
    std::int32_t Here() const { return static_cast<std::int32_t>(m_bytes.size()); }
    void I8(int value) { m_bytes.push_back(static_cast<char>(value & 0xFF)); }
    void I16(int value)
    {
        I8(value);
        I8(value >> 8);
    }
    void I32(std::int64_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            I8(static_cast<int>(value >> shift & 0xFF));
    }
    void PutI32(std::int32_t at, std::int64_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
    // A string: int32 byte count, then the bytes; returns its offset.
    std::int32_t Str(const std::string& text)
    {
        const std::int32_t at = Here();
        I32(static_cast<std::int32_t>(text.size()));
        m_bytes += text;
        return at;
    }

private:
    void Build()
    {
        m_bytes = "PLAVORAKATALOGV1";
        I32(1);       // version
        I32(77);      // not read
        I32(4);       // database version, first number
        I32(9);       // third number
        I16(2);       // second number
        I16(0);       // not used
        I8(15);       // day
        I8(3);        // month
        I16(2024);    // year
        I32(30605);   // 08:30:05
        for (int t = 0; t < 11; ++t)
            I32(0), I32(0);

        // Strings of the text table, then the table: ids 1, 2, 10, 11, and id 1 again, which replaces.
        const std::int32_t app = Str("Orvex Katalog"), maker = Str("Orvex"), extra = Str("mit Klappdeckel");
        const std::int32_t description = Str("Wechselschaltung"), again = Str("Orvex Kombinationen");
        TextTable = Here();
        I32(1), I32(app);
        I32(2), I32(maker);
        ExtraText = Here();
        I32(10), I32(extra);
        DescriptionText = Here();
        I32(11), I32(description);
        I32(1), I32(again);
        Table(0, TextTable, 5);

        // Articles: number, text, second key, int32, extra text record, price in cents, discount group.
        const std::int32_t numbers[3] = {Str("OX 2001 RW  "), Str("OX 2002 rw"), Str("ox 2001 rw")};
        const std::int32_t texts[3] = {Str("Wechselschalter-Wippe"), Str("Tasterwippe Symbol Licht"),
                                       Str("Doppelt")};
        const std::int32_t eans[3] = {Str("4099999000011\t"), Str("4099999000028"), Str("4099999000011")};
        const std::int32_t group10 = Str("10"), group20 = Str("20");
        ArticleTable = Here();
        const std::uint32_t prices[3] = {685, 3000000000u, 1};
        for (int i = 0; i < 3; ++i) {
            Article[i] = Here();
            I32(numbers[i]), I32(texts[i]), I32(eans[i]), I32(40 + i);
            I32(i == 0 ? ExtraText : 0);
            I32(prices[i]);
            I32(i == 1 ? group20 : group10);
        }
        Table(1, ArticleTable, 3);

        // Id list of articles 0 and 2 for the article tree, then the tree: a folder, a node with the list,
        // and a node of level 3 without a level-2 parent.
        ArticleList = Here();
        I32(2), I32(Article[0]), I32(Article[2]);
        const std::int32_t folder = Str("Schalter"), node = Str("Wippen"), orphan = Str("verwaist");
        ArticleTree = Here();
        I32(0), I8(1), I32(folder);
        I32(ArticleList), I8(2), I32(node);
        I32(0), I8(-1), I32(orphan);
        Table(3, ArticleTree, 3);

        // Properties 7 and 8.
        const std::int32_t symbol = Str("Symbol Licht"), lamp = Str("mit Glimmlampe");
        PropertyTable = Here();
        Property[0] = Here();
        I32(7), I32(symbol);
        Property[1] = Here();
        I32(8), I32(lamp);
        Table(6, PropertyTable, 2);

        // Variant records: kind, value entries.
        ChoiceVariant = Here();
        I8(1), I8(0), I32(Article[1]);
        PropertyList = Here();
        I8(2), I32(Property[0]), I32(0), I32(Property[1]), I32(ChoiceVariant);
        MainVariant = Here();
        I8(11);
        I8(0), I32(Article[0]);
        I8(0), I32(Article[0]);
        I8(2), I32(DescriptionText);
        I8(1), I32(PropertyList);
        I8(3), I32(Property[1]);
        I8(4), I32(2);
        I8(5), I32(ExtraText);
        I8(6), I32(20009999);
        I8(7), I32(10);
        I8(9), I32(123); // unknown kind, skipped
        I8(1), I32(0);   // a second property list
        PlainVariant = Here();
        I8(1), I8(0), I32(Article[2]);

        // Variant list: vertical without extras, horizontal with extra 1, both with extras 2 and 4.
        VariantList = Here();
        I32(3);
        I32(0x40000000), I32(MainVariant);
        I32(0x80000001), I32(PlainVariant);
        I32(0xC0000006), I32(PlainVariant);

        // Devices: a switch with two extras, a complete device and a frame.
        const std::int32_t lit = Str("beleuchtet"), flap = Str("Kontrolllicht");
        Extras = Here();
        I32(2), I32(1), I32(lit), I32(6), I32(flap);
        const std::int32_t switchText = Str("Wechselschalter"), deviceText = Str("Rauchwarnmelder"),
                           frameText = Str("Rahmen 1-fach");
        DeviceTable = Here();
        Device[0] = Here();
        I32(101), I32(switchText), I32(Extras);
        Device[1] = Here();
        I32(50001), I32(deviceText), I32(0);
        Device[2] = Here();
        I32(10000001), I32(frameText), I32(0);
        Table(5, DeviceTable, 3);

        // Device tree: a folder with the switch and the complete device.
        const std::int32_t devices = Str("Ger\xE4te"), switchLabel = Str("Schalter"), smoke = Str("Melder");
        DeviceTree = Here();
        I32(0), I8(1), I32(devices);
        I32(Device[0]), I8(2), I32(switchLabel);
        I32(Device[1]), I8(2), I32(smoke);
        Table(4, DeviceTree, 3);

        // Programme 11 (family 1, selectable) holds the switch and the complete device; programme 21
        // (family 2, not selectable) holds the frame.
        Picture = Here();
        I32(static_cast<std::int32_t>(PictureBytes.size()));
        m_bytes += PictureBytes;
        DevicePairs11 = Here();
        I32(2), I32(Device[0]), I32(VariantList), I32(Device[1]), I32(VariantList);
        DevicePairs21 = Here();
        I32(1), I32(Device[2]), I32(VariantList);
        FramePairs11 = Here();
        I32(2), I32(21), I32(Picture), I32(11), I32(0);
        const std::int32_t white = Str("reinwei\xDF"), single = Str("__");
        EntryList1 = Here();
        I32(1), I32(11), I32(white), I32(FramePairs11), I32(DevicePairs11), I32(3), I32(Picture);
        EntryList2 = Here();
        I32(1), I32(21), I32(single), I32(0), I32(DevicePairs21), I32(0), I32(0);

        // Programme pairs and discount groups.
        PairTable = Here();
        I32(11), I32(21), I32(11), I32(11);
        Table(8, PairTable, 2);
        GroupTable = Here();
        I32(group10), I32(group20);
        Table(9, GroupTable, 2);

        // Families: id, selectable, name, display name, entry list.
        const std::int32_t lemra = Str("Lemra"), lemraShown = Str("Lemra Serie"), glass = Str("Glas"),
                           glassShown = Str("Glasrahmen");
        FamilyTable = Here();
        I32(1), I8(1), I32(lemra), I32(lemraShown), I32(EntryList1);
        I32(2), I8(0), I32(glass), I32(glassShown), I32(EntryList2);
        I32(3), I8(2), I32(glass), I32(glass), I32(0);
        Table(10, FamilyTable, 3);
    }

    void Table(int t, std::int32_t offset, std::int32_t count)
    {
        PutI32(44 + 8 * t, offset);
        PutI32(48 + 8 * t, count);
    }

    std::string m_bytes;
};
