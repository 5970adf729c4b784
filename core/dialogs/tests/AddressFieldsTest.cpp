/*
 * Tests the address dialog's field table and the round trip of its twelve texts through the
 * program settings and Base.ini. The store test loads the texts, replaces them all and stores
 * them. It then checks the settings members, a second load and three keys read straight from the
 * ini file.
 */
#include "core/dialogs/AddressFields.h"

#include "core/dialogs/tests/SettingsFolder.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

TEST(AddressFields, ControlsInDialogOrder)
{
    std::vector<int> ids;
    for (const AddressField& field : AddressFields())
        ids.push_back(field.ControlId);
    // The expected ids are not ascending, so it is the table's own order that is checked.
    EXPECT_EQ((std::vector<int>{1073, 1074, 1075, 1083, 1081, 1085, 1078, 1082, 1079, 1084, 1080, 1077}), ids);
}

TEST(AddressFields, StoreCopiesEveryFieldAndWritesBaseIni)
{
    SettingsFolder folder;
    platform::ScriptedMessages messages;
    CProgramSettings settings;
    settings.SetLocation(folder.Path(), "Base.ini");
    settings.CompanyCity = "old";

    AddressTexts texts = LoadAddressTexts(settings);
    // Index 4 is the company city, so the load reflects the member set before.
    EXPECT_EQ("old", texts[4]);
    // One text contains a byte above 0x7F, to check that it passes through the ini file unchanged.
    texts = {"Elektro Quelm", "GmbH", "Stra\xDF" "e 1", "12345", "Berlin", "12/345",
             "Grosshandel", "KG", "Weg 2", "54321", "Hamburg", "K-99"};
    EXPECT_EQ(1, StoreAddressTexts(texts, settings));

    EXPECT_EQ("Elektro Quelm", settings.CompanyName1);
    EXPECT_EQ("GmbH", settings.CompanyName2);
    EXPECT_EQ("Stra\xDF" "e 1", settings.CompanyStreet);
    EXPECT_EQ("12345", settings.CompanyZipcode);
    EXPECT_EQ("Berlin", settings.CompanyCity);
    EXPECT_EQ("12/345", settings.CompanyTaxnumber);
    EXPECT_EQ("Grosshandel", settings.SupplierName1);
    EXPECT_EQ("KG", settings.SupplierName2);
    EXPECT_EQ("Weg 2", settings.SupplierStreet);
    EXPECT_EQ("54321", settings.SupplierZipcode);
    EXPECT_EQ("Hamburg", settings.SupplierCity);
    EXPECT_EQ("K-99", settings.SupplierCustomernumber);
    EXPECT_EQ(texts, LoadAddressTexts(settings));

    const auto value = [&](std::string_view section, std::string_view key) {
        return platform::IniFile::ReadString(settings.FilePath(), section, key);
    };
    EXPECT_EQ("Stra\xDF" "e 1", value("COMPANYADDRESS", "Street"));
    EXPECT_EQ("12/345", value("COMPANYADDRESS", "Taxnumber"));
    EXPECT_EQ("K-99", value("SUPPLIERADDRESS", "Customernumber"));
    // A successful store shows no message.
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
