/*
 * Declares the settings page that serves as IEinstellungenPageView for its own
 * CEinstellungenPageController. The five combos reach the controller through CComboView wrappers,
 * the remaining controls through the overrides, and user actions through CControllerControls. The
 * member order below is also the construction order the constructor depends on.
 */
#pragma once

#include "plugins/combination/settingspage/EinstellungenPageController.h"
#include "plugins/combination/settingspage/EinstellungenPageView.h"
#include "plugins/combination/ui/ComboView.h"
#include "plugins/combination/ui/ControllerControls.h"

#include <QWidget>

#include <functional>

class CColorButton;
class CColorComboBox;
class CColorScheme;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace combination {

struct PageContext;

// The settings page 9018 "Standardeinstellungen" of the main dialog.
class CDlgSubEinstellungen : public QWidget, public IEinstellungenPageView {
public:
    using CloseHandler = std::function<void(int result)>;
    using Controls = CControllerControls<CEinstellungenPageController>;

    // close is stored and called by Close with the controller's result.
    CDlgSubEinstellungen(const PageContext& context, const CColorScheme& scheme, CloseHandler close,
                         QWidget* parent = nullptr);

    // Starts the controller; construction alone does not.
    void Start();

    // IEinstellungenPageView
    IComboView& Programm() override { return m_programmView; }
    IComboView& Farbe() override { return m_farbeView; }
    IComboView& Rahmen() override { return m_rahmenView; }
    IComboView& Format() override { return m_formatView; }
    IComboView& Ausrichtung() override { return m_ausrichtungView; }
    void SetVersionText(const std::string& text) override;
    bool IsExternalPriceListChecked() const override;
    void SetExternalPriceListChecked(bool checked) override;
    std::string GetExternalPriceFile() const override;
    void SetExternalPriceFile(const std::string& path) override;
    std::optional<std::filesystem::path> AskOpenPriceList(const std::string& filter) override;
    std::optional<std::filesystem::path> AskSavePriceList(const std::string& filter) override;
    void Close(int result) override;

private:
    QWidget* MakeDefaultsGroup();
    QWidget* MakePriceListGroup();
    QLayout* MakeButtons();
    // A box whose choice is only read on "Speichern".
    CColorComboBox* NewCombo(const char* name);

    const CColorScheme& m_scheme;
    CloseHandler m_close;
    // Built with a reference to m_controller before that member is constructed.
    Controls m_controls;
    CColorComboBox* m_programm;
    CColorComboBox* m_farbe;
    CColorComboBox* m_rahmen;
    CColorComboBox* m_format;
    CColorComboBox* m_ausrichtung;
    // Wrappers over the combo pointers above, so they must be declared after them.
    CComboView m_programmView;
    CComboView m_farbeView;
    CComboView m_rahmenView;
    CComboView m_formatView;
    CComboView m_ausrichtungView;
    // Created in the constructor body, so still nullptr while the member initializers run.
    QLabel* m_version = nullptr;
    QCheckBox* m_external = nullptr;
    QLineEdit* m_externalFile = nullptr;
    // Declared last so it is constructed after every widget and wrapper, receiving a complete
    // view.
    CEinstellungenPageController m_controller;
};

} // namespace combination
