#pragma once

#include "import/roomplan/RaumplanerRoom.h"
#include "import/roomplan/ReviewRows.h"

#include <QDialog>

#include <vector>

class CColorListCtrl;
class CColorScheme;
class CRaumplanerImport;

// Dialog 172 "Einzelgeräte zu Kombinationen zusammenfassen": the rooms of a room plan with their devices,
// where devices of one room are joined into combinations before OK imports everything that is left.
class CDlgZusammenfassen : public QDialog {
public:
    // The rooms and the engine belong to the caller; joining changes the rooms.
    CDlgZusammenfassen(std::vector<RaumplanerRoom>& rooms, CRaumplanerImport& engine, const CColorScheme& scheme,
                       QWidget* parent);

    void accept() override;

private:
    void FillList();
    void OnJoin();
    std::vector<int> SelectedRows() const;

    std::vector<RaumplanerRoom>& m_rooms;
    CRaumplanerImport& m_engine;
    const CColorScheme& m_scheme;
    std::vector<ReviewRow> m_rows;
    CColorListCtrl* m_list;
};
