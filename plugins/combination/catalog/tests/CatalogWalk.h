#pragma once

#include "plugins/combination/catalog/FileHersteller.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace combination {

// Asks the catalogue every question that its indexes lead to: each article, device, programme, variant,
// property list, property, picture and id list that something refers to. Returns how many reads
// succeeded, so a damaged file can be walked to its end and compared.
inline std::size_t WalkCatalog(const CFileHersteller& catalog)
{
    std::size_t found = 0;
    std::string text;
    const auto count = [&found](bool ok) { found += ok ? 1 : 0; };

    for (std::int32_t id = 0; id < 4; ++id)
        count(catalog.GetText(id, text) == 1);
    count(catalog.GetMakerText(text));

    for (int index = -1; index <= catalog.GetArticleCount(); ++index) {
        ArticleRecord article;
        if (!catalog.ReadArticle(index, article))
            continue;
        count(catalog.GetArticleIndex(catalog.GetArticleOffset(index)) == index);
        count(catalog.FindArticle(article.ArticleNr) >= 0);
        count(catalog.FindArticleByEan(article.Ean) >= 0);
        count(catalog.ReadTextRecord(article.ExtraTextOffset, text));
    }
    count(catalog.SearchArticle("1", 0) >= 0);
    found += catalog.GetArticlePrices().size();

    for (const TreeNode& node : catalog.GetArticleTree())
        for (const std::int32_t article : catalog.ReadIdList(node.Value)) {
            ArticleRecord record;
            count(catalog.ReadArticleAt(article, record));
            count(catalog.FindInIdList(node.Value, article) >= 0);
        }

    const auto walkVariant = [&](std::int32_t offset) {
        VariantRecord variant;
        if (!catalog.ReadVariantRecord(offset, variant))
            return;
        for (const std::int32_t article : variant.Articles) {
            ArticleRecord record;
            count(catalog.ReadArticleAt(article, record));
        }
        for (const std::int32_t record : variant.Texts)
            count(catalog.ReadTextRecord(record, text));
        for (const std::int32_t record : variant.FurtherTexts)
            count(catalog.ReadTextRecord(record, text));
        std::int32_t id = 0;
        for (const std::int32_t property : variant.Properties)
            count(catalog.ReadProperty(property, id, text));
        for (std::size_t n = 0; n < variant.PropertyLists.size(); ++n)
            for (const PropertyChoice& choice :
                 catalog.ReadPropertyList(catalog.GetPropertyList(offset, static_cast<int>(n)))) {
                count(catalog.ReadProperty(choice.PropertyOffset, id, text));
                count(catalog.FindPropertyOffset(id) != 0);
                VariantRecord added;
                count(catalog.ReadVariantRecord(choice.VariantOffset, added));
            }
    };

    const auto walkDevice = [&](std::int32_t offset) {
        DeviceRecord device;
        if (!catalog.ReadDevice(offset, device))
            return;
        count(catalog.FindDeviceOffset(device.Id) != 0);
        count(catalog.GetDeviceText(device.Id, text));
        found += catalog.GetDeviceExtras(device.Id).size();
        found += catalog.GetDeviceExtrasTexts(device.Id, ExtrasMaskBits).size();
    };
    for (const TreeNode& node : catalog.GetDeviceTree()) {
        walkDevice(node.Value);
        count(catalog.IsInSelectableProgramme(node.Value));
    }

    for (const FamilyRecord& family : catalog.GetFamilies()) {
        const int familyIndex = catalog.GetFamilyIndex(family.Id);
        if (familyIndex < 0)
            continue;
        for (const ProgrammeEntry* entry : catalog.GetProgrammeFamilies()[static_cast<std::size_t>(familyIndex)].Entries) {
            std::string familyName, colour;
            count(catalog.GetProgrammeNames(entry->ProgrammeId, familyName, colour));
            found += catalog.GetPicture(entry->PictureOffset).size();
            for (const FramePair& frame : entry->FramePairs) {
                found += catalog.GetPicture(frame.PictureOffset).size();
                count(catalog.GetProgramme(frame.FrameProgrammeId) != nullptr);
            }
            for (const std::int32_t orientation : {Vertical, Horizontal})
                for (const auto& [device, variants] : catalog.GetDevicePairs(*entry, orientation)) {
                    walkDevice(device);
                    count(catalog.FindVariantList(*entry, device) == variants);
                    count(catalog.PairListHasFirst(entry->DevicePairListOffset, device));
                    std::int32_t extras = 0;
                    for (const VariantEntry& variant : catalog.GetVariants(variants, orientation, &extras)) {
                        count(catalog.FindVariant(variants, orientation, variant.Flags & ExtrasMaskBits) != 0);
                        walkVariant(variant.VariantOffset);
                    }
                }
        }
    }

    std::vector<std::string> groups;
    count(catalog.GetDiscountGroups(groups));
    for (const auto& [insert, frame] : catalog.GetProgrammePairs()) {
        std::string familyName, colour;
        count(catalog.GetProgrammeNames(insert, familyName, colour));
        count(catalog.GetProgrammeNames(frame, familyName, colour));
    }
    return found;
}

} // namespace combination
