/*
 * Draws the tree's 16 x 16 icons on transparent pixmaps: folders in a given colour, closed or with
 * a tilted open front, and bordered squares. TreePixmap picks shape and colour from a TreeImage
 * index, and TreeItemIcon pairs two indexes into one icon whose second picture is used in the
 * Selected mode.
 */
#include "plugins/combination/ui/TreeIcons.h"

#include "plugins/combination/pages/DeviceTree.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace combination {

namespace {

constexpr int kSide = 16;

QPixmap Folder(QColor colour, bool open)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Outline and back are darker shades of the folder's own colour, so the front stands out.
    painter.setPen(QPen(colour.darker(170), 1));
    // The tab and the back of the folder.
    QPainterPath back;
    // Half-pixel coordinates put the one-pixel antialiased lines on pixel centres, keeping them
    // sharp.
    back.moveTo(1.5, 3.5);
    back.lineTo(6.5, 3.5);
    back.lineTo(8, 5.5);
    back.lineTo(14.5, 5.5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    painter.setBrush(colour.darker(115));
    painter.drawPath(back);
    // The front: flat when closed, tilted when open.
    QPainterPath front;
    if (open) {
        // The open front's top edge starts further right and reaches x 15.5, past the back's 14.5,
        // while its bottom shifts left, which tilts it.
        front.moveTo(3.5, 7.5);
        front.lineTo(15.5, 7.5);
        front.lineTo(13.5, 13.5);
        front.lineTo(1.5, 13.5);
    } else {
        front.moveTo(1.5, 6.5);
        front.lineTo(14.5, 6.5);
        front.lineTo(14.5, 13.5);
        front.lineTo(1.5, 13.5);
    }
    front.closeSubpath();
    painter.setBrush(colour);
    painter.drawPath(front);
    return pixmap;
}

QPixmap Square(QColor colour)
{
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    // Without antialiasing, so the square's one-pixel border stays crisp.
    painter.drawRect(3, 3, 9, 9);
    return pixmap;
}

} // namespace

QPixmap TreePixmap(int image)
{
    const QColor yellow(240, 200, 60);
    const QColor green(0, 153, 51);
    const QColor red(204, 0, 0);
    const QColor grey(170, 170, 170);
    switch (image) {
    case TreeImage::YellowFolder: return Folder(yellow, false);
    case TreeImage::YellowFolderOpen: return Folder(yellow, true);
    case TreeImage::Available: return Square(green);
    case TreeImage::GreenFolder: return Folder(green, false);
    case TreeImage::Unavailable: return Square(red);
    case TreeImage::GreyFolder: return Folder(grey, false);
    case TreeImage::GreyFolderOpen: return Folder(grey, true);
    // Any index outside these cases gives a null pixmap, leaving that icon state without a
    // picture.
    default: return {};
    }
}

QIcon TreeItemIcon(int image, int selectedImage)
{
    QIcon icon(TreePixmap(image));
    icon.addPixmap(TreePixmap(selectedImage), QIcon::Selected);
    return icon;
}

} // namespace combination
