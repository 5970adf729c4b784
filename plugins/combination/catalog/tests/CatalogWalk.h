/*
 * Walks a catalogue by following every reference its indexes lead to, and counts the reads that
 * succeed. It starts from the texts, then goes through the articles and the article tree, the
 * device tree, and the programme families with their frame pairs, device pairs and variant lists.
 * One set of seen list offsets, kept per kind of list, lets each shared list be walked once.
 * Without it, a file whose lists repeat would multiply the work. Tests compare the returned count
 * of a damaged or truncated file with that of the intact one.
 */
#pragma once

#include "plugins/combination/catalog/FileHersteller.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace combination {

// Asks the catalogue every question that its indexes lead to: each article, device, programme, variant,
// property list, property, picture and id list that something refers to, each list once, and the searches
// in a list for its first and last entry. Returns how many reads succeeded, so a damaged file can be walked
// to its end and compared.
inline std::size_t WalkCatalog(const CFileHersteller& catalog)
{
    // The total of successful reads, plus the sizes of returned collections such as prices,
    // pictures and extras.
    std::size_t found = 0;
    std::string text;
    // Adds one for each read that reports success.
    const auto count = [&found](bool ok) { found += ok ? 1 : 0; };
    // Whether an offset of one kind of list is met for the first time.
    std::unordered_set<std::int64_t> seen;
    // The key puts the kind in the upper 32 bits and the offset, taken as unsigned, in the lower
    // 32. Without the cast, an offset of -1 would sign-extend and overwrite the kind bits. For
    // example, kind 2 with offset -1 gives 0x2FFFFFFFF.
    const auto firstTime = [&seen](int kind, std::int32_t offset) {
        return seen.insert(std::int64_t{kind} << 32 | static_cast<std::uint32_t>(offset)).second;
    };
    // The first and the last entry of a list.
    const auto ends = [](const auto& list) {
        using Entry = typename std::decay_t<decltype(list)>::value_type;
        // An empty list yields nothing, so front and back are never taken on it. A one-entry list
        // yields its entry twice.
        return list.empty() ? std::vector<Entry>{} : std::vector<Entry>{list.front(), list.back()};
    };

    // Only a result of exactly 1 counts as found.
    for (std::int32_t id = 0; id < 4; ++id)
        count(catalog.GetText(id, text) == 1);
    count(catalog.GetMakerText(text));

    // The range runs one index past each end. ReadArticle is expected to refuse -1 and the count,
    // and those indexes are then skipped.
    for (int index = -1; index <= catalog.GetArticleCount(); ++index) {
        ArticleRecord article;
        if (!catalog.ReadArticle(index, article))
            continue;
        // Index to offset and back must give the same index.
        count(catalog.GetArticleIndex(catalog.GetArticleOffset(index)) == index);
        count(catalog.FindArticle(article.ArticleNr) >= 0);
        count(catalog.FindArticleByEan(article.Ean) >= 0);
        count(catalog.ReadTextRecord(article.ExtraTextOffset, text));
    }
    count(catalog.SearchArticle("1", 0) >= 0);
    found += catalog.GetArticlePrices().size();

    // Each node value of the article tree is the offset of an id list. Kind 0 makes a list shared
    // by several nodes be read once.
    for (const TreeNode& node : catalog.GetArticleTree()) {
        if (!firstTime(0, node.Value))
            continue;
        const std::vector<std::int32_t> articles = catalog.ReadIdList(node.Value);
        for (const std::int32_t article : articles) {
            ArticleRecord record;
            // Every id in the list is treated as the offset of an article record.
            count(catalog.ReadArticleAt(article, record));
        }
        for (const std::int32_t article : ends(articles))
            count(catalog.FindInIdList(node.Value, article) >= 0);
    }

    // Kind 1 walks each variant record once. A variant that a property choice adds is only read,
    // never walked in turn, so there is no recursion.
    const auto walkVariant = [&](std::int32_t offset) {
        VariantRecord variant;
        if (!firstTime(1, offset) || !catalog.ReadVariantRecord(offset, variant))
            return;
        for (const std::int32_t article : variant.Articles) {
            ArticleRecord record;
            count(catalog.ReadArticleAt(article, record));
        }
        for (const std::int32_t record : variant.Texts)
            count(catalog.ReadTextRecord(record, text));
        for (const std::int32_t record : variant.FurtherTexts)
            count(catalog.ReadTextRecord(record, text));
        // The id is only an out parameter of ReadProperty, reused for every call.
        std::int32_t id = 0;
        for (const std::int32_t property : variant.Properties)
            count(catalog.ReadProperty(property, id, text));
        for (std::size_t n = 0; n < variant.PropertyLists.size(); ++n) {
            // Property lists are reached by index through GetPropertyList rather than from the
            // record's own field, and kind 2 dedupes them by offset.
            const std::int32_t list = catalog.GetPropertyList(offset, static_cast<int>(n));
            if (!firstTime(2, list))
                continue;
            for (const PropertyChoice& choice : catalog.ReadPropertyList(list)) {
                count(catalog.ReadProperty(choice.PropertyOffset, id, text));
                VariantRecord added;
                count(catalog.ReadVariantRecord(choice.VariantOffset, added));
            }
            // A property found in the list must be found again through its id.
            for (const PropertyChoice& choice : ends(catalog.ReadPropertyList(list)))
                if (catalog.ReadProperty(choice.PropertyOffset, id, text))
                    count(catalog.FindPropertyOffset(id) != 0);
        }
    };

    // Kind 3 shares one seen entry per device offset between the device tree and the programmes'
    // device pairs.
    const auto walkDevice = [&](std::int32_t offset) {
        DeviceRecord device;
        if (!firstTime(3, offset) || !catalog.ReadDevice(offset, device))
            return;
        count(catalog.FindDeviceOffset(device.Id) != 0);
        count(catalog.GetDeviceText(device.Id, text));
        found += catalog.GetDeviceExtras(device.Id).size();
        found += catalog.GetDeviceExtrasTexts(device.Id, ExtrasMaskBits).size();
    };
    for (const TreeNode& node : catalog.GetDeviceTree()) {
        walkDevice(node.Value);
        // Devices in the tree are also asked whether a selectable programme contains them.
        count(catalog.IsInSelectableProgramme(node.Value));
    }

    const auto walkVariantList = [&](std::int32_t list, std::int32_t orientation) {
        // A separate kind per orientation lets one list offset be walked once vertically and once
        // horizontally.
        if (!firstTime(orientation == Vertical ? 4 : 5, list))
            return;
        std::int32_t extras = 0;
        const std::vector<VariantEntry> variants = catalog.GetVariants(list, orientation, &extras);
        for (const VariantEntry& variant : variants)
            walkVariant(variant.VariantOffset);
        for (const VariantEntry& variant : ends(variants))
            count(catalog.FindVariant(list, orientation, variant.Flags & ExtrasMaskBits) != 0);
    };

    for (const ProgrammeFamily& family : catalog.GetProgrammeFamilies()) {
        count(catalog.GetFamilyIndex(family.FamilyId) >= 0);
        for (const ProgrammeEntry* entry : family.Entries) {
            std::string familyName, colour;
            count(catalog.GetProgrammeNames(entry->ProgrammeId, familyName, colour));
            found += catalog.GetPicture(entry->PictureOffset).size();
            // The pairs are read from the entry, but kind 6 on the list offset walks a shared pair
            // list once.
            if (firstTime(6, entry->FramePairListOffset))
                for (const FramePair& frame : entry->FramePairs) {
                    found += catalog.GetPicture(frame.PictureOffset).size();
                    count(catalog.GetProgramme(frame.FrameProgrammeId) != nullptr);
                }
            // A device pair list already seen skips both orientations of this entry.
            if (!firstTime(7, entry->DevicePairListOffset))
                continue;
            for (const std::int32_t orientation : {Vertical, Horizontal}) {
                // Each entry of the map goes from a device offset to the offset of its variant
                // list.
                const std::map<std::int32_t, std::int32_t> devices = catalog.GetDevicePairs(*entry, orientation);
                for (const auto& [device, variants] : devices) {
                    walkDevice(device);
                    walkVariantList(variants, orientation);
                }
                if (!devices.empty()) {
                    // The first device must lead back to a variant list. The last device is looked
                    // up through PairListHasFirst.
                    count(catalog.FindVariantList(*entry, devices.begin()->first) != 0);
                    count(catalog.PairListHasFirst(entry->DevicePairListOffset, devices.rbegin()->first));
                }
            }
        }
    }

    std::vector<std::string> groups;
    count(catalog.GetDiscountGroups(groups));
    // Both programmes of every insert and frame pair must have names.
    for (const auto& [insert, frame] : catalog.GetProgrammePairs()) {
        std::string familyName, colour;
        count(catalog.GetProgrammeNames(insert, familyName, colour));
        count(catalog.GetProgrammeNames(frame, familyName, colour));
    }
    return found;
}

} // namespace combination
