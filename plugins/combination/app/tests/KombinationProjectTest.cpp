// Combinations saved through the plug-in's functions into a project of the main program's own host functions,
// written as a project file and reopened: every position comes back from function 4 byte for byte.

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/hostfunctions/tests/FakeHost.h"
#include "core/position/PositionData.h"
#include "core/projectfile/tests/ReopenProject.h"
#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "demo/catalog/CatalogWriter.h"
#include "platform/Messages.h"
#include "plugins/combination/app/PlavoraApp.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/tests/ModelCatalog.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace combination;

// Copies exactly GetSize bytes from GetData, so zero bytes inside a blob survive and the
// comparisons below work byte for byte.
std::string BytesOf(const CSharedBytes& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetSize());
}

// The combination page as a test plays it: it loads the position being edited, lets the test set it up and
// saves it as the page's "Speichern" does.
class SavingPage : public IPlavoraDialogs {
public:
    // Runs when a host function opens the page. With Editing set, it loads the stored private data
    // and returns false if ReadData fails, so the calling function reports failure and nothing is
    // saved; a new position starts as type 1. fill must be set beforehand, because calling an
    // empty std::function throws.
    bool RunMainDialog(const MainDialogRequest& request) override
    {
        CPlavoraApp& app = CPlavoraApp::Instance();
        CKombination kombination{app.Katalog, app.Strings, app.Exe};
        if (request.Editing) {
            if (!kombination.ReadData(*request.KombinationData))
                return false;
        } else {
            kombination.SetType(1);
        }
        fill(kombination);
        kombination.Evaluate();
        // The result goes to saved, and New requires it to be 1.
        saved = app.Exe.SaveKombination(kombination, amount, 0, nullptr, manualNrFlag, manualNr);
        return true;
    }
    void RunChangeProgramColor() override {}
    void RunChangeFunctions() override {}
    void RunAcknowledgeChanges() override {}

    // Setup from the test, applied to the freshly loaded or new combination before it is
    // evaluated.
    std::function<void(CKombination&)> fill;
    double amount = 1;
    int manualNrFlag = 0;
    std::string manualNr;
    // Stays -1 until a save happens, so a test can tell whether the page got that far.
    int saved = -1;
};

class KombinationProjectTest : public ::testing::Test {
protected:
    // The order matters. The registry is emptied before the host functions register, so entries
    // from an earlier test cannot answer. The active document must be set so that saved positions
    // land in document.Project. LoadPlugIn comes last because it adds the plug-in's functions to
    // the same registry.
    void SetUp() override
    {
        folder.Write("products.dat", ModelCatalogBytes());
        folder.Write("Plavora.ini", "[GENERAL]\r\nID=Plavora280404\r\nVersion=1\r\n");
        app.Start(folder / "Plavora.so");
        app.Dialogs = &page;
        ExeRegistry().RemoveAll();
        hostFunctions.Register();
        application.Active = &document;
        ASSERT_EQ(LoadPlugIn(&HostExeInterface()), 0);
    }
    // The app is a process-wide singleton, so its pointer to this fixture's page must not outlive
    // the test.
    void TearDown() override
    {
        app.Dialogs = nullptr;
        ExeRegistry().RemoveAll();
    }

    // Function 20 after "Hinzufügen" (mode 1) or "Einfügen" (mode 2), with the page set up by fill.
    void New(int mode, int index, std::function<void(CKombination&)> fill)
    {
        page.fill = std::move(fill);
        page.saved = -1;
        // Plug-in type 1, number 1, function 20. With mode 1 and index -1 the position is
        // appended, as the first test shows with one position in the project.
        ASSERT_EQ(ExeRegistry().CallExeFunction(1, 1, 20, mode, index, 0, 0), 0);
        ASSERT_EQ(page.saved, 1);
    }
    // Reads the saved blob of the position at index straight from the document's project.
    std::string Position(std::size_t index) const { return BytesOf(document.Project.GetPosition(index)->Data); }

    platform::ScriptedMessages messages;
    TempFolder folder;
    FakeApplication application;
    FakeDocument document;
    // Declared after application, which it is constructed with, so the reference it receives
    // already points at an initialised object.
    CHostFunctions hostFunctions{application, ExeRegistry()};
    SavingPage page;
    CPlavoraApp& app = CPlavoraApp::Instance();
};

