/*
 * Prepares part-list thumbnails. CollectPartPictures fetches one picture per article key,
 * PartPictureLabel writes the caption, and ThumbnailSide sizes the square.
 */
#include "plugins/combination/pages/PartPictures.h"

#include "platform/Resources.h"
#include "plugins/combination/pictures/Katalog.h"

namespace combination {

std::vector<PartPicture> CollectPartPictures(const CKatalog& katalog, const platform::StringTable& strings,
                                             const std::vector<std::string>& keys)
{
    std::vector<PartPicture> pictures;
    pictures.reserve(keys.size());
    for (const std::string& key : keys) {
        // Every key yields an entry, even when no bytes come back, and a repeated key is fetched
        // again.
        ArticlePicture found = katalog.GetPicture(key);
        PartPicture& picture = pictures.emplace_back();
        picture.Key = key;
        picture.Type = found.Type;
        picture.Bytes = std::move(found.Bytes);
        // A deviation code whose note is 0 adds no note.
        if (const int note = DeviationNote(found.DeviationCode); note != 0)
            picture.Note = strings.Get(note);
    }
    return pictures;
}

std::string PartPictureLabel(const PartPicture& picture, bool placeholderShown)
{
    // One line is used when the placeholder is shown, when there are no bytes or when there is no
    // note.
    if (placeholderShown || picture.Bytes.empty() || picture.Note.empty())
        return picture.Key;
    return picture.Key + "\n" + picture.Note;
}

int ThumbnailSide(int listWidth, int scrollBarWidth)
{
    const int width = listWidth - scrollBarWidth;
    // Integer division. For example, a width of 200 with a 20-unit bar gives 180 - 45 = 135.
    return width - width / 4;
}

} // namespace combination
