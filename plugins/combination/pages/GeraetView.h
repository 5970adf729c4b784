#pragma once

#include "plugins/combination/pages/DeviceTree.h"

#include <string>
#include <vector>

namespace combination {

class IComboView;

// The radio buttons of the device dialog, which choose what its tree lists.
namespace GeraetRadio {
inline constexpr int None = -1;
inline constexpr int CentralPlate = 0;
inline constexpr int CompleteDevice = 1;
} // namespace GeraetRadio

// One row of the device dialog's parts list.
struct PartRow {
    std::string ArticleNr;
    std::string Description;
    std::string Programme;
    std::string Price; // empty when the document shows no prices
};

// The controls of the device dialog "Gerät" as its logic drives them. Texts are Windows-1252. Nothing that
// the logic sets counts as a change by the user.
class IGeraetView {
public:
    virtual ~IGeraetView() = default;

    virtual std::string GetTitle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void EnableRadio(int radio, bool enabled) = 0;
    virtual void SetRadio(int radio) = 0;
    virtual int GetRadio() const = 0;

    virtual void SetTree(const std::vector<DeviceTreeItem>& items) = 0;
    virtual void SelectTreeItem(int index) = 0; // -1 removes the selection
    virtual int GetSelectedTreeItem() const = 0;

    // The extras of the selected device, each with a check box; highlighted extras can still be added.
    virtual void SetExtras(const std::vector<std::string>& texts) = 0;
    virtual void SetExtraChecked(int index, bool checked) = 0;
    virtual bool IsExtraChecked(int index) const = 0;
    virtual void SetExtraHighlights(const std::vector<bool>& highlighted) = 0;

    // The first property with its label, and the second property.
    virtual IComboView& Property1() = 0;
    virtual IComboView& Property2() = 0;
    virtual void ShowProperty1(bool shown) = 0;
    virtual void ShowProperty2(bool shown) = 0;

    virtual void SetTexts(const std::vector<std::string>& texts) = 0;
    virtual void SetParts(const std::vector<PartRow>& parts) = 0;
    virtual void SetTotal(const std::string& text, bool shown) = 0;
    // The status light, and "Sichern" and "OK", which only a valid choice enables.
    virtual void SetValid(bool valid) = 0;
    // Shows the pictures of these article numbers.
    virtual void SetPictureKeys(const std::vector<std::string>& keys) = 0;
    virtual void RedrawOverview() = 0;

    // Dialog "Sofort als Position speichern ?": true for "Ja", with the amount and whether the choice stays.
    virtual bool RunQuickSave(int& amount, bool& keepChoice) = 0;
    // Ends the dialog: with OK, or cancelled.
    virtual void End(bool ok) = 0;
};

} // namespace combination
