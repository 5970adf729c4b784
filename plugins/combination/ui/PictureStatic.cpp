/*
 * Paints whatever m_shown holds, scaled by FitPicture into the widget with its aspect ratio kept.
 * SetPicture fills m_shown from the JPEG decoded by m_picture, converting its bottom-up rows once,
 * while SetImage takes an image decoded elsewhere.
 */
#include "plugins/combination/ui/PictureStatic.h"

#include "plugins/combination/ui/KeepPlace.h"

#include <QPainter>

#include <utility>

namespace combination {

CPictureStatic::CPictureStatic(QWidget* parent) : QWidget(parent)
{
    KeepPlaceWhenHidden(*this);
}

void CPictureStatic::Hide()
{
    hide();
}

bool CPictureStatic::SetPicture(std::string_view jpeg)
{
    const CDibPicture::Result result =
        m_picture.SetPicture(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    // Returns before m_shown is cleared, so the previous picture stays behind the hidden control.
    if (result == CDibPicture::Result::HeaderRefused) {
        hide();
        return false;
    }
    // Cleared first, so a result without a picture paints nothing.
    m_shown = QImage();
    if (m_picture.HasPicture()) {
        // The rows are stored bottom-up, as the catalogue's decoder writes them.
        const QImage rows(m_picture.Bits().data(), m_picture.Width(), m_picture.Height(),
                          static_cast<qsizetype>(m_picture.RowSize()), QImage::Format_BGR888);
        // mirrored returns a new image, so m_shown does not point into m_picture's buffer.
        m_shown = rows.mirrored(false, true);
    }
    update();
    // Any result other than Decoded hides the control, even when rows were produced.
    setVisible(result == CDibPicture::Result::Decoded);
    return result == CDibPicture::Result::Decoded;
}

void CPictureStatic::SetImage(QImage image)
{
    // Visibility and m_picture stay as they are.
    m_shown = std::move(image);
    update();
}

void CPictureStatic::paintEvent(QPaintEvent*)
{
    if (m_shown.isNull())
        return;
    const PictureTarget target = FitPicture(m_shown.width(), m_shown.height(), width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(target.X, target.Y, target.Width, target.Height), m_shown);
}

} // namespace combination
