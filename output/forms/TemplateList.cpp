/*
 * Reads and writes the form list in an INI settings file: a GENERAL section with ID, Version and
 * NrOfTemplates, and one TEMPLATEn section per form. Load checks the header through
 * AcceptSettingsFile, then reads only the sections whose suffix is an index below the count, in
 * numeric order. Save writes the header and sections 0 to size-1 and leaves any higher sections in
 * place. ReadEntry and WriteEntry share the flag tables, so a key added there is both read and
 * written.
 */
#include "output/forms/TemplateList.h"

#include "core/edition/EditionResources.h"
#include "core/settings/SettingsFile.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <span>

namespace {

// Written as the ID by Save and passed to AcceptSettingsFile by Load.
constexpr const char* kFileId = "TemplateConfig280404";
constexpr std::string_view kSectionPrefix = "TEMPLATE";
// The profile functions' buffer for the three texts.
constexpr std::size_t kTextBuffer = 5000;

std::string SectionOf(std::size_t index)
{
    return std::string(kSectionPrefix) + std::to_string(index);
}

// The options of a form, in the order the file lists them around PriceMode.
struct FlagKey {
    const char* key;
    // A pointer to member, so one loop can read or write any of the bool fields.
    bool TemplateEntry::*flag;
};
constexpr FlagKey kOptionFlags[] = {{"PrintUnitsAsPositions", &TemplateEntry::PrintUnitsAsPositions},
                                    {"AddSamePositions", &TemplateEntry::AddSamePositions},
                                    {"NoUnderPos", &TemplateEntry::NoUnderPos}};
constexpr FlagKey kClosingFlags[] = {{"EndNetto", &TemplateEntry::EndNetto},
                                     {"EndTax", &TemplateEntry::EndTax},
                                     {"EndBrutto", &TemplateEntry::EndBrutto},
                                     {"EndText", &TemplateEntry::EndText},
                                     {"EndPGSum", &TemplateEntry::EndPGSum},
                                     {"EndPGSumWithTax", &TemplateEntry::EndPGSumWithTax}};

TemplateEntry ReadEntry(const platform::IniFile& file, const std::string& section)
{
    TemplateEntry entry;
    entry.Name = file.GetString(section, "Name", {}, kTextBuffer);
    entry.DocTitle = file.GetString(section, "DocTitle", {}, kTextBuffer);
    entry.TemplateIniPath = file.GetString(section, "TemplateIniPath", {}, kTextBuffer);
    // A missing PriceMode gives 1, the list price, which matches TemplateEntry's default.
    entry.PriceMode = file.GetInt(section, "PriceMode", 1);
    using Flags = std::span<const FlagKey>;
    for (const Flags flags : {Flags(kOptionFlags), Flags(kClosingFlags)})
        for (const FlagKey& flag : flags)
            entry.*flag.flag = file.GetInt(section, flag.key, 0) != 0;
    return entry;
}

void WriteEntry(platform::IniFile& file, const std::string& section, const TemplateEntry& entry)
{
    file.WriteString(section, "Name", entry.Name);
    file.WriteString(section, "DocTitle", entry.DocTitle);
    file.WriteString(section, "TemplateIniPath", entry.TemplateIniPath);
    for (const FlagKey& flag : kOptionFlags)
        file.WriteInt(section, flag.key, entry.*flag.flag);
    file.WriteInt(section, "PriceMode", entry.PriceMode);
    for (const FlagKey& flag : kClosingFlags)
        file.WriteInt(section, flag.key, entry.*flag.flag);
}

} // namespace

std::filesystem::path CTemplateList::IniPath(const std::filesystem::path& programFolder,
                                             const CEditionResources& edition)
{
    return ProgramDataFile(programFolder / platform::PathFromAnsi(edition.ProgDataFolder), edition.TemplatesIniName);
}

bool CTemplateList::Load()
{
    Entries.clear();
    const platform::IniFile file(m_iniPath);
    if (!AcceptSettingsFile(file, kFileId))
        return false;
    const int count = file.GetInt("GENERAL", "NrOfTemplates", 0);
    std::vector<int> indexes;
    // Existing sections are searched instead of counting up to NrOfTemplates, so a huge count
    // costs nothing and a negative count admits none; the tests show TEMPLATE01 and TEMPLATE+3 are
    // not taken as indexes.
    for (const std::string& name : file.SectionNames())
        if (const auto index = platform::IndexAfterPrefix(name, kSectionPrefix); index && *index < count)
            indexes.push_back(*index);
    // Restores numeric order whatever order the sections appear in: TEMPLATE5 listed before
    // TEMPLATE1 still loads as 1 then 5. Gaps in the numbering simply close up.
    std::ranges::sort(indexes);
    for (const int index : indexes)
        Entries.push_back(ReadEntry(file, SectionOf(static_cast<std::size_t>(index))));
    return true;
}

bool CTemplateList::Save() const
{
    platform::IniFile file(m_iniPath);
    // The header is rewritten on every save, so a file that was accepted with a wrong header is
    // saved with the right one.
    file.WriteString("GENERAL", "ID", kFileId);
    file.WriteInt("GENERAL", "Version", 1);
    file.WriteInt("GENERAL", "NrOfTemplates", static_cast<int>(Entries.size()));
    for (std::size_t i = 0; i < Entries.size(); ++i)
        WriteEntry(file, SectionOf(i), Entries[i]);
    // Sections at or above the new count stay in the file; Load skips them because of the count
    // filter.
    return SaveSettingsFile(file);
}
