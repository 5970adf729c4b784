#pragma once

#include "plugins/common/ui/PlugInDialog.h"

#include <array>

namespace combination {

class CColorTabCtrl;

// The main dialog 9000 of the plug-in: a tab control with its pages, the combination page, the catalogue
// single-part page and the settings page. Enter never closes it; Escape closes it with 2. A page closes it
// only through CloseWithResult: 1 after a save, 2 when cancelled.
class CDlgTab : public CPlugInDialog {
public:
    static constexpr int PageCount = 3;

    CDlgTab(const CColorScheme& scheme, const QString& title, QWidget* parent);

    // Adds the page with its index (MainDialogPage) under its tab. Pages appear in the order of their index.
    void AddPage(int pageIndex, QWidget* page, const QString& tabText);
    // Shows the page of that index, or the first page when it has none.
    void SelectPage(int pageIndex);
    QWidget* Page(int pageIndex) const;

    // Removes the pages, in the order of their index, and ends the dialog with the result.
    void CloseWithResult(int result);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CColorTabCtrl* m_tabs;
    std::array<QWidget*, PageCount> m_pages{};
};

} // namespace combination
