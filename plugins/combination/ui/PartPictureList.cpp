/*
 * Shows one square thumbnail per part picture in a single non-wrapping column whose size follows
 * the list's width. resizeEvent turns the width into a side and, only when the side changes,
 * resets the icon and grid sizes and refills. FillPictureList stores the keys and fills only once
 * a side is known. Fill decodes each collected picture, falls back to the placeholder PNG on a
 * null image, and labels each item through PartPictureLabel.
 */
#include "plugins/combination/ui/PartPictureList.h"

#include "platform/QtText.h"
#include "plugins/combination/pages/PartPictures.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/ui/CatalogImage.h"

#include <QImage>
#include <QPixmap>
#include <QStyle>

namespace combination {

CPartPictureList::CPartPictureList(const CKatalog& katalog, const platform::StringTable& strings, QWidget* parent)
    : QListWidget(parent), m_katalog(katalog), m_strings(strings)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CPartPictureList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int side = combination::ThumbnailSide(width(), scrollBar);
    // An unchanged side skips the refill, which would decode every picture again.
    if (side == m_side)
        return;
    m_side = side;
    setIconSize(QSize(m_side, m_side));
    // The scroll bar's width is subtracted whether or not the bar shows, so the grid does not
    // change as it comes and goes.
    setGridSize(QSize(width() - scrollBar - 2 * frameWidth(), m_side + PartPictureLabelGap));
    Fill();
}

void CPartPictureList::FillPictureList(const std::vector<std::string>& keys)
{
    m_keys = keys;
    // Before the first resize m_side is 0, so the keys wait and resizeEvent fills them.
    if (m_side > 0)
        Fill();
}

void CPartPictureList::Fill()
{
    setUpdatesEnabled(false);
    clear();
    const QString placeholder = platform::QStringFromPath(m_katalog.GetPlaceholderPath());
    for (const PartPicture& picture : CollectPartPictures(m_katalog, m_strings, m_keys)) {
        QImage image = DecodeCatalogPicture(picture.Bytes, picture.Type);
        // Taken before the placeholder replaces the image, so the label can still tell that the
        // part's own picture is missing.
        const bool placeholderShown = image.isNull();
        if (placeholderShown)
            image.load(placeholder, "PNG");
        QIcon icon;
        // If even the placeholder fails, the item keeps its label with an empty icon.
        if (!image.isNull())
            icon = QIcon(QPixmap::fromImage(
                image.scaled(m_side, m_side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        auto* item = new QListWidgetItem(icon, platform::FromAnsi(PartPictureLabel(picture, placeholderShown)), this);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    setUpdatesEnabled(true);
    viewport()->update();
}

} // namespace combination
