#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The price factors of one pair of manufacturer and discount group.
struct DiscountEntry {
    std::string Producer;      // compared ignoring case
    std::string DiscountGroup; // compared ignoring case
    int EKBasis = 0;           // basis of the purchase price (1 list price); kept, not used by the calculation
    double EK = 0.0;           // purchase price = list price * EK
    double VK1 = 0.0;          // factor of selling price 1
    int VK1Basis = 0;          // 1: VK1 applies to the list price, 2: to the purchase price
    double VK2 = 0.0;
    int VK2Basis = 0;
    double VK3 = 0.0;
    int VK3Basis = 0;
};

// One rename of a discount group of a manufacturer.
struct ChangeTriple {
    std::string Producer;
    std::string Old;
    std::string New;
};

// The calculation settings of the main program: VAT, currency, currency conversion, the discount-group table
// with its price factors (Discounts.ini), the factors of newly met groups (initfactors.ini) and the renames of
// discount groups (ChangePricegroups.xml).
class CDiscountSettings {
public:
    virtual ~CDiscountSettings() = default;

    // The program-data folder that holds the three files, and the edition's name of Discounts.ini.
    void SetLocation(const std::filesystem::path& programDataFolder, std::string_view discountsFileName);
    const std::filesystem::path& DiscountsPath() const { return m_discountsPath; }

    // Reads ChangePricegroups.xml, then Discounts.ini with the renames applied (and written back), then
    // initfactors.ini. The table takes every section DISCOUNTn with n below NrOfDiscounts that the file holds,
    // in the order of n, so a missing section loses no later one. 1 when Discounts.ini was read; 0 when it was
    // missing or refused, which leaves the table empty. DefaultEntry is set in every case.
    int ReadDiscounts();
    // Writes VAT, currency, conversion and all entries. 1 when written; 0 when the file could not be
    // written, which has been reported.
    int WriteDiscounts() const;
    // 1 when initfactors.ini gave DefaultEntry its factors; 0 when the built-in defaults were set.
    int ReadInitFactors();
    // 1 when ChangePricegroups.xml was read and had its content element; fills Changes.
    int ReadChangePricegroups();

    // Copies the first entry of that discount group and producer (both ignoring case) into entry: 1;
    // 0 when there is none, entry untouched.
    int FindDiscountEntry(std::string_view discountGroup, std::string_view producer, DiscountEntry& entry) const;

    // The factors given to a newly met discount group; Producer and DiscountGroup stay empty.
    DiscountEntry DefaultEntry;
    double Tax = 0.0; // VAT in percent
    std::string Currency;
    int NotEUR = 0;   // 1: prices are converted with EURfactor
    double EURfactor = 0.0;
    std::vector<DiscountEntry> Entries;
    std::vector<ChangeTriple> Changes;

private:
    int ReadDiscountsFile();

    std::filesystem::path m_discountsPath;
    std::filesystem::path m_initFactorsPath;
    std::filesystem::path m_changePricegroupsPath;
};
