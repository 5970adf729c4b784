/*
 * A tree-based list that swaps its standard header for a coloured one once a scheme with control
 * colours arrives. Each later scheme is passed to that header.
 */
#include "core/colorui/ColorListCtrl.h"

#include "core/colorui/ColorHeaderCtrl.h"
#include "core/colorui/QtColors.h"

CColorListCtrl::CColorListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
}

void CColorListCtrl::SetColorScheme(const CColorScheme* scheme)
{
    m_scheme = scheme;
    // The header is replaced at most once. A later scheme without control colours keeps the
    // coloured header and only hands it the new scheme.
    if (HasControlColours(m_scheme) && !m_colorHeader)
        AttachColorHeader();
    if (m_colorHeader)
        m_colorHeader->SetColorScheme(m_scheme);
}

void CColorListCtrl::AttachColorHeader()
{
    // The new header starts with Qt's defaults, so the standard header's stretch, move, click and
    // alignment settings are copied over first.
    const QHeaderView* standard = header();
    m_colorHeader = new CColorHeaderCtrl(this);
    m_colorHeader->setStretchLastSection(standard->stretchLastSection());
    m_colorHeader->setSectionsMovable(standard->sectionsMovable());
    m_colorHeader->setSectionsClickable(standard->sectionsClickable());
    m_colorHeader->setDefaultAlignment(standard->defaultAlignment());
    setHeader(m_colorHeader);
}
