/*
 * Tests of CProgramSettings that write a Base.ini into a fresh folder, read it back or write it,
 * and check the fields, the file's bytes and the messages shown. ScriptedMessages records each
 * message and gives the queued answers, so the checks of a wrong ID or version can be driven
 * without a user. The tests pin down which keys are read and how, which old sections serve as a
 * fallback, how values are written and which lines of an existing file survive a write.
 */
#include "core/settings/ProgramSettings.h"

#include "core/settings/tests/TempFolder.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::MessageAnswer;

// The default widths that ReadBaseIni sets before it reads; a read that fails still leaves them.
const std::vector<int> kDefaultWidths1{8, 15, 57, 10, 10};
const std::vector<int> kDefaultWidths2{5, 7, 48, 11, 11, 9, 9};
const std::vector<int> kDefaultWidths3{13, 7, 20, 20, 20, 20};

class ProgramSettingsTest : public ::testing::Test {
protected:
    // Writes the given bytes as Base.ini and then reads them.
    int Read(std::string_view content)
    {
        folder.Write("Base.ini", content);
        return Read();
    }
    int Read()
    {
        settings.SetLocation(folder.Path(), "Base.ini");
        return settings.ReadBaseIni();
    }

    TempFolder folder;
    platform::ScriptedMessages messages;
    CProgramSettings settings;
};

// A header that is accepted without any question: matching ID and Version 1.
constexpr const char* kHeader = "[GENERAL]\r\nID=Base280404\r\nVersion=1\r\n";

TEST_F(ProgramSettingsTest, MissingFileKeepsConstructedValues)
{
    // A width that is not a default, so the expected defaults show that a failed read still resets
    // the widths.
    settings.ColumnWidths1 = {1};
    EXPECT_EQ(0, Read());
    ASSERT_EQ(1u, messages.Shown().size());
    // The text of the missing-file message, with the full path.
    EXPECT_EQ("Fehler: Datei: '" + (folder / "Base.ini").string() + "' kann nicht ge\xF6" "ffnet werden!",
              messages.Shown()[0].text);
    EXPECT_EQ(0, settings.StandardPriceMode);
    EXPECT_EQ("", settings.CompanyName1);
    EXPECT_EQ(kDefaultWidths1, settings.ColumnWidths1);
    EXPECT_EQ(kDefaultWidths2, settings.ColumnWidths2);
    EXPECT_EQ(kDefaultWidths3, settings.ColumnWidths3);
}

TEST_F(ProgramSettingsTest, WrongIdRefusedLeavesFieldsUnread)
{
    // The user refuses the wrong ID, so none of the file's values may reach the fields.
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(0, Read("[GENERAL]\r\nID=Discounts280404\r\nVersion=1\r\nStandardPriceMode=4\r\n"
                      "[COLUMNS1]\r\nColumn0=30\r\n"));
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(platform::MessageButtons::YesNo, messages.Shown()[0].buttons);
    EXPECT_EQ(0, settings.StandardPriceMode);
    EXPECT_EQ(kDefaultWidths1, settings.ColumnWidths1);
}

TEST_F(ProgramSettingsTest, Version2ReadWhenAccepted)
{
    // The version check only asks; once the user accepts, the file is read in full.
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(1, Read("[GENERAL]\r\nID=Base280404\r\nVersion=2\r\nStandardPriceMode=12\r\n"));
    EXPECT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(12, settings.StandardPriceMode);
}

