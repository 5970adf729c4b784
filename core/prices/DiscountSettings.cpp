/*
 * Loads and saves the calculation settings: the GENERAL keys and the DISCOUNTn table of
 * Discounts.ini, the default factors of initfactors.ini and the discount-group renames of
 * ChangePricegroups.xml. SetLocation must come first, because every read and write uses the three
 * paths it builds. ReadDiscounts reads the renames into Changes and applies them to each table
 * entry as it is read. It saves Discounts.ini back only when a rename matched, then fills
 * DefaultEntry. WriteDiscounts renumbers the table from DISCOUNT0 into the existing file, and
 * FindDiscountEntry looks an entry up by group and producer.
 */
#include "core/prices/DiscountSettings.h"

#include "core/prices/ReadFileAsText.h"
#include "core/settings/SettingsFile.h"
#include "core/xml/XmlParser.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

constexpr std::string_view kDiscountsId = "Discounts280404";
constexpr std::string_view kInitFactorsId = "initfactors";
// Discounts.ini's values are read as the profile functions read them into a buffer of 5000 characters.
constexpr std::size_t kValueBuffer = 5000;

// These are the factors used when initfactors.ini is missing or refused. They equal the defaults
// that ReadInitFactors gives each absent key, so both paths agree.
DiscountEntry BuiltInDefaultEntry()
{
    DiscountEntry entry;
    entry.EKBasis = 1;
    entry.EK = 1.0;
    entry.VK1 = 1.3;
    entry.VK1Basis = 2;
    entry.VK2 = 1.4;
    entry.VK2Basis = 2;
    entry.VK3 = 1.5;
    entry.VK3Basis = 2;
    return entry;
}

double ReadDouble(const platform::IniFile& file, std::string_view section, std::string_view key,
                  std::string_view defaultText)
{
    // An absent key parses defaultText. Parsing stops at the first character that is not part of a
    // number, so "19,6" gives 19.0 and a text such as "MwSt" gives 0.0.
    return platform::ParseDecimal(file.GetString(section, key, defaultText, kValueBuffer));
}

constexpr std::string_view kDiscountPrefix = "DISCOUNT";

std::string DiscountSection(std::size_t index)
{
    // The reader and WriteDiscounts name sections the same way, so index 3 gives DISCOUNT3 in
    // both.
    return std::string(kDiscountPrefix) + std::to_string(index);
}

// The n of each section "DISCOUNTn" that the file holds with n below count, ascending: a hand-edited file may
// leave gaps, and a huge count costs no more than the sections there are.
std::vector<int> DiscountSectionIndices(const platform::IniFile& file, int count)
{
    std::vector<int> indices;
    for (const std::string& section : file.SectionNames()) {
        // A count of 0 or below yields no indices, so the table stays empty.
        if (const auto index = platform::IndexAfterPrefix(section, kDiscountPrefix); index && *index < count)
            indices.push_back(*index);
    }
    // Section names arrive in file order. Sorting makes the table follow n, so sections 3, 0, 1 in
    // the file become entries for 0, 1, 3.
    std::sort(indices.begin(), indices.end());
    return indices;
}

// Applies the renames in their order, so that a later rename sees the group an earlier one produced.
bool ApplyRenames(const std::vector<ChangeTriple>& changes, const std::string& producer, std::string& group)
{
    bool renamed = false;
    for (const ChangeTriple& change : changes) {
        // Producer and the current group are both compared ignoring case. With the renames a→B
        // then b→C for the same producer, group "a" ends as "C".
        if (platform::EqualsNoCase(producer, change.Producer) && platform::EqualsNoCase(group, change.Old)) {
            group = change.New;
            renamed = true;
        }
    }
    return renamed;
}

} // namespace

