/*
 * Picks Qt's format from the picture type, or none so Qt finds it from the bytes; empty input
 * stays a null image.
 */
#include "plugins/combination/ui/CatalogImage.h"

#include "plugins/combination/pictures/Katalog.h"

namespace combination {

QImage DecodeCatalogPicture(std::string_view bytes, int type)
{
    const char* format = type == JpegPicture ? "JPG" : type == PngPicture ? "PNG" : nullptr;
    QImage image;
    if (!bytes.empty())
        image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), format);
    return image;
}

} // namespace combination
