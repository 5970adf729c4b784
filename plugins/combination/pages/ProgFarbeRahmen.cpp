/*
 * Keeps three cascading combos in step with the catalogue. A programme family fills the colour
 * list, a colour entry fills the frame list, and the chosen entry and frame pick the picture. The
 * selection lives in m_entry and m_frame: each change handler clears what it rebuilds and then
 * calls the next handler down. m_frameLines maps each frame combo line to its frame programme id.
 * Bind must run before any other call, and the frame combo and picture may be absent.
 */
#include "plugins/combination/pages/ProgFarbeRahmen.h"

#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/messages/PlavoraMessages.h"
#include "plugins/combination/pages/ControlViews.h"

#include <algorithm>

namespace combination {

namespace {

bool IsUnnamedColour(const ProgrammeEntry& entry)
{
    // SingleColourName marks a programme that has no colour of its own.
    return entry.ColourName == SingleColourName;
}

} // namespace

void CProgFarbeRahmen::Bind(IComboView& programm, IComboView& farbe, IComboView* rahmen, IPictureView* picture)
{
    m_programm = &programm;
    m_farbe = &farbe;
    m_rahmen = rahmen;
    m_picture = picture;
}

void CProgFarbeRahmen::FillProgrammCombo()
{
    m_programm->Clear();
    for (const ProgrammeFamily& family : m_catalog.GetProgrammeFamilies())
        m_programm->AddItem(family.DisplayName);
    // No family is selected until SelectProgFarbeRahmen or the user picks one.
    m_programm->SetSelection(-1);
}

void CProgFarbeRahmen::FillFarbeCombo(int familyIndex, std::int32_t programmeId)
{
    m_farbe->Clear();
    const auto& families = m_catalog.GetProgrammeFamilies();
    // An index out of range leaves the colour list empty.
    if (familyIndex < 0 || familyIndex >= static_cast<int>(families.size()))
        return;
    const std::vector<const ProgrammeEntry*>& entries = families[static_cast<std::size_t>(familyIndex)].Entries;
    // A family whose only entry is unnamed shows one blank, disabled line at index 0.
    // OnFarbeChange then still finds that entry.
    if (entries.size() == 1 && IsUnnamedColour(*entries.front())) {
        m_farbe->AddItem(" ");
        m_farbe->SetSelection(0);
        m_farbe->SetEnabled(false);
        return;
    }
    int selection = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        m_farbe->AddItem(entries[i]->ColourName);
        if (entries[i]->ProgrammeId == programmeId && selection < 0)
            selection = static_cast<int>(i);
    }
    m_farbe->SetSelection(selection < 0 && !entries.empty() ? 0 : selection);
    m_farbe->SetEnabled(true);
}

void CProgFarbeRahmen::FillRahmenCombo(const ProgrammeEntry& entry, std::int32_t frameId)
{
    if (m_rahmen == nullptr)
        return;
    m_rahmen->Clear();
    m_frameLines.clear();
    int selection = -1;
    for (const FramePair& pair : entry.FramePairs) {
        const ProgrammeEntry* frame = m_catalog.GetProgramme(pair.FrameProgrammeId);
        std::string familyName;
        // A frame the catalogue cannot name is reported and gets no line, so combo lines stay
        // aligned with m_frameLines.
        if (frame == nullptr || !m_catalog.GetFamilyName(frame->FamilyId, familyName)) {
            PlavoraError(__FILE_NAME__, __LINE__);
            continue;
        }
        m_rahmen->AddItem(IsUnnamedColour(*frame) ? familyName : familyName + " | " + frame->ColourName);
        // Before the push, the size of m_frameLines is the index of the line just added.
        if (pair.FrameProgrammeId == frameId && selection < 0)
            selection = static_cast<int>(m_frameLines.size());
        m_frameLines.push_back(pair.FrameProgrammeId);
    }
    if (selection < 0 && !m_frameLines.empty())
        selection = 0;
    m_rahmen->SetSelection(selection);
}

