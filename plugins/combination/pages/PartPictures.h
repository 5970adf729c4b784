#pragma once

#include <string>
#include <vector>

namespace platform {
class StringTable;
}

namespace combination {

class CKatalog;

// The room below each thumbnail of the part picture list, for a label of two lines.
inline constexpr int PartPictureLabelGap = 40;

// One thumbnail of the part picture list as the catalogue gives it.
struct PartPicture {
    std::string Key;  // the article number
    std::string Note; // how the picture differs from the article; empty when it shows the article
    int Type = 0;     // PictureType of the bytes
    std::string Bytes; // empty: the placeholder picture is shown
};

// The pictures of the parts' article numbers, in their order; each is read anew.
std::vector<PartPicture> CollectPartPictures(const CKatalog& katalog, const platform::StringTable& strings,
                                             const std::vector<std::string>& keys);

// The label under a thumbnail: the article number, and the note on a second line unless the placeholder
// stands in for the picture.
std::string PartPictureLabel(const PartPicture& picture, bool placeholderShown);

// The side of the square thumbnails in a list of the given width: the width without a vertical scroll bar,
// less a quarter of it.
int ThumbnailSide(int listWidth, int scrollBarWidth);

} // namespace combination