// Inserts of programme 11 with its frame.
void Inserts(CKombination& kombination, int gangs, std::int32_t orientation,
             std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> devices)
{
    kombination.SetGangs(gangs);
    kombination.SetOrientation(orientation);
    kombination.SetInsertProgramme(11);
    kombination.SetFrameProgramme(11);
    // The device pairs go to segments 1 to n in order. Segment 0 is left to the caller, as the
    // last combination's ExtrasMask shows.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        kombination.GetSegment(static_cast<int>(i + 1))->DeviceId = devices[i].first;
        kombination.GetSegment(static_cast<int>(i + 1))->Properties = devices[i].second;
    }
}

TEST_F(KombinationProjectTest, ASavedCombinationIsTheBlobOfItsTables)
{
    // These reach SaveKombination through the page and end up in the Amount and the manual number
    // of the common part below.
    page.amount = 3;
    page.manualNrFlag = 1;
    page.manualNr = "K-1";
    New(1, -1, [](CKombination& k) { Inserts(k, 1, Vertical, {{101, {}}}); });
    ASSERT_EQ(document.Project.GetCount(), 1u);

    // The articles' places in the catalogue description give their EANs.
    const auto part = [](const char* number, const char* text, double price, const char* group, std::size_t place) {
        PartBytes bytes;
        bytes.Producer = "Orvex";
        bytes.ArticleNr = number;
        bytes.EAN = democatalog::MadeUpEan(place);
        bytes.Description = text;
        bytes.ExtraValue = 1;
        bytes.ListPrice = price;
        bytes.DiscountGroup = group;
        return bytes.Bytes();
    };
    // The expected common part for one vertical gang with device 101 holds three parts (R-RW-1,
    // E-101 and W-101), four text lines and the summed price 2.95 + 7.90 + 4.10 = 14.95.
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Status = 1;
    common.RangeStart = 1;
    common.Price = 2.95 + (7.90 + 4.10); // each segment adds its own total
    common.PriceDecimals = 2;
    common.Amount = 3;
    common.UnitType = 1;
    common.Lines = {"Kombination 1-fach senkrecht", "Rahmen 1-fach senkrecht (R-RW-1)", "1) Schalter (E-101, W-101)",
                    "   Aus- oder Wechselschaltung"};
    common.Details = {{"Lemra", "reinwei\xDF"}, {"Lemra", "reinwei\xDF"}};
    common.PartCount = 3;
    common.PartBytes = part("R-RW-1", "Rahmen 1-fach reinwei\xDF", 2.95, "12", 16) +
                       part("E-101", "Wechsel-Einsatz", 7.90, "10", 0) + part("W-101", "Wippe", 4.10, "10", 1);
    common.ManualNrFlag = 1;
    common.ManualNr = "K-1";
    // The private data is a header carrying programme 11 twice, then one record per segment
    // starting at segment 0, so one gang gives two records, the second with device 101.
    ByteBuilder data;
    data.Int(1).Byte(1).Byte(0).Int(11).Int(11).Byte(1);
    data.Int(10000001).Int(0).Byte(0);
    data.Int(101).Int(0).Byte(0);
    // The first two arguments match the plug-in type and number that the plug-in's info record
    // reports.
    EXPECT_EQ(Position(0), BlobBytes(1, 1, 1, data, common.Bytes()));
}