TEST_F(ProgramSettingsTest, ReadsEveryKey)
{
    // Section and key names differ in case from those the reader asks for, and the ID differs in
    // case, yet no message appears.
    EXPECT_EQ(1, Read("[general]\r\nid=BASE280404\r\nversion=1\r\nProgramVersionCount=7\r\n"
                      "StandardPriceMode=10\r\nSimplePriceModeSwitch=1\r\nWindowSize=3\r\n"
                      "[COMPANYADDRESS]\r\nName1=Elektro M\xFCrtel\r\nName2=Inh. J. M\xFCrtel\r\n"
                      "Street=Hauptstra\xDF" "e 1\r\nZipcode=12345\r\nCity=K\xF6ln\r\nTaxnumber=12/345\r\n"
                      "[SUPPLIERADDRESS]\r\nName1=Gro\xDFhandel\r\nName2=Nord\r\nStreet=Ring 5\r\n"
                      "Zipcode=54321\r\nCity=Kiel\r\nCustomernumber=K-77\r\n"
                      "[COLUMNS1]\r\nColumn0=20\r\nColumn4=1\r\nColumn5=99\r\n"
                      "[COLUMNS2]\r\nColumn6=2\r\n"
                      "[COLUMNS3]\r\nColumn2=33\r\n"));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(7, settings.ProgramVersionCount);
    EXPECT_EQ(10, settings.StandardPriceMode);
    EXPECT_EQ(1, settings.SimplePriceModeSwitch);
    EXPECT_EQ(3, settings.WindowSize);
    EXPECT_EQ("Elektro M\xFCrtel", settings.CompanyName1);
    EXPECT_EQ("Inh. J. M\xFCrtel", settings.CompanyName2);
    EXPECT_EQ("Hauptstra\xDF" "e 1", settings.CompanyStreet);
    EXPECT_EQ("12345", settings.CompanyZipcode);
    EXPECT_EQ("K\xF6ln", settings.CompanyCity);
    EXPECT_EQ("12/345", settings.CompanyTaxnumber);
    EXPECT_EQ("Gro\xDFhandel", settings.SupplierName1);
    EXPECT_EQ("Nord", settings.SupplierName2);
    EXPECT_EQ("Ring 5", settings.SupplierStreet);
    EXPECT_EQ("54321", settings.SupplierZipcode);
    EXPECT_EQ("Kiel", settings.SupplierCity);
    EXPECT_EQ("K-77", settings.SupplierCustomernumber);
    // Column0 and Column4 are read; Column5 is past the five columns of the list and is ignored,
    // and the columns not given keep their defaults.
    EXPECT_EQ((std::vector<int>{20, 15, 57, 10, 1}), settings.ColumnWidths1);
    EXPECT_EQ((std::vector<int>{5, 7, 48, 11, 11, 9, 2}), settings.ColumnWidths2);
    EXPECT_EQ((std::vector<int>{13, 7, 33, 20, 20, 20}), settings.ColumnWidths3);
}

struct GeneralCase {
    const char* name;
    const char* lines;
    int standardPriceMode;
    int simplePriceModeSwitch;
};

// Each case appends its lines to the accepted header. A missing StandardPriceMode gives 1 rather
// than the field's initial 0, a text that is no number gives 0, and the word Empty counts as a
// missing key; any SimplePriceModeSwitch other than 0, negative ones included, gives 1.
const GeneralCase kGeneralCases[] = {
    {"Absent", "", 1, 0},
    {"PriceModeZero", "StandardPriceMode=0\r\n", 0, 0},
    {"PriceModeText", "StandardPriceMode=abc\r\n", 0, 0},
    {"PriceModeEmptyWord", "StandardPriceMode=Empty\r\n", 1, 0},
    {"SwitchTwo", "SimplePriceModeSwitch=2\r\n", 1, 1},
    {"SwitchNegative", "SimplePriceModeSwitch=-1\r\n", 1, 1},
    {"SwitchZero", "SimplePriceModeSwitch=0\r\n", 1, 0},
};

class ProgramSettingsGeneral : public ProgramSettingsTest, public ::testing::WithParamInterface<GeneralCase> {};

TEST_P(ProgramSettingsGeneral, PriceModeAndSwitch)
{
    const GeneralCase& c = GetParam();
    ASSERT_EQ(1, Read(std::string(kHeader) + c.lines));
    EXPECT_EQ(c.standardPriceMode, settings.StandardPriceMode);
    EXPECT_EQ(c.simplePriceModeSwitch, settings.SimplePriceModeSwitch);
}

