#include "plugins/combination/ui/PartPictureList.h"

#include "platform/QtText.h"
#include "plugins/combination/pages/PartPictures.h"
#include "plugins/combination/pictures/Katalog.h"

#include <QImage>
#include <QPixmap>
#include <QStyle>

namespace combination {

namespace {

const char* FormatOf(int type)
{
    switch (type) {
    case JpegPicture: return "JPG";
    case PngPicture: return "PNG";
    default: return nullptr;
    }
}

} // namespace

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

void CPartPictureList::SetUp()
{
    m_side = combination::ThumbnailSide(width(), style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setIconSize(QSize(m_side, m_side));
    setGridSize(QSize(width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * frameWidth(),
                      m_side + PartPictureLabelGap));
}

void CPartPictureList::FillPictureList(const std::vector<std::string>& keys)
{
    setUpdatesEnabled(false);
    clear();
    const QString placeholder = QString::fromStdString(m_katalog.GetPlaceholderPath().string());
    for (const PartPicture& picture : CollectPartPictures(m_katalog, m_strings, keys)) {
        QImage image;
        if (!picture.Bytes.empty())
            image.loadFromData(reinterpret_cast<const uchar*>(picture.Bytes.data()),
                               static_cast<int>(picture.Bytes.size()), FormatOf(picture.Type));
        const bool placeholderShown = image.isNull();
        if (placeholderShown)
            image.load(placeholder, "PNG");
        QIcon icon;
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
