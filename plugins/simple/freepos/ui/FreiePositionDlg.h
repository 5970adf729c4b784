#pragma once

#include "plugins/common/ui/PlugInDialog.h"
#include "plugins/simple/freepos/FreiePositionForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace platform {
class StringTable;
}

namespace freepos {

// Dialog 5000 "Freie Position": quantity, unit, article number, description and price, "bestellbar" with
// the price hints that go with it, and a typed-in position number.
class CFreiePositionDlg : public CPlugInDialog {
public:
    CFreiePositionDlg(const CColorScheme& scheme, const platform::StringTable& strings,
                      const FreiePositionFields& fields, QWidget* parent);

    // The typed fields; valid after OK.
    const FreiePositionFields& Fields() const { return m_fields; }

    void accept() override;

private:
    void ShowPriceHints();

    const platform::StringTable& m_strings;
    FreiePositionFields m_fields;
    QLineEdit* m_quantity;
    QLineEdit* m_unit;
    QLineEdit* m_articleNr;
    QLineEdit* m_description;
    QLineEdit* m_price;
    QCheckBox* m_orderable;
    QLabel* m_priceBeside;
    QLabel* m_priceUnder;
    QCheckBox* m_manualNrFlag;
    QLineEdit* m_manualNr;
};

} // namespace freepos
