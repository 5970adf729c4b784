#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The program-wide settings of the main program that are not about prices, kept in Base.ini.
class CProgramSettings {
public:
    virtual ~CProgramSettings() = default;

    // Where Base.ini lies: the program-data folder and the edition's name of the file.
    void SetLocation(const std::filesystem::path& programDataFolder, std::string_view fileName);
    const std::filesystem::path& FilePath() const { return m_filePath; }

    // 1 when Base.ini was read; 0 when it is missing or the user refused a wrong one (the fields then keep
    // their values and the column widths their defaults).
    int ReadBaseIni();
    // 1 when written; 0 when the file could not be written, which has been reported.
    int WriteBaseIni() const;
    void SetDefaultColumnWidths();

    // The text of a unit code 1 to 5 ("Stk.", "m", "Std.", "Rolle", "Pack"): 1; any other code: empty, 0.
    static int GetUnitName(int unitCode, std::string& name);

    int ProgramVersionCount = 0;
    // Price display mode of new and opened projects: 0 none, 1 list, 2 purchase, 4 selling price, + 8 VAT.
    int StandardPriceMode = 0;
    // 1: the list's price-mode button switches directly instead of opening the price display dialog.
    int SimplePriceModeSwitch = 0;
    // Index of the main window's size at start.
    int WindowSize = 0;
    std::string CompanyName1;
    std::string CompanyName2;
    std::string CompanyStreet;
    std::string CompanyZipcode;
    std::string CompanyCity;
    std::string CompanyTaxnumber;
    std::string SupplierName1;
    std::string SupplierName2;
    std::string SupplierStreet;
    std::string SupplierZipcode;
    std::string SupplierCity;
    std::string SupplierCustomernumber;
    // Column widths in percent of a list's client width: the project's parts list (5 columns), the position
    // list (7) and the discount-group list of the price dialog (6).
    std::vector<int> ColumnWidths1;
    std::vector<int> ColumnWidths2;
    std::vector<int> ColumnWidths3;

private:
    std::filesystem::path m_filePath;
};