void CProgFarbeRahmen::SelectProgFarbeRahmen(std::int32_t programmeId, std::int32_t frameId)
{
    const ProgrammeEntry* entry = m_catalog.GetProgramme(programmeId);
    const int familyIndex = entry != nullptr ? FamilyIndexOf(*entry) : -1;
    // An unknown programme falls back to the first family and its cascade, and the requested frame
    // is ignored. An id of 0 does this without a message.
    if (familyIndex < 0) {
        if (programmeId != 0)
            PlavoraMessage("Fehler beim Einstellen von Programm und Farbe!\nDer erste Eintrag wird eingestellt");
        const auto& families = m_catalog.GetProgrammeFamilies();
        if (families.empty())
            return;
        m_programm->SetSelection(0);
        OnProgrammChange();
        return;
    }
    m_programm->SetSelection(familyIndex);
    FillFarbeCombo(familyIndex, programmeId);
    m_entry = entry;
    m_frame = nullptr;
    FillRahmenCombo(*entry, frameId);
    OnRahmenChange();
}

void CProgFarbeRahmen::OnProgrammChange()
{
    m_entry = nullptr;
    m_frame = nullptr;
    const int familyIndex = m_programm->GetSelection();
    // With no family selected, the lower lists are emptied and the picture is hidden.
    if (familyIndex < 0) {
        m_farbe->Clear();
        if (m_rahmen != nullptr)
            m_rahmen->Clear();
        m_frameLines.clear();
        ShowPicture();
        return;
    }
    FillFarbeCombo(familyIndex, 0);
    OnFarbeChange();
}

void CProgFarbeRahmen::OnFarbeChange()
{
    m_entry = nullptr;
    m_frame = nullptr;
    const auto& families = m_catalog.GetProgrammeFamilies();
    const int familyIndex = m_programm->GetSelection();
    const int colourIndex = m_farbe->GetSelection();
    // Both indexes are bounds-checked against the catalogue. Any miss leaves no entry and an empty
    // frame list.
    if (familyIndex >= 0 && familyIndex < static_cast<int>(families.size()) && colourIndex >= 0) {
        const auto& entries = families[static_cast<std::size_t>(familyIndex)].Entries;
        if (colourIndex < static_cast<int>(entries.size())) {
            m_entry = entries[static_cast<std::size_t>(colourIndex)];
            FillRahmenCombo(*m_entry, 0);
            OnRahmenChange();
            return;
        }
    }
    if (m_rahmen != nullptr)
        m_rahmen->Clear();
    m_frameLines.clear();
    ShowPicture();
}

void CProgFarbeRahmen::OnRahmenChange()
{
    m_frame = nullptr;
    if (m_entry != nullptr && m_rahmen != nullptr) {
        const int line = m_rahmen->GetSelection();
        // A selection of -1 or beyond the lines leaves no frame.
        if (line >= 0 && line < static_cast<int>(m_frameLines.size())) {
            m_frame = m_catalog.GetProgramme(m_frameLines[static_cast<std::size_t>(line)]);
            if (m_frame == nullptr)
                PlavoraMessage("Error CProgFarbeRahmen::FillRahmenCombo");
        }
    }
    ShowPicture();
}

std::int32_t CProgFarbeRahmen::GetFarbeId() const
{
    // 0 stands for no colour entry, and Refresh passes it on to the combination as is.
    return m_entry != nullptr ? m_entry->ProgrammeId : 0;
}

std::int32_t CProgFarbeRahmen::GetRahmenId() const
{
    return m_frame != nullptr ? m_frame->ProgrammeId : 0;
}

void CProgFarbeRahmen::ShowPicture()
{
    if (m_picture == nullptr)
        return;
    m_picture->Hide();
    if (m_entry == nullptr)
        return;
    // The entry's own picture is used unless a frame is chosen, in which case the frame pair's
    // picture is used. A frame missing from the pairs, or an offset of 0, leaves the picture
    // hidden.
    std::int32_t offset = m_entry->PictureOffset;
    if (m_frame != nullptr) {
        const auto pair = std::find_if(m_entry->FramePairs.begin(), m_entry->FramePairs.end(),
                                       [&](const FramePair& p) { return p.FrameProgrammeId == m_frame->ProgrammeId; });
        if (pair == m_entry->FramePairs.end())
            return;
        offset = pair->PictureOffset;
    }
    if (offset != 0)
        m_picture->SetPicture(m_catalog.GetPicture(offset));
}

int CProgFarbeRahmen::FamilyIndexOf(const ProgrammeEntry& entry) const
{
    // -1 is returned when the entry belongs to no family.
    return entry.Family != nullptr ? m_catalog.GetFamilyIndex(entry.FamilyId) : -1;
}

} // namespace combination