void CDiscountSettings::SetLocation(const std::filesystem::path& programDataFolder,
                                    std::string_view discountsFileName)
{
    // Only the name of Discounts.ini varies by edition; the other two files have fixed names in
    // the same folder.
    m_discountsPath = ProgramDataFile(programDataFolder, discountsFileName);
    m_initFactorsPath = ProgramDataFile(programDataFolder, "initfactors.ini");
    m_changePricegroupsPath = ProgramDataFile(programDataFolder, "ChangePricegroups.xml");
}

int CDiscountSettings::ReadDiscounts()
{
    const int read = ReadDiscountsFile();
    // New discount groups take these factors, also when Discounts.ini could not be read.
    ReadInitFactors();
    return read;
}

int CDiscountSettings::ReadDiscountsFile()
{
    // Cleared first, so a repeated read does not append and a refused file leaves the table empty.
    Entries.clear();
    // The renames are read before Discounts.ini is opened, so Changes is refreshed even when that
    // file is then refused.
    ReadChangePricegroups();

    platform::IniFile file(m_discountsPath);
    // On refusal no GENERAL key is read, so Tax, Currency, NotEUR and EURfactor keep the values
    // they had.
    if (!AcceptSettingsFile(file, kDiscountsId))
        return 0;

    Tax = ReadDouble(file, "GENERAL", "Tax", "16.0");
    Currency = file.GetString("GENERAL", "Currency", "", kValueBuffer);
    // Only exactly 1 switches conversion on; 2 or any other value gives 0.
    NotEUR = file.GetInt("GENERAL", "NotEUR", 0) == 1 ? 1 : 0;
    EURfactor = ReadDouble(file, "GENERAL", "EURfactor", "1.0");
    const int count = file.GetInt("GENERAL", "NrOfDiscounts", 0);

    bool renamed = false;
    for (const int t : DiscountSectionIndices(file, count)) {
        const std::string section = DiscountSection(static_cast<std::size_t>(t));
        DiscountEntry entry;
        entry.Producer = file.GetString(section, "Producer", "", kValueBuffer);
        entry.DiscountGroup = file.GetString(section, "DiscountGroup", "", kValueBuffer);
        // A renamed group goes into the in-memory file at once. The file is saved once, after the
        // loop, and only when some entry was renamed.
        if (ApplyRenames(Changes, entry.Producer, entry.DiscountGroup)) {
            file.WriteString(section, "DiscountGroup", entry.DiscountGroup);
            renamed = true;
        }
        // The empty default makes an absent factor 0, not a DefaultEntry factor.
        entry.EK = ReadDouble(file, section, "EK", "");
        entry.VK1 = ReadDouble(file, section, "VK1", "");
        entry.VK2 = ReadDouble(file, section, "VK2", "");
        entry.VK3 = ReadDouble(file, section, "VK3", "");
        entry.EKBasis = file.GetInt(section, "EKBasis", 0);
        entry.VK1Basis = file.GetInt(section, "VK1Basis", 0);
        entry.VK2Basis = file.GetInt(section, "VK2Basis", 0);
        entry.VK3Basis = file.GetInt(section, "VK3Basis", 0);
        Entries.push_back(std::move(entry));
    }
    if (renamed)
        SaveSettingsFile(file);
    return 1;
}

