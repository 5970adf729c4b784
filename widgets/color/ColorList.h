#pragma once

#include "widgets/color/ColorHeaderCtrl.h"
#include "widgets/color/QtColors.h"

class CColorScheme;
class QWidget;

// A list of rows and columns, View a QTreeWidget or a QTreeView, whose header is a CColorHeaderCtrl when the
// scheme has control colours. Set the scheme before the columns are sized: the header is replaced at that
// moment. The scheme is not owned.
template <typename View>
class CColorList : public View {
public:
    explicit CColorList(QWidget* parent = nullptr) : View(parent) { this->setRootIsDecorated(false); }

    void SetColorScheme(const CColorScheme* scheme)
    {
        m_scheme = scheme;
        if (HasControlColours(m_scheme) && !m_colorHeader)
            m_colorHeader = AttachColorHeader(*this);
        if (m_colorHeader)
            m_colorHeader->SetColorScheme(m_scheme);
    }
    // The coloured header, or nullptr while the standard one is in place.
    CColorHeaderCtrl* ColorHeader() const { return m_colorHeader; }

private:
    const CColorScheme* m_scheme = nullptr;
    CColorHeaderCtrl* m_colorHeader = nullptr; // owned by the view once attached
};
