/*
 * Reads and writes the program's base settings in an INI file: general values, company and
 * supplier addresses, and three sets of column widths. The address fields and the column sections
 * are described by tables of member pointers, so one loop per kind reads the keys and another
 * writes the same keys. Reading starts from the default column widths and stops early for a file
 * that AcceptSettingsFile refuses. Writing stores the ID and version along with the values and
 * reports whether SaveSettingsFile succeeded.
 */
#include "core/settings/ProgramSettings.h"

#include "core/settings/SettingsFile.h"
#include "core/strings/MainStrings.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

#include <array>

namespace {

// Written as the GENERAL ID and checked by AcceptSettingsFile when the file is read.
constexpr std::string_view kFileId = "Base280404";
// Base.ini's values are read as the profile functions read them into a buffer of 255 characters.
constexpr std::size_t kValueBuffer = 255;

// The lengths of these defaults set how many ColumnN keys each section has when read: 5, 7 and 6.
constexpr std::array kDefaultColumnWidths1{8, 15, 57, 10, 10};
constexpr std::array kDefaultColumnWidths2{5, 7, 48, 11, 11, 9, 9};
constexpr std::array kDefaultColumnWidths3{13, 7, 20, 20, 20, 20};

// One address field: its key in the current section and in the section of the previous program version.
struct AddressKey {
    // With a member pointer, one table entry names both the settings field and its keys.
    std::string CProgramSettings::*field;
    std::string_view key;
    std::string_view oldKey;
};

constexpr std::string_view kCompanySection = "COMPANYADDRESS";
constexpr std::string_view kOldCompanySection = "FIRMENDATEN";
constexpr std::array<AddressKey, 6> kCompanyKeys{{
    {&CProgramSettings::CompanyName1, "Name1", "Name1"},
    {&CProgramSettings::CompanyName2, "Name2", "Name2"},
    {&CProgramSettings::CompanyStreet, "Street", "Strasse"},
    {&CProgramSettings::CompanyZipcode, "Zipcode", "Plz"},
    {&CProgramSettings::CompanyCity, "City", "Ort"},
    {&CProgramSettings::CompanyTaxnumber, "Taxnumber", "SteuerNr"},
}};

constexpr std::string_view kSupplierSection = "SUPPLIERADDRESS";
constexpr std::string_view kOldSupplierSection = "LIEFERANT";
constexpr std::array<AddressKey, 6> kSupplierKeys{{
    {&CProgramSettings::SupplierName1, "Name1", "Name1"},
    {&CProgramSettings::SupplierName2, "Name2", "Name2"},
    {&CProgramSettings::SupplierStreet, "Street", "Strasse"},
    {&CProgramSettings::SupplierZipcode, "Zipcode", "Plz"},
    {&CProgramSettings::SupplierCity, "City", "Ort"},
    {&CProgramSettings::SupplierCustomernumber, "Customernumber", "KundenNr"},
}};

struct ColumnSection {
    std::vector<int> CProgramSettings::*widths;
    std::string_view section;
};

constexpr std::array<ColumnSection, 3> kColumnSections{{
    {&CProgramSettings::ColumnWidths1, "COLUMNS1"},
    {&CProgramSettings::ColumnWidths2, "COLUMNS2"},
    {&CProgramSettings::ColumnWidths3, "COLUMNS3"},
}};

bool HasKey(const platform::IniFile& file, std::string_view section, std::string_view key)
{
    // Key names are compared without regard to case.
    for (const std::string& existing : file.Keys(section)) {
        if (platform::EqualsNoCase(existing, key))
            return true;
    }
    return false;
}

// What the user saved in the current section wins; the previous version's section is only a fallback for a
// file that has never been written by this version. An old value of "Empty" counts as absent.
void ReadAddress(const platform::IniFile& file, CProgramSettings& settings, std::string_view section,
                 std::string_view oldSection, const std::array<AddressKey, 6>& keys)
{
    for (const AddressKey& key : keys) {
        std::string value;
        // Checking whether the key exists, instead of looking at its value, means an empty string
        // saved in the new section never falls back to the old one.
        if (HasKey(file, section, key.key)) {
            value = file.GetString(section, key.key, "", kValueBuffer);
        } else {
            value = file.GetString(oldSection, key.oldKey, "Empty", kValueBuffer);
            // For example, when Strasse is also missing, the default "Empty" comes back and the
            // street is left empty.
            if (value == "Empty")
                value.clear();
        }
        settings.*key.field = std::move(value);
    }
}

void WriteAddress(platform::IniFile& file, const CProgramSettings& settings, std::string_view section,
                  const std::array<AddressKey, 6>& keys)
{
    for (const AddressKey& key : keys)
        file.WriteString(section, key.key, settings.*key.field);
}

std::string ColumnKey(std::size_t index)
{
    return "Column" + std::to_string(index);
}

int ReadIntText(const platform::IniFile& file, std::string_view key, std::string_view defaultText)
{
    // The value is read as text from GENERAL and converted with ParseInt instead of GetInt.
    return platform::ParseInt(file.GetString("GENERAL", key, defaultText, kValueBuffer));
}

} // namespace

