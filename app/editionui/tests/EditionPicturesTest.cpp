/*
 * Checks CEditionPictures and ProgramIcon. Loading kDemoFolder fills all six pictures at 40 by 24,
 * with purchase and selling pictures that differ and VAT and no-VAT pictures that differ. In a
 * folder with one good bitmap and one broken one, the missing and unreadable pictures stay null.
 * An icon built from edition resources loaded from a copy of the edition library offers 32 by 32
 * and 16 by 16, while default-constructed resources give a null icon.
 */
#include "app/editionui/EditionPictures.h"
#include "core/edition/EditionResources.h"
#include "edition/tests/TestFolder.h"
#include "platform/Messages.h"
#include "widgets/color/tests/QtTestApplication.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDemoFolder = fs::path(PLAVORA_SOURCE_DIR) / "demo";

TEST(EditionPictures, TheSixPicturesOfTheDefaultResourceFolder)
{
    CEditionPictures pictures;
    pictures.Load(kDemoFolder);
    for (const QImage* picture : {&pictures.VatPicture, &pictures.NoVatPicture, &pictures.PurchasePricePicture,
                                  &pictures.SellingPricePicture, &pictures.ListPricePicture, &pictures.NoPricePicture})
        EXPECT_EQ(picture->size(), QSize(40, 24));
    EXPECT_NE(pictures.PurchasePricePicture, pictures.SellingPricePicture);
    EXPECT_NE(pictures.VatPicture, pictures.NoVatPicture);
}

TEST(EditionPictures, MissingOrUnreadableFilesLeaveTheirPictureEmpty)
{
    const TestFolder folder;
    fs::create_directories(folder.Path() / "Resource");
    fs::copy_file(kDemoFolder / "Resource" / "icon_vat.bmp", folder.Path() / "Resource" / "icon_vat.bmp");
    // The file begins with the bitmap signature but holds no image, so the loader must reject it
    // by its content, not by its first bytes or its name.
    folder.Write("Resource/icon_price_list.bmp", "BM not a picture");
    CEditionPictures pictures;
    pictures.Load(folder.Path());
    EXPECT_FALSE(pictures.VatPicture.isNull());
    EXPECT_TRUE(pictures.ListPricePicture.isNull());
    EXPECT_TRUE(pictures.NoVatPicture.isNull());
    // LoadResourceBitmap on a name with no file behind it also yields a null image rather than
    // failing.
    EXPECT_TRUE(CEditionPictures::LoadResourceBitmap(folder.Path(), "nothing.bmp").isNull());
}

TEST(EditionPictures, ProgramIconInBothSizes)
{
    const TestFolder folder;
    // LoadEditionResources is given the folder and the base name PlavoraExe, so the copy carries
    // that name with the .so suffix.
    fs::copy_file(EDITION_LIBRARY, folder.Path() / "PlavoraExe.so");
    CEditionResources edition;
    ASSERT_TRUE(edition.LoadEditionResources(folder.Path(), "PlavoraExe"));
    const QList<QSize> sizes = ProgramIcon(edition).availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(ProgramIcon(CEditionResources()).isNull());
}

} // namespace
