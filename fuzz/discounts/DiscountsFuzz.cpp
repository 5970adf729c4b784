// The discount settings: Discounts.ini, ChangePricegroups.xml and initfactors.ini (the input's three parts)
// read as the program reads them at start (a wrong file accepted), every discount group priced, then
// written and read again: the same groups with the same factors come back.

#include "core/position/UnitData.h"
#include "core/prices/DiscountSettings.h"
#include "core/prices/PriceCalculation.h"
#include "fuzz/support/AnswerMessages.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Looks each entry up by its own group and producer, then prices a unit of amount 2 at list price
// 12.34 for four price kinds at levels 1 to 3, which makes 12 price calls per entry; the results
// are discarded, so the calls are only run.
void PriceEveryGroup(const CDiscountSettings& settings)
{
    for (const DiscountEntry& entry : settings.Entries) {
        DiscountEntry found;
        settings.FindDiscountEntry(entry.DiscountGroup, entry.Producer, found);
        UnitData unit;
        unit.Amount = 2;
        unit.ListPrice = 12.34;
        unit.Producer = entry.Producer;
        unit.DiscountGroup = entry.DiscountGroup;
        for (const int flags : {PriceFlags::ListPrice, PriceFlags::PurchasePrice, PriceFlags::SellingPrice,
                                PriceFlags::SellingPrice | PriceFlags::WithVat}) {
            for (int level = 1; level <= 3; ++level) {
                double price = 0;
                CalcUnitPrice(settings, level, unit, flags, price);
            }
        }
    }
}

// The factors as the file holds them.
std::vector<std::string> WrittenFactors(const CDiscountSettings& settings)
{
    // Tax and EUR factor come first, then for each entry its four factors and then its four bases,
    // so one entry gives 3 + 8 = 11 strings and entry order takes part in the comparison.
    std::vector<std::string> factors{platform::FormatFixed(settings.Tax, 6),
                                     platform::FormatFixed(settings.EURfactor, 6), std::to_string(settings.NotEUR)};
    for (const DiscountEntry& entry : settings.Entries) {
        // Six fixed decimals make doubles compare as their written text, so differences below the
        // sixth decimal do not count.
        for (const double factor : {entry.EK, entry.VK1, entry.VK2, entry.VK3})
            factors.push_back(platform::FormatFixed(factor, 6));
        for (const int basis : {entry.EKBasis, entry.VK1Basis, entry.VK2Basis, entry.VK3Basis})
            factors.push_back(std::to_string(basis));
    }
    return factors;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each message shown while reading is answered Yes.
    AnswerMessagesWith(platform::MessageAnswer::Yes);
    // One part for each of the three files, in the order they are written below.
    const std::vector<std::string_view> parts = SplitInput(data, size, 3);
    const std::filesystem::path folder = ScratchFolder() / "ProgData";
    WriteScratchFile("ProgData/Discounts.ini", parts[0]);
    WriteScratchFile("ProgData/ChangePricegroups.xml", parts[1]);
    WriteScratchFile("ProgData/initfactors.ini", parts[2]);

    CDiscountSettings settings;
    settings.SetLocation(folder, "Discounts.ini");
    // A read that fails ends the run without checks; only accepted settings are priced and
    // written.
    if (!settings.ReadDiscounts())
        return 0;
    PriceEveryGroup(settings);
    Require(settings.WriteDiscounts() == 1, "the discount settings are written");

    // Without the renames, which would apply again.
    std::filesystem::remove(folder / "ChangePricegroups.xml");
    // A fresh object, so nothing read the first time carries over into the second read.
    CDiscountSettings reread;
    reread.SetLocation(folder, "Discounts.ini");
    Require(reread.ReadDiscounts() == 1, "written discount settings read again");
    // The sizes are compared first, because the factor lists alone could match across a different
    // split of entries.
    Require(reread.Entries.size() == settings.Entries.size() && WrittenFactors(reread) == WrittenFactors(settings),
            "written discount settings read back the same");
    return 0;
}
