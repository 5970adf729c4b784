/*
 * Declares the device dialog as both a plug-in dialog and the IGeraetView of its own
 * CGeraetController, which it owns as the last member. Callers construct it, call Start and then
 * exec, and can reach the controller through Controller(). Each IGeraetView override maps one view
 * operation onto the widgets, and the Make helpers build the layout pieces that the constructor
 * places in its grid.
 */
#pragma once

#include "plugins/combination/pages/GeraetController.h"
#include "plugins/combination/pages/GeraetView.h"
#include "plugins/combination/ui/ComboView.h"
#include "plugins/combination/ui/ControllerControls.h"
#include "plugins/common/ui/PlugInDialog.h"


class CColorButton;
class CColorComboBox;
class CColorListCtrl;
class CStatusLight;
class QLabel;
class QListWidget;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace combination {

class CDrawingView;
class CPartPictureList;
struct PageContext;

// Dialog 9008 "Gerät": edits one segment of the combination page's combination.
class CDlgGeraet : public CPlugInDialog, public IGeraetView {
    using Controls = CControllerControls<CGeraetController>;

public:
    // The combination is handed to the controller by non-const reference, together with the
    // segment and the programme entry.
    CDlgGeraet(const PageContext& context, const CColorScheme& scheme, CKombination& kombination, int segment,
               const ProgrammeEntry& entry, QWidget* parent);

    // Fills the controls; call before exec.
    void Start();
    CGeraetController& Controller() { return m_controller; }

    // IGeraetView
    std::string GetTitle() const override;
    void SetTitle(const std::string& title) override;
    void EnableRadio(int radio, bool enabled) override;
    void SetRadio(int radio) override;
    int GetRadio() const override;
    void SetTree(const std::vector<DeviceTreeItem>& items) override;
    void SelectTreeItem(int index) override;
    int GetSelectedTreeItem() const override;
    void SetExtras(const std::vector<std::string>& texts) override;
    void SetExtraChecked(int index, bool checked) override;
    bool IsExtraChecked(int index) const override;
    void SetExtraHighlights(const std::vector<bool>& highlighted) override;
    // The property lists are reached through combo views wrapping the two combos.
    IComboView& Property1() override { return m_property1View; }
    IComboView& Property2() override { return m_property2View; }
    void ShowProperty1(bool shown) override;
    void ShowProperty2(bool shown) override;
    void SetTexts(const std::vector<std::string>& texts) override;
    void SetParts(const std::vector<PartRow>& parts) override;
    void SetTotal(const std::string& text, bool shown) override;
    void SetValid(bool valid) override;
    void SetPictureKeys(const std::vector<std::string>& keys) override;
    void RedrawOverview() override;
    bool RunQuickSave(int& amount, bool& keepChoice) override;
    void End(bool ok) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLayout* MakeOverview();
    QLayout* MakeKinds();
    QWidget* MakeChoice();
    QLayout* MakeButtons();
    // The parts list's columns in the percentages of the settings.
    void SizePartColumns();

    // Held by reference, so the page context must outlive the dialog.
    const PageContext& m_context;
    const CColorScheme& m_scheme;
    // Creates buttons and combos whose signals call the given controller handlers.
    Controls m_controls;
    CColorComboBox* m_property1;
    CColorComboBox* m_property2;
    // Built from the combos above, so the combos must stay declared before them.
    CComboView m_property1View;
    CComboView m_property2View;
    CDrawingView* m_overview = nullptr;
    QRadioButton* m_centralPlate = nullptr;
    QRadioButton* m_completeDevice = nullptr;
    QTreeWidget* m_tree = nullptr;
    // Indexed like the items vector last passed to SetTree; lets SelectTreeItem find a node by
    // index.
    std::vector<QTreeWidgetItem*> m_treeItems;
    QListWidget* m_extras = nullptr;
    QLabel* m_propertyLabel = nullptr;
    QListWidget* m_texts = nullptr;
    CColorListCtrl* m_parts = nullptr;
    QLabel* m_total = nullptr;
    CPartPictureList* m_pictures = nullptr;
    CStatusLight* m_status = nullptr;
    CColorButton* m_sichern = nullptr;
    CColorButton* m_ok = nullptr;
    // Set while the dialog changes the tree or the extras itself.
    bool m_filling = false;
    // Declared last, so it is constructed after every other member and destroyed before them.
    CGeraetController m_controller;
};

} // namespace combination
