#pragma once

#include "plugins/combination/pages/ProgFarbeRahmen.h"

namespace platform {
class StringTable;
}

namespace combination {

class CKatalog;
class CUserSettings;
class IEinstellungenPageView;

// The logic of the settings page: the defaults of a new combination, the external price list, the catalogue's
// version and the export of its internal price list. The settings change, and are written, only on
// "Speichern"; the plug-in takes them at its next start.
class CEinstellungenPageController {
public:
    CEinstellungenPageController(const CKatalog& katalog, CUserSettings& settings, const platform::StringTable& strings,
                                 IEinstellungenPageView& view);

    // Fills the controls when the page opens.
    void Start();

    void OnProgrammChange() { m_selector.OnProgrammChange(); }
    void OnFarbeChange() { m_selector.OnFarbeChange(); }
    void OnRahmenChange() { m_selector.OnRahmenChange(); }
    void OnExternalPriceListClicked();
    void OnChoosePriceList();
    void OnSpeichern();
    void OnExport();
    void OnSchliessen();

private:
    const CKatalog& m_katalog;
    CUserSettings& m_settings;
    const platform::StringTable& m_strings;
    IEinstellungenPageView& m_view;
    CProgFarbeRahmen m_selector;
};

} // namespace combination
