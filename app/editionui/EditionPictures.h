#pragma once

#include <QIcon>
#include <QImage>

#include <filesystem>
#include <string_view>

class CEditionResources;

// The six price-display pictures of the program folder's Resource folder, shown by the position list.
// A missing or unreadable file leaves its picture null.
class CEditionPictures {
public:
    void Load(const std::filesystem::path& programFolder);

    // The picture Resource/<file name> of the program folder; null when missing or unreadable.
    static QImage LoadResourceBitmap(const std::filesystem::path& programFolder, std::string_view fileName);

    QImage VatPicture;           // icon_vat.bmp: prices with VAT
    QImage NoVatPicture;         // icon_vat_none.bmp
    QImage PurchasePricePicture; // icon_price_purchase.bmp
    QImage SellingPricePicture;  // icon_price_selling.bmp
    QImage ListPricePicture;     // icon_price_list.bmp
    QImage NoPricePicture;       // icon_price_none.bmp
};

// The program's large and small icon from the edition library; an empty icon without them.
QIcon ProgramIcon(const CEditionResources& edition);
