#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A catalogue as the demo description file states it, before it becomes products.dat. Texts are
// Windows-1252. Article numbers and device texts may hold "{F}" (a colour code) and "{Farbe}" (its name);
// they are filled in per colour.
namespace democatalog {

struct Colour {
    std::string Code;
    std::string Name;
    std::uint32_t Rgb = 0; // 0xRRGGBB, for the pictures
};

struct ArticlePicture {
    std::string Glyph;     // what the picture shows: "wippe", "steckdose", ...
    int DeviationCode = 1; // as articlepictures.csv stores it
    bool Png = false;
};

struct Article {
    std::string Number;
    std::string Text;
    std::string Ean; // made from the article's place when empty
    std::uint32_t PriceCents = 0;
    std::string DiscountGroup;
    std::string ExtraText; // empty: none
    std::uint32_t Rgb = 0x808080;
    std::optional<ArticlePicture> Picture;
};

struct Property {
    std::int32_t Id = 0;
    std::string Text;
};

struct Extra {
    std::int32_t Bits = 0;
    std::string Text;
};

struct Device {
    std::int32_t Id = 0;
    std::string Text;
    std::vector<Extra> Extras;
};

// A choice of a property list: the property and the variant that the choice adds (empty: none).
struct Choice {
    std::int32_t PropertyId = 0;
    std::string Variant;
};

// One entry of a variant record; Kind as products.dat numbers them.
struct VariantItem {
    int Kind = 0;
    std::string Article;         // kind 0
    std::vector<Choice> Choices; // kind 1
    std::string Text;            // kinds 2 and 5
    std::int32_t Value = 0;      // kind 3 (property id), 4, 6, 7
};

struct Variant {
    std::string Name;
    std::vector<VariantItem> Items;
};

// Where a device exists in a programme: orientation bits, extras mask and the variant.
struct DeviceVariant {
    std::uint32_t Orientation = 0xC0000000u;
    std::int32_t ExtrasMask = 0;
    std::string Variant;
};

struct DeviceUse {
    std::int32_t DeviceId = 0;
    std::vector<DeviceVariant> Variants;
};

// A named set of devices with their variants, shared by the programmes of a family.
struct DeviceSet {
    std::string Name;
    std::vector<DeviceUse> Devices;
};

struct PictureFormat {
    bool Subsampled = true; // 4:2:0, else 4:4:4
    int RestartInterval = 0;
};

struct Programme {
    std::int32_t Id = 0;
    std::string ColourCode;
    bool SingleColour = false; // stored with the colour name "__"
    std::int32_t Flags = 0;
    std::vector<std::string> DeviceSets;
    std::vector<std::int32_t> Frames; // frame programme ids
    PictureFormat Format;
    bool HasPicture = true;
};

struct Family {
    std::int32_t Id = 0;
    std::string Name;
    std::string DisplayName;
    bool Selectable = true;
    std::vector<Programme> Programmes;
};

// A node of the article tree (Pattern selects the listed articles; empty: a folder) or of the device tree
// (DeviceId 0: a folder).
struct TreeEntry {
    int Level = 1;
    std::string Label;
    std::string Pattern;
    std::int32_t DeviceId = 0;
};

struct Description {
    std::int32_t Version[3] = {1, 0, 0};
    int Day = 1, Month = 1, Year = 2024;
    std::int32_t Seconds = 0;
    std::map<std::int32_t, std::string> Texts;
    std::vector<std::string> DiscountGroups;
    std::vector<Colour> Colours;
    std::vector<Article> Articles;
    std::vector<Property> Properties;
    std::vector<Device> Devices;
    std::vector<Variant> Variants;
    std::vector<DeviceSet> DeviceSets;
    std::vector<Family> Families;
    std::vector<TreeEntry> ArticleTree;
    std::vector<TreeEntry> DeviceTree;

    const Colour* FindColour(const std::string& code) const;
};

// "{F}" and "{Farbe}" filled with a colour's code and name.
std::string ForColour(const std::string& text, const Colour& colour);

} // namespace democatalog
