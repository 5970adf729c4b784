#pragma once

#include "plugins/combination/settings/UserSettings.h"

#include <string>
#include <vector>

namespace combination {

class IVorlagenView;

// The logic of the templates dialog "Vorlagen": it lists the user's combination templates, hands one back to
// apply, renames and deletes templates and stores the current combination as a new one. It works on a copy
// of the settings' templates, which replaces them, and is written to the settings file, only when the dialog
// is left with "Übernehmen" or "Schließen" after a change; Escape drops every change.
class CVorlagenController {
public:
    // The current combination's template text, stored by "Aktuelle Kombination als Vorlage speichern".
    CVorlagenController(CUserSettings& settings, IVorlagenView& view, std::string current);

    void Start();

    void OnUebernehmen();
    void OnUmbenennen();
    void OnLoeschen();
    void OnAlsVorlageSpeichern();
    void OnSchliessen();
    void OnEscape();

    // The template text to apply, after the dialog ended with 1.
    const std::string& Chosen() const { return m_chosen; }

private:
    void FillList();
    // The row that the buttons act on; -1 unless exactly one template is selected.
    int SelectedRow() const;
    // Hands the working copy to the settings and writes them, when it was changed.
    void StoreChanges();

    CUserSettings& m_settings;
    IVorlagenView& m_view;
    std::string m_current;
    std::string m_chosen;
    std::vector<CombiTemplate> m_templates;
    bool m_modified = false;
};

} // namespace combination
