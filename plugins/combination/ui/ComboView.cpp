/*
 * Passes the pages' calls on to a QComboBox, converting item texts with FromAnsi.
 */
#include "plugins/combination/ui/ComboView.h"

#include "platform/QtText.h"

#include <QComboBox>

namespace combination {

void CComboView::Clear()
{
    m_combo.clear();
}

void CComboView::AddItem(const std::string& text)
{
    m_combo.addItem(platform::FromAnsi(text));
}

int CComboView::GetCount() const
{
    return m_combo.count();
}

int CComboView::GetSelection() const
{
    return m_combo.currentIndex();
}

void CComboView::SetSelection(int index)
{
    // An index at or past the end clears the selection: 5 in a box of three items gives -1.
    m_combo.setCurrentIndex(index < m_combo.count() ? index : -1);
}

void CComboView::SetEnabled(bool enabled)
{
    m_combo.setEnabled(enabled);
}

} // namespace combination
