/*
 * Checks the plug-in's entry points on a started app: the info record returned for numbers 0 and
 * 1, Load and the order in which it registers functions, and how Start reads the settings file
 * beside the library. It also covers function 5's answer about discount groups and the reading of
 * an external price list while loading. Each test uses the PlavoraTest fixture's folder, test host
 * and recorded messages.
 */
#include "core/host/FunctionRegistry.h"
#include "plugins/combination/app/tests/PlavoraTestCatalog.h"
#include "plugins/common/tests/ByteBuilder.h"

namespace {

using namespace combination;

// Keeps the registry's order and only the entries of plug-in type 1, number 1, so the expected
// vector checks the order of registration.
std::vector<int> RegisteredFunctions()
{
    std::vector<int> functions;
    for (const ExeFunctionEntry& entry : ExeRegistry().Entries())
        if (entry.PlugInTyp == 1 && entry.PlugInNr == 1)
            functions.push_back(entry.FunctionNr);
    return functions;
}

using PlavoraEntryTest = PlavoraTest;

TEST_F(PlavoraEntryTest, RecordAndRegistrationInTheirOrder)
{
    const PlugInInfoRecord* record = PlugInInfo(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Version, 1);
    EXPECT_EQ(record->PlugInTyp, 1);
    EXPECT_EQ(record->PlugInNr, 1);
    EXPECT_STREQ(record->Name, "Plavora");
    EXPECT_EQ(record->Flags, 1);
    EXPECT_EQ(record->Reserved, 0);
    // Numbers 0 and 1 give the same record, and anything else gives nullptr.
    EXPECT_EQ(PlugInInfo(0), record);
    EXPECT_EQ(PlugInInfo(2), nullptr);
    EXPECT_EQ(PlugInInfo(-1), nullptr);

    EXPECT_EQ(Load(), 0);
    // Function 5 is registered before 1 to 4 and 20 to 24.
    EXPECT_EQ(RegisteredFunctions(), (std::vector<int>{5, 1, 2, 3, 4, 20, 21, 22, 23, 24}));
    // Once the catalogue is loaded, the caption comes from it.
    EXPECT_EQ(PlavoraCaption(), "Testkatalog");
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlavoraEntryTest, WithoutCatalogueNothingIsRegisteredOrSaid)
{
    folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n[STANDARD]\r\n"
                                "UseExternalPriceList=1\r\nExternalPriceFile=fehlt.txt\r\n");
    app.Start(folder / "Plavora.so");
    // An empty entry means no file: the old one is removed and nothing is written in its place.
    // The second entry is a file that is present but cannot be read as a catalogue.
    for (const char* damaged : {"", "PLAVORAKATALOGV2xxxxxxxxxxxxxxxxxxxxxxx"}) {
        std::filesystem::remove(folder / "products.dat");
        if (*damaged != '\0')
            folder.Write("products.dat", damaged);
        // Load fails with 1 before it registers anything.
        EXPECT_EQ(Load(), 1);
        EXPECT_TRUE(RegisteredFunctions().empty());
        EXPECT_TRUE(messages.Shown().empty()) << "not even about the missing price list";
        // Without a catalogue, the caption falls back to the library's base name.
        EXPECT_EQ(PlavoraCaption(), "Plavora");
    }
}

TEST_F(PlavoraEntryTest, StartReadsTheSettingsBesideTheLibrary)
{
    folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n"
                                "[STANDARD]\r\nKFID=1203\r\nKRID=2201\r\nKA=1\r\nKF=4\r\n");
    app.Start(folder / "Plavora.so");
    EXPECT_EQ(app.StartDefaults.InsertProgramm, 1203);
    EXPECT_EQ(app.StartDefaults.FrameProgramm, 2201);
    EXPECT_EQ(app.StartDefaults.Orientation, Horizontal);
    EXPECT_EQ(app.StartDefaults.Gangs, 4);
    // The folder and the base name come from the library path, so Plavora.so looks for Plavora.ini
    // beside it.
    EXPECT_EQ(app.Folder, folder.Path());
    EXPECT_EQ(app.BaseName, "Plavora");

    std::filesystem::remove(folder / "Plavora.ini");
    // Without a settings file, Start shows one message and the defaults return to two vertical
    // gangs.
    app.Start(folder / "Plavora.so");
    ASSERT_EQ(messages.Shown().size(), 1u);
    // rfind with position 0 checks that the message starts with this text.
    EXPECT_EQ(messages.Shown()[0].text.rfind("Datei mit den Benutzer-Einstellungen kann nicht", 0), 0u);
    EXPECT_EQ(messages.Shown()[0].caption, "Plavora");
    EXPECT_EQ(app.StartDefaults.Gangs, 2);
    EXPECT_EQ(app.StartDefaults.Orientation, Vertical);
}

TEST_F(PlavoraEntryTest, DiscountGroupsAnsweredWithTheMaker)
{
    ASSERT_EQ(Load(), 0);
    ExeArg data = 0;
    int size = 0;
    // Mode 0 answers 4 and leaves data and size at 0.
    EXPECT_EQ(host.Call(1, 5, 0, ToExeArg(&data), ToExeArg(&size)), 4);
    EXPECT_EQ(data, 0);
    EXPECT_EQ(size, 0);
    // Mode 1 points data at size bytes: the count 2, then each discount group followed by its
    // maker.
    ASSERT_EQ(host.Call(1, 5, 1, ToExeArg(&data), ToExeArg(&size)), 0);
    EXPECT_EQ(std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size)),
              ByteBuilder().Int(2).String("10").String("Orvex").String("20").String("Orvex").Bytes());

    // A catalogue that has text 2 but no discount groups answers with a count of 0.
    WriteCatalog("Text | 2 | Orvex\nArtikel | A-100 | Steckdose | 4,10 | 10\n");
    ASSERT_EQ(Load(), 0);
    ASSERT_EQ(host.Call(1, 5, 1, ToExeArg(&data), ToExeArg(&size)), 0);
    EXPECT_EQ(std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size)),
              ByteBuilder().Int(0).Bytes());
    EXPECT_EQ(PlavoraCaption(), "") << "a catalogue without text 1";

    WriteCatalog("Rabattgruppen | 10\nArtikel | A-100 | Steckdose | 4,10 | 10\n");
    ASSERT_EQ(Load(), 0);
    messages.Clear();
    EXPECT_EQ(host.Call(1, 5, 1, ToExeArg(&data), ToExeArg(&size)), 1) << "no maker";
}

TEST_F(PlavoraEntryTest, ExternalPriceListIsReadAtLoading)
{
    folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n[STANDARD]\r\n"
                                "UseExternalPriceList=1\r\nExternalPriceFile=" + (folder / "preise.txt").string() +
                                    "\r\n");
    // The file holds a comment line and one price for b-200, written in lower case.
    folder.Write("preise.txt", "# Preise\r\nb-200;1999\r\n");
    app.Start(folder / "Plavora.so");
    ASSERT_EQ(Load(), 0);
    // The second value comes from the file's line. The first belongs to an article the file lacks,
    // which is the one the message counts.
    EXPECT_EQ(app.ExternalPrices, (std::vector<std::uint32_t>{410, 1999}));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("1 Artikel sind nicht", 0), 0u);
    EXPECT_EQ(messages.Shown()[0].caption, "Plavora") << "said before the catalogue names the plug-in";

    folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n");
    // Loading again without the setting empties the list instead of keeping the previous one.
    app.Start(folder / "Plavora.so");
    ASSERT_EQ(Load(), 0);
    EXPECT_TRUE(app.ExternalPrices.empty());
}

} // namespace
