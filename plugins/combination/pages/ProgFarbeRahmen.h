#pragma once

#include <cstdint>
#include <vector>

namespace combination {

class CFileHersteller;
class IComboView;
class IPictureView;
struct ProgrammeEntry;

// Drives the three combo boxes "Programm", "Farbe" and the frame's "Programm | Farbe" from the catalogue's
// selectable programme families, and shows the picture of the chosen programme with its frame. The owner
// binds the controls and forwards the user's changes of the three boxes.
class CProgFarbeRahmen {
public:
    explicit CProgFarbeRahmen(const CFileHersteller& catalog) : m_catalog(catalog) {}

    // The frame combo and the picture may be absent.
    void Bind(IComboView& programm, IComboView& farbe, IComboView* rahmen, IPictureView* picture);

    // The display names of the selectable families in file order, nothing selected.
    void FillProgrammCombo();
    // The colours of a family; the entry with the programme id is selected, else the first. A family whose
    // only colour is unnamed shows one blank entry, and the box is disabled.
    void FillFarbeCombo(int familyIndex, std::int32_t programmeId);
    // One line per frame pair of the entry: "family | colour", or the family alone for an unnamed colour;
    // the line of the frame id is selected, else the first.
    void FillRahmenCombo(const ProgrammeEntry& entry, std::int32_t frameId);
    // Selects a programme and colour with its frame; an unknown id other than 0 is reported, and then the
    // first family with its first colour and frame is selected.
    void SelectProgFarbeRahmen(std::int32_t programmeId, std::int32_t frameId);

    void OnProgrammChange();
    void OnFarbeChange();
    void OnRahmenChange();

    // The programme ids of the chosen colour and frame; 0 for none.
    std::int32_t GetFarbeId() const;
    std::int32_t GetRahmenId() const;
    const ProgrammeEntry* GetFarbeEntry() const { return m_entry; }

private:
    void ShowPicture();
    // The family index of an entry in the programme lists; -1 when its family is not selectable.
    int FamilyIndexOf(const ProgrammeEntry& entry) const;

    const CFileHersteller& m_catalog;
    IComboView* m_programm = nullptr;
    IComboView* m_farbe = nullptr;
    IComboView* m_rahmen = nullptr;
    IPictureView* m_picture = nullptr;
    const ProgrammeEntry* m_entry = nullptr; // the chosen colour
    const ProgrammeEntry* m_frame = nullptr;
    // The frame programme id of each line of the frame combo.
    std::vector<std::int32_t> m_frameLines;
};

} // namespace combination
