#include "plugins/combination/strings/PlavoraStrings.h"

namespace combination {

platform::StringTable MakePlavoraStrings()
{
    return platform::StringTable{
        {PlavoraString::PropertyUnknown, "Eigenschaft nicht ermittelbar"},
        {PlavoraString::DeviceEmpty, "Leer"},
        {PlavoraString::DeviceTextUnknown, "Gerätetext nicht ermittelbar"},
        {PlavoraString::PictureColourDiffers, "(Farbe abw.)"},
        {PlavoraString::PictureProductDiffers, "(Prod. abw.)"},
        {PlavoraString::PictureDrawingDiffers, "(Darst. abw.)"},
    };
}

} // namespace combination
