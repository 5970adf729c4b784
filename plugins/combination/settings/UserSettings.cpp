/*
 * Reads and writes the combination plug-in's settings file through platform::IniFile. Read resets
 * the fields to their defaults and checks the GENERAL ID and version, asking before it loads a
 * file that does not match. It then reads the STANDARD keys, the column widths of four sections
 * and the numbered templates. Write puts every field back and saves, reporting a failure. Both
 * take the file from FilePath and the message texts from the string table given to the
 * constructor.
 */
#include "plugins/combination/settings/UserSettings.h"

#include "core/strings/FormatText.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include <algorithm>

namespace combination {

namespace {

constexpr std::string_view kFileId = "Plavora280404";
constexpr std::string_view kGeneral = "GENERAL";
constexpr std::string_view kStandard = "STANDARD";
constexpr std::string_view kTemplates = "COMBITEMPLATES";
constexpr std::array<std::string_view, 4> kColumnSections{"COLUMNS1", "COLUMNS2", "COLUMNS3", "COLUMNS4"};
// The ID and the price list's path are read into buffers of 256 characters.
constexpr std::size_t kShortValue = 256;
constexpr std::string_view kNoTemplate = "###";

// One default width list per COLUMNS section. The fourth list has five columns, and only as many
// keys as a list has are read.
const std::array<std::vector<int>, 4> kDefaultColumns{{
    {15, 55, 20, 10},
    {20, 30, 30, 20},
    {20, 65, 5, 10},
    {8, 15, 57, 10, 10},
}};

std::string ColumnKey(std::size_t i) { return FormatText("Column%d", i); }

// The indexes of the templates the file holds, below its Count, in order.
std::vector<int> PresentTemplateIndexes(const platform::IniFile& file)
{
    const int count = platform::ParseInt(file.GetString(kTemplates, "Count", "0"));
    std::vector<int> indexes;
    // Only plain decimal keys below Count are taken, so keys such as "02", "-7" or "Count" are
    // skipped, and a Count of 0 or less leaves no template.
    for (const std::string& key : file.Keys(kTemplates)) {
        // A template key is the plain decimal index ("0", "1", ...).
        if (const auto index = platform::IndexAfterPrefix(key, ""); index && *index < count)
            indexes.push_back(*index);
    }
    // Sorted without duplicates, so TemplatesOf can fill the gaps between indexes in one pass.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

// Splits at the first ';': "Flur;K2;3" gives Flur and K2;3, and "x;" gives x with an empty text.
// No separator or an empty name gives the unnamed ### template.
CombiTemplate TemplateOf(const std::string& value)
{
    const std::size_t separator = value.find(';');
    if (separator == std::string::npos || separator == 0)
        return {std::string(kNoTemplate), {}};
    return {value.substr(0, separator), value.substr(separator + 1)};
}

// A template whose key is missing reads as an unnamed one. Every template the file holds is read, but a
// damaged Count or a key far beyond the others makes no more than this many unnamed ones in all.
constexpr int kMissingTemplatesRead = 1000;

std::vector<CombiTemplate> TemplatesOf(const platform::IniFile& file)
{
    std::vector<CombiTemplate> templates;
    int next = 0;
    int missingLeft = kMissingTemplatesRead;
    for (const int index : PresentTemplateIndexes(file)) {
        // The gap before this index, capped by what is left. With Count 2000000000 and keys 0, 3
        // and 1999999999, the gaps are 2 and then min(1999999995, 998) = 998, so 1003 templates
        // result.
        const int missing = std::min(index - next, missingLeft);
        missingLeft -= missing;
        templates.insert(templates.end(), static_cast<std::size_t>(missing), TemplateOf(std::string(kNoTemplate)));
        templates.push_back(TemplateOf(file.GetString(kTemplates, std::to_string(index), kNoTemplate)));
        next = index + 1;
    }
    return templates;
}

} // namespace

// The string table is kept by reference and must outlive the settings.
CUserSettings::CUserSettings(const platform::StringTable& strings)
    : Orientation(Vertical), m_strings(strings)
{
    SetDefaults();
}

void CUserSettings::SetDefaults()
{
    KFID = 0;
    KRID = 0;
    Orientation = Vertical;
    KF = 2;
    Columns = kDefaultColumns;
    Templates.clear();
}

int CUserSettings::Read()
{
    // Defaults come first, so a declined or missing file leaves them in force; the price-list
    // fields are not among them.
    SetDefaults();
    const platform::IniFile file(FilePath);
    if (!file.Exists()) {
        PlavoraMessage(m_strings.Get(PlavoraString::SettingsMissing));
        return 0;
    }
    if (!platform::EqualsNoCase(file.GetString(kGeneral, "ID", "", kShortValue), kFileId) ||
        file.GetInt(kGeneral, "Version", 0) != 1) {
        const std::string text =
            FormatText(m_strings.Get(PlavoraString::SettingsDamaged), platform::AnsiFromPath(FilePath));
        if (PlavoraMessage(text, platform::MessageButtons::YesNo, platform::MessageIcon::Error) !=
            platform::MessageAnswer::Yes)
            return 0;
    }

    KFID = file.GetInt(kStandard, "KFID", 0);
    KRID = file.GetInt(kStandard, "KRID", 0);
    // Any nonzero KA is horizontal; Write stores it back as 1.
    Orientation = file.GetInt(kStandard, "KA", 0) != 0 ? Horizontal : Vertical;
    KF = file.GetInt(kStandard, "KF", 2);
    UseExternalPriceList = file.GetInt(kStandard, "UseExternalPriceList", 0) != 0 ? 1 : 0;
    ExternalPriceFile = file.GetString(kStandard, "ExternalPriceFile", "", kShortValue);
    for (std::size_t section = 0; section < Columns.size(); ++section) {
        std::vector<int>& widths = Columns[section];
        // A missing key keeps the default width.
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = file.GetInt(kColumnSections[section], ColumnKey(i), widths[i]);
    }
    Templates = TemplatesOf(file);
    return 1;
}

int CUserSettings::Write() const
{
    platform::IniFile file(FilePath);
    file.WriteString(kGeneral, "ID", kFileId);
    file.WriteString(kGeneral, "Version", "1");
    file.WriteInt(kStandard, "KFID", KFID);
    file.WriteInt(kStandard, "KRID", KRID);
    file.WriteString(kStandard, "KA", Orientation == Vertical ? "0" : "1");
    file.WriteInt(kStandard, "KF", KF);
    file.WriteString(kStandard, "UseExternalPriceList", UseExternalPriceList != 0 ? "1" : "0");
    file.WriteString(kStandard, "ExternalPriceFile", ExternalPriceFile);
    for (std::size_t section = 0; section < Columns.size(); ++section) {
        for (std::size_t i = 0; i < Columns[section].size(); ++i)
            file.WriteInt(kColumnSections[section], ColumnKey(i), Columns[section][i]);
    }
    // Keys from a larger former Count stay in the file, but they lie at or above the new Count, so
    // Read ignores them.
    file.WriteInt(kTemplates, "Count", static_cast<int>(Templates.size()));
    for (std::size_t i = 0; i < Templates.size(); ++i)
        file.WriteString(kTemplates, std::to_string(i), FormatText("%s;%s", Templates[i].Name, Templates[i].Text));
    if (file.Save())
        return 1;
    PlavoraMessage(FormatText(m_strings.Get(PlavoraString::SettingsNotSaved),
                                     platform::AnsiFromPath(FilePath)),
                          platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return 0;
}

} // namespace combination
