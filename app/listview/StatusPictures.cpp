#include "app/listview/StatusPictures.h"

#include "core/listview/ListLines.h"
#include "widgets/color/QtColors.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int PictureSize = 16;

// A lamp in the colour of the project light for the same status; picture 0 stays empty so that the texts
// of every row start at the same place.
QPixmap Lamp(const QColor& fill)
{
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::transparent);
    if (fill.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(2.5, 2.5, PictureSize - 5, PictureSize - 5));
    }
    return picture;
}

} // namespace

std::array<QIcon, 4> MakeStatusPictures()
{
    return {QIcon(Lamp(QColor())), QIcon(Lamp(ToQColor(ProjectLightColour::Green))),
            QIcon(Lamp(ToQColor(ProjectLightColour::Red))), QIcon(Lamp(ToQColor(ProjectLightColour::Yellow)))};
}
