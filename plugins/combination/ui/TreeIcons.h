#pragma once

#include <QIcon>
#include <QPixmap>

namespace combination {

// The plug-in's seven 16 x 16 tree icons by their place in its image list (TreeImage): folders in yellow,
// green and grey, closed and open, and the green and red squares of available and unavailable devices.
QPixmap TreePixmap(int image);
// The icon of a tree item: one picture while it is not selected, another while it is.
QIcon TreeItemIcon(int image, int selectedImage);

} // namespace combination
