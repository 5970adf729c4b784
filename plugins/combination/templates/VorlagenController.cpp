/*
 * Drives the buttons of the templates dialog over m_templates, a working list. Start copies the
 * settings' templates into it and fills the view. Each edit changes the list, sets m_modified and
 * refills the view. Only apply and close pass the list on through StoreChanges. Row buttons first
 * ask SelectedRow, so with no selection or a selection past the list they do nothing.
 */
#include "plugins/combination/templates/VorlagenController.h"

#include "plugins/combination/templates/VorlagenView.h"

namespace combination {

namespace {

constexpr int kApply = 1;
constexpr int kNothingToApply = 2;

} // namespace

CVorlagenController::CVorlagenController(CUserSettings& settings, IVorlagenView& view, std::string current)
    : m_settings(settings), m_view(view), m_current(std::move(current))
{
}

void CVorlagenController::Start()
{
    // Start must come before any button: until then m_templates is empty, so SelectedRow refuses
    // every row.
    m_templates = m_settings.Templates;
    FillList();
}

void CVorlagenController::FillList()
{
    std::vector<std::string> names;
    names.reserve(m_templates.size());
    for (const CombiTemplate& entry : m_templates)
        names.push_back(entry.Name);
    m_view.FillList(names);
}

int CVorlagenController::SelectedRow() const
{
    const int row = m_view.GetSelection();
    // A view selection past the list is refused: with three templates, row 3 gives -1.
    return row >= 0 && static_cast<std::size_t>(row) < m_templates.size() ? row : -1;
}

void CVorlagenController::StoreChanges()
{
    if (!m_modified)
        return;
    m_settings.Templates = m_templates;
    m_settings.Write();
}

void CVorlagenController::OnUebernehmen()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The text is taken from the working list, so it is the row as the user sees it, even after
    // edits in this dialog.
    m_chosen = m_templates.at(static_cast<std::size_t>(row)).Text;
    StoreChanges();
    m_view.End(kApply);
}

void CVorlagenController::OnUmbenennen()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    std::string name = m_templates.at(static_cast<std::size_t>(row)).Name;
    if (!m_view.RunName(name))
        return;
    m_templates.at(static_cast<std::size_t>(row)).Name = name;
    m_modified = true;
    FillList();
}

void CVorlagenController::OnLoeschen()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Deletes without asking; row is in range because SelectedRow checked it.
    m_templates.erase(m_templates.begin() + row);
    m_modified = true;
    FillList();
}

void CVorlagenController::OnAlsVorlageSpeichern()
{
    std::string name;
    if (!m_view.RunName(name))
        return;
    // The name dialog opened with an empty name; the new template takes the current combination's
    // text given to the constructor.
    m_templates.push_back({name, m_current});
    m_modified = true;
    FillList();
}

void CVorlagenController::OnSchliessen()
{
    StoreChanges();
    m_view.End(kNothingToApply);
}

void CVorlagenController::OnEscape()
{
    // Skips StoreChanges, so the settings keep their templates and no file is written.
    m_view.End(kNothingToApply);
}

} // namespace combination