// The case names become the test names.
INSTANTIATE_TEST_SUITE_P(Table, ProgramSettingsGeneral, ::testing::ValuesIn(kGeneralCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramSettingsTest, OldSectionsOnlyWhenTheNewKeysAreAbsent)
{
    // Each address key falls back to the old FIRMENDATEN or LIEFERANT section only when the new
    // section lacks that key; a present but empty new key still wins.
    ASSERT_EQ(1, Read(std::string(kHeader) +
                      "[FIRMENDATEN]\r\nName1=Alt GmbH\r\nName2=Empty\r\nStrasse=Altweg 1\r\nPlz=11111\r\n"
                      "Ort=Altstadt\r\nSteuerNr=99\r\n"
                      "[LIEFERANT]\r\nName1=Altlieferant\r\nKundenNr=A-1\r\n"
                      "[COMPANYADDRESS]\r\nName1=Neu GmbH\r\nStreet=\r\n"
                      "[SUPPLIERADDRESS]\r\nCustomernumber=N-2\r\n"));
    EXPECT_EQ("Neu GmbH", settings.CompanyName1);
    EXPECT_EQ("", settings.CompanyName2);   // an old "Empty" counts as absent
    EXPECT_EQ("", settings.CompanyStreet);  // cleared by the user in the new section
    EXPECT_EQ("11111", settings.CompanyZipcode);
    EXPECT_EQ("Altstadt", settings.CompanyCity);
    EXPECT_EQ("99", settings.CompanyTaxnumber);
    EXPECT_EQ("Altlieferant", settings.SupplierName1);
    // SupplierName2 is in neither section, so it stays empty.
    EXPECT_EQ("", settings.SupplierName2);
    EXPECT_EQ("N-2", settings.SupplierCustomernumber);
}

TEST_F(ProgramSettingsTest, SavedAddressWinsOverOldSectionOnNextStart)
{
    // The address comes from the old section only, as in a file that has never been saved with the
    // new sections.
    ASSERT_EQ(1, Read(std::string(kHeader) + "[FIRMENDATEN]\r\nName1=Alt GmbH\r\nOrt=Altstadt\r\n"));
    EXPECT_EQ("Alt GmbH", settings.CompanyName1);
    settings.CompanyName1 = "Neu GmbH";
    settings.CompanyCity = "";
    // The write puts every address key into the new section, the cleared City as an empty value,
    // so the next read no longer falls back to the old one.
    ASSERT_EQ(1, settings.WriteBaseIni());

    CProgramSettings next;
    next.SetLocation(folder.Path(), "Base.ini");
    ASSERT_EQ(1, next.ReadBaseIni());
    EXPECT_EQ("Neu GmbH", next.CompanyName1);
    EXPECT_EQ("", next.CompanyCity);
    // The write leaves the old section in the file as it was.
    EXPECT_NE(std::string::npos, folder.Read("Base.ini").find("[FIRMENDATEN]\r\nName1=Alt GmbH\r\n"));
}

TEST_F(ProgramSettingsTest, ValuesAreCutAt254Characters)
{
    const std::string longName(300, 'x');
    // 300 characters in the file give a field of 254.
    ASSERT_EQ(1, Read(std::string(kHeader) + "[COMPANYADDRESS]\r\nName1=" + longName + "\r\n"));
    EXPECT_EQ(std::string(254, 'x'), settings.CompanyName1);
}

TEST_F(ProgramSettingsTest, WritesEveryKeyInOrder)
{
    settings.SetLocation(folder.Path(), "Base.ini");
    // Without this the width vectors would be empty and no column would be written.
    settings.SetDefaultColumnWidths();
    settings.ProgramVersionCount = 3;
    settings.StandardPriceMode = 12;
    settings.SimplePriceModeSwitch = 2;
    settings.WindowSize = 1;
    settings.CompanyName1 = "Elektro M\xFCrtel";
    settings.CompanyStreet = "Hauptstra\xDF" "e 1";
    settings.SupplierCustomernumber = "K-77";
    settings.ColumnWidths2[6] = 4;
    ASSERT_EQ(1, settings.WriteBaseIni());
    EXPECT_TRUE(messages.Shown().empty());
    // The whole file: sections in a fixed order, separated by a blank line, every key written even
    // when empty, SimplePriceModeSwitch 2 written as 1, and no old sections added.
    EXPECT_EQ("[GENERAL]\r\nID=Base280404\r\nVersion=1\r\nProgramVersionCount=3\r\nStandardPriceMode=12\r\n"
              "SimplePriceModeSwitch=1\r\nWindowSize=1\r\n\r\n"
              "[COMPANYADDRESS]\r\nName1=Elektro M\xFCrtel\r\nName2=\r\nStreet=Hauptstra\xDF" "e 1\r\nZipcode=\r\n"
              "City=\r\nTaxnumber=\r\n\r\n"
              "[SUPPLIERADDRESS]\r\nName1=\r\nName2=\r\nStreet=\r\nZipcode=\r\nCity=\r\nCustomernumber=K-77\r\n\r\n"
              "[COLUMNS1]\r\nColumn0=8\r\nColumn1=15\r\nColumn2=57\r\nColumn3=10\r\nColumn4=10\r\n\r\n"
              "[COLUMNS2]\r\nColumn0=5\r\nColumn1=7\r\nColumn2=48\r\nColumn3=11\r\nColumn4=11\r\nColumn5=9\r\n"
              "Column6=4\r\n\r\n"
              "[COLUMNS3]\r\nColumn0=13\r\nColumn1=7\r\nColumn2=20\r\nColumn3=20\r\nColumn4=20\r\nColumn5=20\r\n",
              folder.Read("Base.ini"));
}

TEST_F(ProgramSettingsTest, WriteKeepsOtherLinesInPlace)
{
    // A comment line before the first section and an unknown key that the write must keep.
    ASSERT_EQ(1, Read("; Einstellungen\r\n[GENERAL]\r\nID=Base280404\r\nVersion=1\r\nWindowSize=2\r\nExtra=x\r\n"));
    settings.WindowSize = 0;
    ASSERT_EQ(1, settings.WriteBaseIni());
    const std::string written = folder.Read("Base.ini");
    // The existing WindowSize is changed where it stands, the unknown key stays after it, and the
    // keys the file lacked follow at the end of the section.
    EXPECT_EQ(0u, written.find("; Einstellungen\r\n[GENERAL]\r\nID=Base280404\r\nVersion=1\r\nWindowSize=0\r\n"
                               "Extra=x\r\nProgramVersionCount=0\r\n"));
}

TEST_F(ProgramSettingsTest, FailedWriteIsReported)
{
    // A folder that does not exist, so the write fails and is reported.
    settings.SetLocation(folder / "Missing", "Base.ini");
    EXPECT_EQ(0, settings.WriteBaseIni());
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_NE(std::string::npos, messages.Shown()[0].text.find("kann nicht gespeichert werden!"));
}

TEST(ProgramSettingsUnits, UnitNames)
{
    // Only codes 1 to 5 have a text; 0, 6 and -1 give the empty text and 0.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "Stk."}, {2, "m"}, {3, "Std."},
                                                 {4, "Rolle"}, {5, "Pack"}, {6, ""}, {-1, ""}};
    for (const auto& [code, text] : cases) {
        // A text that a failed lookup must clear, which shows that the output is always
        // overwritten.
        std::string name = "old";
        EXPECT_EQ(*text ? 1 : 0, CProgramSettings::GetUnitName(code, name)) << code;
        EXPECT_EQ(text, name) << code;
    }
}

} // namespace
