#pragma once

#include "plugins/combination/catalog/CatalogRecords.h"
#include "plugins/combination/model/Segment.h"
#include "plugins/combination/model/SegmentCheck.h"
#include "plugins/combination/pages/SegmentDrawing.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

class CExeFunctions;
class CFileHersteller;
class CKatalog;
class CKombination;
class IComboView;
class IGeraetView;
struct DeviceTreeItem;

// The logic of the device dialog "Gerät": edits one segment of the combination page's combination (an
// insert, or the complete device) in the programme of its inserts. The user picks the device in a tree of
// the catalogue, ticks its extras and chooses up to two properties, and sees at once the segment's status,
// parts, prices and texts. What "Sichern", "OK" and "Leeren" write into the combination stays written.
class CGeraetController {
public:
    CGeraetController(CKombination& kombination, int segment, const ProgrammeEntry& entry,
                      const CKatalog& katalog, const platform::StringTable& strings, CExeFunctions& exe,
                      IGeraetView& view);

    // Fills the controls when the dialog opens.
    void Start();

    // The user's changes and commands.
    void OnRadioChanged();
    void OnTreeSelectionChanged();
    void OnExtraToggled();
    void OnProperty1Changed();
    void OnProperty2Changed();
    void OnSichern();
    void OnOk();
    void OnLeeren();
    // A click on the overview, in its dialog units.
    void OnOverviewClick(double x, double y);

    std::vector<DrawnShape> Overview() const;
    int GetSegment() const { return m_segment; }

private:
    void FillDeviceTree(int treeKind);
    void LoadItem();
    void FillExtras();
    void FillProperties1(int selection = 0);
    void FillProperties2(int selection = 0);
    // Checks the current choice and shows its parts, texts, total, status and pictures; the checked
    // segment is returned.
    CSegment UpdateParts();
    bool TakeOverItem();

    // The device of the selected tree item; nullopt without one.
    std::optional<std::int32_t> SelectedDeviceOffset() const;
    std::int32_t SelectedDeviceId() const;
    // The variant list of a device in the programme; 0 when the programme lacks it for the orientation.
    std::int32_t VariantListOf(std::int32_t deviceOffset) const;
    std::int32_t TickedMask() const;
    void ShowExtraHighlights();
    // The variant of the ticked extras among the device's variants for the orientation; 0 for none.
    std::int32_t TickedVariant() const;
    void FillPropertyCombo(IComboView& combo, const std::vector<PropertyChoice>& choices, int selection);
    std::int32_t PropertyId(std::int32_t propertyOffset) const;
    std::vector<std::string> PropertyTexts(const std::vector<std::int32_t>& offsets) const;
    // "family | colour" of a programme entry, the family alone for an unnamed colour.
    std::string ProgrammeText(const ProgrammeEntry& entry) const;
    std::int32_t Orientation() const;

    CKombination& m_kombination;
    int m_segment;
    const ProgrammeEntry& m_entry;
    const CKatalog& m_katalog;
    const CFileHersteller& m_catalog;
    const platform::StringTable& m_strings;
    CExeFunctions& m_exe;
    IGeraetView& m_view;
    CSegmentCheck m_check;

    // The programme's devices that have a variant for the orientation: record offset -> variant list.
    std::map<std::int32_t, std::int32_t> m_available;
    std::vector<DeviceTreeItem> m_tree;
    std::map<std::int32_t, int> m_treeItemOfDevice; // device id -> tree item
    // The variants of the selected device for the orientation, and the OR of their extras.
    std::vector<VariantEntry> m_variants;
    std::int32_t m_extrasUnion = 0;
    std::vector<DeviceExtra> m_extras; // as listed
    std::vector<PropertyChoice> m_properties1;
    std::vector<PropertyChoice> m_properties2;
};

} // namespace combination