int CDiscountSettings::WriteDiscounts() const
{
    platform::IniFile file(m_discountsPath);
    file.WriteString("GENERAL", "ID", kDiscountsId);
    file.WriteInt("GENERAL", "Version", 1);
    file.WriteString("GENERAL", "Tax", platform::FormatFixed(Tax, 6));
    file.WriteString("GENERAL", "Currency", Currency);
    // Any value other than 1 is written as 0.
    file.WriteString("GENERAL", "NotEUR", NotEUR == 1 ? "1" : "0");
    file.WriteString("GENERAL", "EURfactor", platform::FormatFixed(EURfactor, 6));
    // Sections from a longer earlier table stay in the file but lie at or beyond this count, so
    // the next read skips them.
    file.WriteInt("GENERAL", "NrOfDiscounts", static_cast<int>(Entries.size()));
    for (std::size_t t = 0; t < Entries.size(); ++t) {
        const DiscountEntry& entry = Entries[t];
        const std::string section = DiscountSection(t);
        file.WriteString(section, "Producer", entry.Producer);
        file.WriteString(section, "DiscountGroup", entry.DiscountGroup);
        file.WriteString(section, "EK", platform::FormatFixed(entry.EK, 6));
        file.WriteString(section, "VK1", platform::FormatFixed(entry.VK1, 6));
        file.WriteString(section, "VK2", platform::FormatFixed(entry.VK2, 6));
        file.WriteString(section, "VK3", platform::FormatFixed(entry.VK3, 6));
        file.WriteInt(section, "EKBasis", entry.EKBasis);
        file.WriteInt(section, "VK1Basis", entry.VK1Basis);
        file.WriteInt(section, "VK2Basis", entry.VK2Basis);
        file.WriteInt(section, "VK3Basis", entry.VK3Basis);
    }
    return SaveSettingsFile(file) ? 1 : 0;
}

int CDiscountSettings::ReadInitFactors()
{
    const platform::IniFile file(m_initFactorsPath);
    // The ID is compared ignoring case, and the version must be exactly 1. None of these failures
    // shows a message.
    if (!file.Exists() || !platform::EqualsNoCase(file.GetString("GENERAL", "ID", "", kValueBuffer), kInitFactorsId) ||
        file.GetInt("GENERAL", "Version", 0) != 1) {
        // The whole entry is replaced, so names left in DefaultEntry are cleared too.
        DefaultEntry = BuiltInDefaultEntry();
        return 0;
    }
    DiscountEntry entry;
    entry.EKBasis = file.GetInt("GENERAL", "EKBasis", 1);
    entry.VK1Basis = file.GetInt("GENERAL", "VK1Basis", 2);
    entry.VK2Basis = file.GetInt("GENERAL", "VK2Basis", 2);
    entry.VK3Basis = file.GetInt("GENERAL", "VK3Basis", 2);
    entry.EK = ReadDouble(file, "GENERAL", "EKFaktor", "1.0");
    entry.VK1 = ReadDouble(file, "GENERAL", "VK1Faktor", "1.3");
    entry.VK2 = ReadDouble(file, "GENERAL", "VK2Faktor", "1.4");
    entry.VK3 = ReadDouble(file, "GENERAL", "VK3Faktor", "1.5");
    DefaultEntry = std::move(entry);
    return 1;
}

int CDiscountSettings::ReadChangePricegroups()
{
    // Cleared first, so a missing or unreadable file leaves no earlier renames behind.
    Changes.clear();
    std::string text;
    // Opened with the default reporting, so a missing file returns 0 without a message.
    if (!ReadFileAsText(m_changePricegroupsPath, text))
        return 0;
    CXmlParser parser;
    // The name is matched exactly: a root spelt <Content> is not found and is reported the same
    // way as a parse failure.
    if (!parser.Parse(text) || !parser.FindElement("content")) {
        platform::ShowMessage("Kein Abschnitt 'Content' in XML-Datei");
        return 0;
    }
    // Entering content makes the following searches look at its children.
    parser.EnterElement();
    while (parser.FindElement("change"))
        Changes.push_back({parser.GetAttribute("producer"), parser.GetAttribute("old"), parser.GetAttribute("new")});
    return 1;
}

int CDiscountSettings::FindDiscountEntry(std::string_view discountGroup, std::string_view producer,
                                         DiscountEntry& entry) const
{
    // A linear search in table order where the first match wins, so a later duplicate pair is
    // never returned.
    for (const DiscountEntry& candidate : Entries) {
        if (platform::EqualsNoCase(candidate.DiscountGroup, discountGroup) &&
            platform::EqualsNoCase(candidate.Producer, producer)) {
            entry = candidate;
            return 1;
        }
    }
    return 0;
}
