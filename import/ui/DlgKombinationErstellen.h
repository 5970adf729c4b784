#pragma once

#include "import/roomplan/KombinationChoice.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class CColorComboBox;
class CColorScheme;
class QLineEdit;

// Dialog 173 "Kombination erstellen": the number of gangs, the device of each gang out of the collected
// devices, and how many such combinations.
class CDlgKombinationErstellen : public QDialog {
public:
    // The names of the collected devices (Windows-1252), in list order.
    CDlgKombinationErstellen(const std::vector<std::string>& devices, const CColorScheme& scheme, QWidget* parent);

    // Valid after OK: the gangs refer to the collected devices by their index.
    const KombinationChoice::Answer& Result() const { return m_result; }

    void accept() override;

private:
    void ShowGangs(int index);

    CColorComboBox* m_gangCount;
    QLineEdit* m_quantity;
    std::array<CColorComboBox*, KombinationChoice::MaxGangs> m_gangs{};
    KombinationChoice::Answer m_result;
};
