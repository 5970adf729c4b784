#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace combination {

class CKombination;

// An action or sub-action of the function change as its combo box shows it.
struct ChangeChoice {
    std::int32_t Id = 0;
    std::string Text; // Windows-1252

    bool operator==(const ChangeChoice&) const = default;
};

// One rule: which segments it looks at and what it makes of each that matches.
struct ChangeRule {
    int SegmentType = 0;               // ChangeSegmentType
    std::vector<std::int32_t> Devices; // a matching segment holds one of them; empty matches nothing
    std::int32_t RequiredExtras = 0;   // "CE": all of them set
    std::int32_t ExcludedExtras = 0;   // "CNE": none of them set
    std::int32_t NewDevice = 0;        // "SK": 0 keeps the device
    std::int32_t AddedExtras = 0;      // "AE": ORed in
    std::int32_t FlippedExtras = 0;    // "RE": XORed in
    std::int32_t NewExtras = 0;        // "SE": replaces the extras when given
    bool SetsExtras = false;
};

namespace ChangeSegmentType {
inline constexpr int Insert = 1;         // each insert of a combination
inline constexpr int CompleteDevice = 2; // the device of a complete device
inline constexpr int Frame = 3;          // the frame slot of a combination
} // namespace ChangeSegmentType

// The rules file changefunctions.txt: lines of fields separated by ";" whose first field, ignoring case,
// makes an action ("M;id;text"), a sub-action ("S;action;id;text"), a line of a rule ("F;action;sub;key;
// value"), or a comment ("#"). The lines of sub-actions and rules are kept as they stand and looked at when
// they are asked for.
class CChangeRulesFile {
public:
    static constexpr const char* FileName = "changefunctions.txt";

    // False when the file cannot be read; nothing is then known.
    bool Read(const std::filesystem::path& path);
    void Parse(std::string_view text);

    const std::vector<ChangeChoice>& GetActions() const { return m_actions; }
    // The sub-actions of an action, in file order.
    std::vector<ChangeChoice> GetSubActions(std::int32_t actionId) const;
    // The rules of a sub-action in file order: each run of its "F" lines up to a line with the key "--".
    // Lines after the last "--" form no rule.
    std::vector<ChangeRule> GetRules(std::int32_t actionId, std::int32_t subId) const;

private:
    std::vector<ChangeChoice> m_actions;
    std::vector<std::string> m_otherLines; // every line that is neither an action nor a comment
};

// Applies the rules in order to the segments of a combination that their segment types name: a segment
// matches when it holds one of the rule's devices with all required and none of the excluded extras, and
// then takes the new device, the added, flipped or new extras. Later rules see what earlier ones did.
// True when any segment matched, even when nothing changed its values.
bool ApplyChangeRules(const std::vector<ChangeRule>& rules, CKombination& kombination);

} // namespace combination
