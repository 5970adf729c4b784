#pragma once

#include <QImage>

#include <string_view>

namespace combination {

// An article picture of the catalogue decoded by its PictureType (JPEG, PNG, or found out from the bytes);
// a null image when it cannot be decoded.
QImage DecodeCatalogPicture(std::string_view bytes, int type);

} // namespace combination
