/*
 * Replaces the header's whole painting. The viewport is filled in the face colour, from the scheme
 * or else the palette. Each visible section then gets a line on its right edge and the model's
 * caption, cut to 255 characters, elided and centred. AttachColorHeader copies the standard
 * header's settings onto a new instance before installing it in the list.
 */
#include "widgets/color/ColorHeaderCtrl.h"

#include "widgets/color/QtColors.h"

#include <QPainter>
#include <QTreeView>

namespace {

// Captions are cut to the length a header item's text buffer held.
constexpr int kMaxCaptionLength = 255;

} // namespace

CColorHeaderCtrl::CColorHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void CColorHeaderCtrl::SetColorScheme(const CColorScheme* scheme)
{
    m_scheme = scheme;
    viewport()->update();
}

void CColorHeaderCtrl::paintEvent(QPaintEvent*)
{
    const ControlColours colours = ControlColoursOf(m_scheme, palette());
    QPainter painter(viewport());
    painter.setFont(font());
    painter.fillRect(viewport()->rect(), colours.face);
    painter.setPen(colours.text);
    const int itemHeight = viewport()->height();
    // Walking in visual order draws moved sections where they are shown. logicalIndex maps back
    // for the position, size and caption.
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical))
            continue;
        const QRect item(sectionViewportPosition(logical), 0, sectionSize(logical), itemHeight);
        // item.right() is left + width - 1, so the line sits on the section's last pixel column.
        painter.drawLine(item.right(), item.top(), item.right(), item.bottom());
        const QRect captionArea = item.adjusted(2, 2, -2, -2);
        const QString caption =
            model() ? model()->headerData(logical, orientation(), Qt::DisplayRole).toString().left(kMaxCaptionLength)
                    : QString();
        painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(caption, Qt::ElideRight, captionArea.width()));
    }
}

CColorHeaderCtrl* AttachColorHeader(QTreeView& list)
{
    // The settings are read before setHeader puts the new header in the standard one's place.
    const QHeaderView* standard = list.header();
    auto* header = new CColorHeaderCtrl(&list);
    header->setStretchLastSection(standard->stretchLastSection());
    header->setSectionsMovable(standard->sectionsMovable());
    header->setSectionsClickable(standard->sectionsClickable());
    header->setDefaultAlignment(standard->defaultAlignment());
    list.setHeader(header);
    return header;
}
