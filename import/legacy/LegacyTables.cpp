/*
 * Parses the conversion tables text line by line. ReadRow trims each line, skips empty and comment
 * lines and looks the first word up in kRowKinds. That kind's reader takes its words through
 * Numbers, Number and Order, and no words may be left over. Each reader appends one row to its
 * list, so rows keep their text order, which decides which row wins where the converter scans. The
 * first bad line stops the read with its 1-based number, and the caller's tables change only when
 * every line was read.
 */
#include "import/legacy/LegacyTables.h"

#include "core/settings/ProgramSettings.h"
#include "core/settings/SettingsFile.h"
#include "platform/Files.h"

#include <charconv>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// The carriage return counts as a blank, so lines with CRLF endings are trimmed clean.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::int32_t kFirstDeviceCode = 800;
constexpr std::int32_t kLastDeviceCode = 820;

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // Both ends are cut; an all-blank text gives an empty view.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The line cut into words at blanks and tabs.
class Words {
public:
    explicit Words(std::string_view line) : m_rest(Trimmed(line)) {}

    std::string_view Next()
    {
        const std::size_t end = m_rest.find_first_of(kBlanks);
        const std::string_view word = m_rest.substr(0, end);
        // The rest is trimmed after each word, so runs of blanks give no empty words; once the
        // line is used up, Next returns an empty word.
        m_rest = end == std::string_view::npos ? std::string_view{} : Trimmed(m_rest.substr(end));
        return word;
    }
    // The rest of the line, blanks inside it kept.
    std::string_view Rest() const { return m_rest; }
    // The device reader takes its article number this way, with blanks and "#" inside it kept.
    std::string_view TakeRest() { return std::exchange(m_rest, {}); }
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

// A decimal number or one in hex after "0x", with an optional minus sign, that fits in 32 bits, signed or
// not: 0xFFFFFFFF is -1.
std::optional<std::int32_t> Number(std::string_view word)
{
    const bool negative = !word.empty() && word.front() == '-';
    if (negative)
        word.remove_prefix(1);
    int base = 10;
    // Exactly "0x" is not hex, since the size must exceed 2. In base 10 the parse stops at x and
    // fails the whole-word check.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        base = 16;
        word.remove_prefix(2);
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // from_chars takes no sign of its own, so "--5" and "+5" fail, and so does a value too large
    // for 64 bits.
    if (word.empty() || error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    // Negative magnitudes go up to 0x80000000 for -2147483648; positive ones go up to 0xFFFFFFFF.
    if (value > (negative ? 0x80000000u : 0xFFFFFFFFu))
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(value);
    // The negation is done in unsigned arithmetic: "-5" gives 0xFFFFFFFB, which is -5 as int32.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

// Reads as many numbers as there are targets; false when a word is missing or no number.
template <typename... Targets>
bool Numbers(Words& words, Targets&... targets)
{
    const auto one = [&words](auto& target) {
        const std::optional<std::int32_t> value = Number(words.Next());
        if (!value)
            return false;
        target = static_cast<std::remove_reference_t<decltype(target)>>(*value);
        return true;
    };
    // The fold runs left to right and stops at the first failure, so the targets fill in the order
    // of the words.
    return (one(targets) && ...);
}

// Three letters, each of A (article id), O (option bits) and P (programme id) once.
bool Order(std::string_view word, std::array<ItemNumber, 3>& order)
{
    if (word.size() != 3)
        return false;
    bool seen[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        // The letter's position in "AOP" is its ItemNumber, so "PAO" gives {2, 0, 1}; a repeated
        // letter, as in "AAP", fails.
        const std::size_t letter = std::string_view("AOP").find(word[i]);
        if (letter == std::string_view::npos || seen[letter])
            return false;
        seen[letter] = true;
        order[i] = static_cast<ItemNumber>(letter);
    }
    return true;
}

bool ReadBand(Words& words, LegacyTables& tables)
{
    KeyBand band;
    // First to Last is an inclusive range of key bytes below LegacyKeyLimit, followed by the order
    // word and one amount per ItemNumber.
    if (!Numbers(words, band.First, band.Last) || band.First < 0 || band.First > band.Last ||
        band.Last >= LegacyKeyLimit || !Order(words.Next(), band.Order) ||
        !Numbers(words, band.Amounts[0], band.Amounts[1], band.Amounts[2]))
        return false;
    tables.Bands.push_back(band);
    return true;
}

bool ReadId(Words& words, LegacyTables& tables)
{
    IdRow row;
    if (!Numbers(words, row.OldId, row.NewId, row.Group, row.Subgroup))
        return false;
    tables.Ids.push_back(row);
    return true;
}

bool ReadOption(Words& words, LegacyTables& tables)
{
    OptionRow row;
    if (!Numbers(words, row.Group, row.Subgroup, row.OldMask, row.NewBits))
        return false;
    tables.Options.push_back(row);
    return true;
}

// The article number is the rest of the line.
bool ReadDevice(Words& words, LegacyTables& tables)
{
    DeviceRow row;
    // Codes outside kFirstDeviceCode to kLastDeviceCode are refused, and AtEnd refuses a row with
    // no article number.
    if (!Numbers(words, row.Code) || row.Code < kFirstDeviceCode || row.Code > kLastDeviceCode || words.AtEnd())
        return false;
    row.ArticleNr = std::string(words.TakeRest());
    tables.Devices.push_back(std::move(row));
    return true;
}

// "clear", or the group and subgroup under which the remaining bits are rebuilt.
bool ReadBitRule(Words& words, LegacyTables& tables)
{
    BitRule rule;
    if (!Numbers(words, rule.OldId, rule.Bit, rule.NewId))
        return false;
    // The rest must be exactly "clear": "clear 5" goes on to read the group and fails on "clear".
    if (words.Rest() == "clear") {
        words.TakeRest();
    } else {
        rule.ClearBits = false;
        if (!Numbers(words, rule.Group, rule.Subgroup))
            return false;
    }
    tables.Rules.emplace_back(rule);
    return true;
}

bool ReadExtraRule(Words& words, LegacyTables& tables)
{
    ExtraRule rule;
    if (!Numbers(words, rule.OldId, rule.ExtraId, rule.NewIdWith, rule.NewIdWithout, rule.Group, rule.Subgroup))
        return false;
    tables.Rules.emplace_back(rule);
    return true;
}

// "keep", "clear" or the bits to set.
bool ReadMapRule(Words& words, LegacyTables& tables)
{
    MapRule rule;
    if (!Numbers(words, rule.OldId, rule.NewId))
        return false;
    const std::string_view bits = words.Next();
    if (bits == "clear") {
        rule.Rule = MapRule::BitsRule::Clear;
    } else if (bits != "keep") {
        const std::optional<std::int32_t> value = Number(bits);
        if (!value)
            return false;
        rule.Rule = MapRule::BitsRule::Set;
        rule.Bits = *value;
    }
    tables.Rules.emplace_back(rule);
    return true;
}

using RowReader = bool (*)(Words&, LegacyTables&);

struct RowKind {
    std::string_view Word;
    RowReader Read;
};

constexpr RowKind kRowKinds[] = {
    {"key", &ReadBand},     {"id", &ReadId},         {"option", &ReadOption},  {"device", &ReadDevice},
    {"bit", &ReadBitRule},  {"extra", &ReadExtraRule}, {"map", &ReadMapRule},
};

// An empty line, a comment (first character "#") or one row, with nothing after it.
bool ReadRow(std::string_view line, LegacyTables& tables)
{
    Words words(line);
    // A line is a comment only when "#" begins the trimmed line; a later "#" counts as a word, and
    // outside a device row's article number it fails the line.
    if (words.AtEnd() || words.Rest().front() == '#')
        return true;
    const std::string_view kind = words.Next();
    for (const RowKind& row : kRowKinds)
        if (row.Word == kind)
            return row.Read(words, tables) && words.AtEnd();
    // An unknown first word fails the line.
    return false;
}

} // namespace

bool ReadLegacyTables(std::string_view text, LegacyTables& tables, int& badLine)
{
    LegacyTables read;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        // Lines are split at '\n' only; a text ending in '\n' adds no further line.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!ReadRow(line, read)) {
            // badLine is written only on failure.
            badLine = lineNumber;
            return false;
        }
    }
    tables = std::move(read);
    return true;
}

bool ReadLegacyTablesFile(const std::filesystem::path& path, LegacyTables& tables, int& badLine)
{
    const std::optional<std::string> text = platform::ReadWholeFile(path);
    // When no text comes back, that counts as no tables rather than an error: the tables are
    // emptied and the read succeeds.
    if (!text) {
        tables = {};
        return true;
    }
    return ReadLegacyTables(*text, tables, badLine);
}

std::filesystem::path LegacyTablesPath(const CProgramSettings& settings)
{
    // The file LegacyTablesFileName, placed where ProgramDataFile puts it for the folder of the
    // settings file.
    return ProgramDataFile(settings.FilePath().parent_path(), LegacyTablesFileName);
}
