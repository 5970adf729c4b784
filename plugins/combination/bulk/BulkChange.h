#pragma once

#include <functional>
#include <string>

namespace platform {
class StringTable;
}

namespace combination {

class CExeFunctions;
class CKatalog;
class CKombination;

// Which positions a bulk change walks; the two radio buttons of its dialog.
namespace BulkScope {
inline constexpr int Marked = 0; // "Markierte Positionen"
inline constexpr int All = 1;    // "Alle Positionen des Projekts"
} // namespace BulkScope

bool IsBulkScope(int scope);

// What a bulk change does to one stored combination or complete device; true when it changed it.
using KombinationEdit = std::function<bool(CKombination&)>;

// The walk that the bulk changes of programme and colour and of function and the confirmation of changes
// share: each combination and complete device of the project is read into a scratch combination, edited
// and saved in place of its position without renumbering; the host renumbers once at the end.
class CBulkChange {
public:
    CBulkChange(const CKatalog& katalog, const platform::StringTable& strings, CExeFunctions& exe)
        : m_katalog(katalog), m_strings(strings), m_exe(exe)
    {
    }

    // Edits the position whose blob the bytes are and, when the edit changed it, replaces it at the save
    // context's index with its amount and typed-in number. Positions of other plug-ins and catalogue single
    // parts are left alone. False when the blob or its combination cannot be read or the save fails.
    bool ChangePosition(const std::string& bytes, const KombinationEdit& edit);
    // ChangePosition with the save context set to replace the position at the index.
    bool ChangeAt(int index, const std::string& bytes, const KombinationEdit& edit);

    // Each marked position (host function 4), or each position of the project, is changed in list order
    // (ChangeAt), and onFailure is called for each that fails. False, with nothing changed, for an unknown scope or when the host cannot tell the
    // marked positions.
    bool Walk(int scope, const KombinationEdit& edit, const std::function<void()>& onFailure);

    // Host function 6: renumbering with every position rebuilt; false when the host refuses.
    bool UpdatePositions() const;

    CExeFunctions& GetExe() { return m_exe; }

private:
    const CKatalog& m_katalog;
    const platform::StringTable& m_strings;
    CExeFunctions& m_exe;
};

} // namespace combination
