/*
 * Loads the six price-display bitmaps from the program folder's Resource subfolder into the
 * CEditionPictures members, and builds the program icon from the PNG data held by
 * CEditionResources.
 */
#include "app/editionui/EditionPictures.h"

#include "core/edition/EditionResources.h"
#include "platform/Files.h"

#include <QFile>
#include <QPixmap>

void CEditionPictures::Load(const std::filesystem::path& programFolder)
{
    // Every picture is reassigned, so calling Load again with a file missing leaves that picture
    // null.
    VatPicture = LoadResourceBitmap(programFolder, "icon_vat.bmp");
    NoVatPicture = LoadResourceBitmap(programFolder, "icon_vat_none.bmp");
    PurchasePricePicture = LoadResourceBitmap(programFolder, "icon_price_purchase.bmp");
    SellingPricePicture = LoadResourceBitmap(programFolder, "icon_price_selling.bmp");
    ListPricePicture = LoadResourceBitmap(programFolder, "icon_price_list.bmp");
    NoPricePicture = LoadResourceBitmap(programFolder, "icon_price_none.bmp");
}

QImage CEditionPictures::LoadResourceBitmap(const std::filesystem::path& programFolder, std::string_view fileName)
{
    // The file name is converted with PathFromAnsi before it is joined to programFolder/Resource.
    const std::filesystem::path path = programFolder / "Resource" / platform::PathFromAnsi(fileName);
    // QFile::decodeName turns the path's bytes into a QString; QImage stays null when the file is
    // missing or cannot be decoded.
    return QImage(QFile::decodeName(QByteArray(path.c_str())));
}

QIcon ProgramIcon(const CEditionResources& edition)
{
    QIcon icon;
    // The large and small images go into one QIcon, which then chooses between them by size.
    for (const std::string* png : {&edition.LargeIcon, &edition.SmallIcon}) {
        QPixmap picture;
        // Data that does not decode as PNG is skipped, so two bad entries give an empty icon.
        if (picture.loadFromData(reinterpret_cast<const uchar*>(png->data()), static_cast<uint>(png->size()), "PNG"))
            icon.addPixmap(picture);
    }
    return icon;
}