void CProgramSettings::SetLocation(const std::filesystem::path& programDataFolder, std::string_view fileName)
{
    m_filePath = ProgramDataFile(programDataFolder, fileName);
}

void CProgramSettings::SetDefaultColumnWidths()
{
    ColumnWidths1.assign(kDefaultColumnWidths1.begin(), kDefaultColumnWidths1.end());
    ColumnWidths2.assign(kDefaultColumnWidths2.begin(), kDefaultColumnWidths2.end());
    ColumnWidths3.assign(kDefaultColumnWidths3.begin(), kDefaultColumnWidths3.end());
}

int CProgramSettings::ReadBaseIni()
{
    // The defaults go in first, so the widths are set even when the file is refused. They also fix
    // how many keys the loops below read.
    SetDefaultColumnWidths();
    const platform::IniFile file(m_filePath);
    if (!AcceptSettingsFile(file, kFileId))
        return 0;

    ProgramVersionCount = ReadIntText(file, "ProgramVersionCount", "0");
    const std::string priceMode = file.GetString("GENERAL", "StandardPriceMode", "Empty", kValueBuffer);
    // "Empty" marks a missing key, which gives mode 1. Any text that is present goes through
    // ParseInt.
    StandardPriceMode = priceMode == "Empty" ? 1 : platform::ParseInt(priceMode);
    // Any non-zero value is stored as 1.
    SimplePriceModeSwitch = ReadIntText(file, "SimplePriceModeSwitch", "0") != 0 ? 1 : 0;
    WindowSize = ReadIntText(file, "WindowSize", "0");

    ReadAddress(file, *this, kCompanySection, kOldCompanySection, kCompanyKeys);
    ReadAddress(file, *this, kSupplierSection, kOldSupplierSection, kSupplierKeys);

    for (const ColumnSection& columns : kColumnSections) {
        std::vector<int>& widths = this->*columns.widths;
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = file.GetInt(columns.section, ColumnKey(i), widths[i]);
    }
    return 1;
}

int CProgramSettings::WriteBaseIni() const
{
    platform::IniFile file(m_filePath);
    file.WriteString("GENERAL", "ID", kFileId);
    file.WriteString("GENERAL", "Version", "1");
    file.WriteInt("GENERAL", "ProgramVersionCount", ProgramVersionCount);
    file.WriteInt("GENERAL", "StandardPriceMode", StandardPriceMode);
    // Only "1" or "0" is written, which reads back to the same 1 or 0.
    file.WriteString("GENERAL", "SimplePriceModeSwitch", SimplePriceModeSwitch != 0 ? "1" : "0");
    file.WriteInt("GENERAL", "WindowSize", WindowSize);

    WriteAddress(file, *this, kCompanySection, kCompanyKeys);
    WriteAddress(file, *this, kSupplierSection, kSupplierKeys);

    for (const ColumnSection& columns : kColumnSections) {
        const std::vector<int>& widths = this->*columns.widths;
        for (std::size_t i = 0; i < widths.size(); ++i)
            file.WriteInt(columns.section, ColumnKey(i), widths[i]);
    }
    // Returns 1 only when the file was saved.
    return SaveSettingsFile(file) ? 1 : 0;
}

int CProgramSettings::GetUnitName(int unitCode, std::string& name)
{
    // Codes 1 to 5 map to strings 4041 to 4045; for example, code 3 loads 4043. Any other code
    // empties the name and returns 0.
    if (unitCode < 1 || unitCode > 5) {
        name.clear();
        return 0;
    }
    name = LoadMainString(4040 + unitCode);
    return 1;
}