TEST_F(KombinationProjectTest, SavedRebuiltAndReopenedUnchanged)
{
    // Amount is read at each save, so the first position gets 2 and every later one gets 1.
    page.amount = 2;
    New(1, -1, [](CKombination& k) { Inserts(k, 2, Horizontal, {{101, {}}, {111, {2, 6}}}); });
    page.amount = 1;
    // A type 2 position with programme 11 and device 50011 in segment 1; the test sets no gangs,
    // orientation or frame for it.
    New(1, 0, [](CKombination& k) {
        k.SetType(2);
        k.SetInsertProgramme(11);
        k.GetSegment(1)->DeviceId = 50011;
    });
    // Device 0 leaves the second and third segments without a device.
    New(2, 0, [](CKombination& k) { Inserts(k, 3, Vertical, {{302, {}}, {0, {}}, {0, {}}}); });
    New(1, 2, [](CKombination& k) {
        Inserts(k, 2, Vertical, {{101, {}}, {111, {9}}});
        k.SetWithFrame(false);
    });
    New(1, 3, [](CKombination& k) { Inserts(k, 3, Vertical, {{311, {}}, {0, {}}, {401, {}}}); });
    // Set only at this point, so only the last position carries the manual number A7.
    page.manualNrFlag = 1;
    page.manualNr = "A7";
    New(1, 4, [](CKombination& k) {
        Inserts(k, 5, Vertical, {{101, {}}, {201, {}}, {141, {}}, {321, {}}, {112, {2, 6}}});
        // Segment 0 is the one that Inserts leaves alone.
        k.GetSegment(0)->ExtrasMask = 1;
    });
    ASSERT_EQ(document.Project.GetCount(), 6u);

    // Status of each position as the list shows it: ok, changed or incomplete, error.
    std::vector<int> statuses;
    // ReadPositionBlob must return 1 for every saved blob. Only the common part is kept, and the
    // last two outputs are skipped with nullptr.
    for (std::size_t i = 0; i < document.Project.GetCount(); ++i) {
        PositionHeader header;
        PositionCommon common;
        ASSERT_EQ(CPositionData::ReadPositionBlob(document.Project.GetPosition(i)->Data, &header, &common, nullptr,
                                                  nullptr),
                  1);
        statuses.push_back(common.Status);
    }
    // The expected order follows the positions' places in the project, which the indexes and modes
    // above decide.
    EXPECT_EQ(statuses, (std::vector<int>{1, 1, 1, 4, 2, 2}));

    // Editing a position through function 2 replaces it with what the page saved.
    const std::string edited = Position(3);
    // Runs after ReadData has loaded position 3, so the saved combination differs only in segment
    // 2's properties.
    page.fill = [](CKombination& k) { k.GetSegment(2)->Properties = {1}; };
    // Function 2 gets index 3 and the blob's address and length. The page opens in editing mode,
    // and its save replaces position 3.
    ASSERT_EQ(ExeRegistry().CallExeFunction(1, 1, 2, 3, ToExeArg(edited.data()), static_cast<ExeArg>(edited.size()),
                                            0),
              0);
    ASSERT_EQ(page.saved, 1);
    EXPECT_NE(Position(3), edited);

    FakeDocument reopened;
    ASSERT_TRUE(SaveAndReopen(document.Project, application, reopened));
    ASSERT_EQ(reopened.Project.GetCount(), document.Project.GetCount());
    // Compared index by index, so a failure names the position.
    for (std::size_t i = 0; i < document.Project.GetCount(); ++i)
        EXPECT_EQ(BytesOf(reopened.Project.GetPosition(i)->Data), Position(i)) << i;
    // No step of adding, editing or reopening may show a message.
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
}

TEST_F(KombinationProjectTest, DataThatDoesNotFitItsKindKeepsItsBytes)
{
    // Only the flags and one text line are set; what matters is that these bytes come back
    // untouched.
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Lines = {"alt"};
    ByteBuilder sixGangs;
    // Six gangs declared with seven segment records, segment 0 included, under kind 1.
    sixGangs.Int(1).Byte(1).Byte(0).Int(11).Int(11).Byte(6);
    for (int i = 0; i <= 6; ++i)
        sixGangs.Int(101).Int(0).Byte(0);
    ByteBuilder twoGangDevice;
    // Kind 2 carrying two gangs and three records of device 50011.
    twoGangDevice.Int(1).Byte(2).Byte(0).Int(11).Int(0).Byte(2);
    for (int i = 0; i <= 2; ++i)
        twoGangDevice.Int(50011).Int(0).Byte(0);
    for (const std::string& stored : {BlobBytes(1, 1, 1, sixGangs, common.Bytes()),
                                      BlobBytes(1, 1, 2, twoGangDevice, common.Bytes())}) {
        ExeArg data = ToExeArg(stored.data());
        int size = static_cast<int>(stored.size());
        // Function 4 gets the addresses of data and size so that it could replace them. On result
        // 1 the pointer must still be the stored buffer, so the host keeps the original bytes.
        EXPECT_EQ(ExeRegistry().CallExeFunction(1, 1, 4, 0, ToExeArg(&data), ToExeArg(&size), 0), 1);
        EXPECT_EQ(data, ToExeArg(stored.data()));
        // Function 2 fails on the same bytes before the page is shown, so page.saved stays -1.
        EXPECT_EQ(ExeRegistry().CallExeFunction(1, 1, 2, 0, ToExeArg(stored.data()), size, 0), 1)
            << "the page does not open on it";
    }
    EXPECT_EQ(page.saved, -1);
    // Both refusals happen without a message.
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
