/*
 * Implements the plug-in's main tab dialog. Each page is stored in m_pages by its index and
 * inserted as a tab at the position that matches the pages already added. Closing goes through
 * CloseWithResult, which takes every page off the tab control, schedules its deletion and ends the
 * dialog. Escape closes it with 2, and Enter is swallowed.
 */
#include "plugins/combination/ui/DlgTab.h"

#include "plugins/combination/ui/ColorTabCtrl.h"
#include "plugins/combination/ui/ShapePainter.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace combination {

namespace {

// The main dialog's size in dialog units.
constexpr DluRect kDialogArea{0, 0, 504, 316};

} // namespace

CDlgTab::CDlgTab(const CColorScheme& scheme, const QString& title, QWidget* parent)
    : CPlugInDialog(scheme, title, parent), m_tabs(new CColorTabCtrl(scheme, this))
{
    setObjectName(QStringLiteral("Dialog9000"));
    m_tabs->setObjectName(QStringLiteral("Tab9000"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
    // The initial size is the dialog area converted to pixels with the unit scale of the dialog's
    // font.
    resize(DialogUnitScaleOf(font()).Map(kDialogArea).size().toSize());
}

void CDlgTab::AddPage(int pageIndex, QWidget* page, const QString& tabText)
{
    // Out-of-range indices and null pages are ignored.
    if (pageIndex < 0 || pageIndex >= PageCount || page == nullptr)
        return;
    m_pages[static_cast<std::size_t>(pageIndex)] = page;
    // The tab position counts the pages already present at lower indices: with pages 0 and 2 in
    // place, page 1 goes to position 1, between them.
    int position = 0;
    for (int i = 0; i < pageIndex; ++i)
        position += m_pages[static_cast<std::size_t>(i)] != nullptr ? 1 : 0;
    m_tabs->insertTab(position, page, tabText);
}

void CDlgTab::SelectPage(int pageIndex)
{
    QWidget* page = Page(pageIndex);
    // Falls back to the first tab when the index has no page.
    m_tabs->setCurrentIndex(page != nullptr ? m_tabs->indexOf(page) : 0);
}

QWidget* CDlgTab::Page(int pageIndex) const
{
    return pageIndex >= 0 && pageIndex < PageCount ? m_pages[static_cast<std::size_t>(pageIndex)] : nullptr;
}

void CDlgTab::CloseWithResult(int result)
{
    for (QWidget*& page : m_pages) {
        if (page == nullptr)
            continue;
        m_tabs->removeTab(m_tabs->indexOf(page));
        page->hide();
        // deleteLater rather than delete, so a page that triggered the close from its own handler
        // is not destroyed while that handler still runs.
        page->deleteLater();
        page = nullptr;
    }
    done(result);
}

void CDlgTab::reject()
{
    CloseWithResult(2);
}

void CDlgTab::keyPressEvent(QKeyEvent* event)
{
    // Enter and Return are consumed here, so the dialog's default-button handling never closes it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CPlugInDialog::keyPressEvent(event);
}

} // namespace combination
