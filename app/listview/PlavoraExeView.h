#pragma once

#include "app/listview/ListViewEnvironment.h"
#include "app/listview/ProjectView.h"
#include "core/listview/ClipboardCommands.h"
#include "core/listview/ListCommandIds.h"
#include "core/listview/ListLines.h"
#include "core/listview/PositionClipboard.h"
#include "core/listview/PositionListCommands.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class CColorListView;
class CPlavoraExeDoc;
class CPositionListModel;
class CStatusLight;
class QItemSelection;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

// The view of a project window: the positions in a list of seven columns with the project total, the
// project's status light and the price display buttons, and the commands that change the positions. The
// list is a thin view over the rows of CPositionListModel, which writes a row when it is shown, and the
// commands of core/listview.
//
// Controls are named after their dialog control ids ("List1035", "Button1002", "Edit1044") for tests.
class CPlavoraExeView : public QWidget, public ProjectView {
public:
    CPlavoraExeView(CPlavoraExeDoc& document, const ListViewEnvironment& environment, QWidget* parent = nullptr);
    ~CPlavoraExeView() override;

    // DocumentView: fills the list from the project again, selects the rows of the marked positions and
    // scrolls to the end after an append, else back to where it was.
    void RebuildList() override;

    // ProjectView.
    QWidget* Widget() override { return this; }
    void CollectSelectedPositions(std::vector<int>& positions) const override;
    bool HandlesCommand(int id) const override;
    bool OnCommand(int id) override;

    // The selected rows, ascending; empty rows are never selected.
    std::vector<int> GetSelectedRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QLayout* CreateButtons();
    QWidget* CreateStatusBox();
    QLayout* CreateTotals();
    void CreateShortcuts();
    // Title and title-sum rows in the bold of the list's font; the widest cells to be measured in it again.
    void FollowListFont();
    void SetColumnWidths();
    // The width the widest cells of an amount or price column need, measured once for the rows and font.
    int WidestCellWidth(int column);
    // The rows of the marked positions, in as few ranges as they allow.
    void SelectMarkedPositions();
    void ShowPricePictures();
    // The positions of the rows that the change selected or deselected are marked so, and no others: the marks
    // follow the selection, which holds whole positions.
    void MarkChangedPositions(const QItemSelection& selected, const QItemSelection& deselected);
    void OnNewPositionButton(AddMode mode);
    void OnNewPositionCommand(int menuCommand, AddMode mode);
    std::vector<int> SelectedPositions() const;

    CPlavoraExeDoc& m_document;
    ListViewEnvironment m_environment;
    SystemPositionClipboard m_clipboard;
    CPositionListCommands m_commands;
    CPositionClipboardCommands m_clipboardCommands;
    AddMode m_addMode = AddMode::Append;

    // Per column; none until measured.
    std::array<std::optional<int>, ListColumnIndex::Count> m_widestCellWidths;

    CColorListView* m_list = nullptr;
    CPositionListModel* m_model = nullptr;
    QLineEdit* m_total = nullptr;
    QLabel* m_currency = nullptr;
    CStatusLight* m_projectLight = nullptr;
    QPushButton* m_priceButton = nullptr;
    QPushButton* m_vatButton = nullptr;
};
