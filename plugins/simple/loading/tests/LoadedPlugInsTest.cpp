/*
 * Loads the three built plug-in libraries from the program's PlugIns folder the way the main
 * program does, against the test host's function table. The libraries are driven through their
 * real Qt dialogs by a DialogScript. Each LoadedPlugIn opens a library, resolves its three
 * exports, checks the info record's version and calls its load export. Tests cover the info
 * records and unload, adding and editing each kind of position, reopening saved blobs, the
 * discount group, the main program's loader and a language file placed beside a library.
 */
#include "core/host/PlugInManager.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "platform/Messages.h"
#include "platform/Module.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/QtTestApp.h"
#include "plugins/common/tests/TestHost.h"
#include "plugins/common/tests/DialogScript.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path kPlugInDir = std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns";

// One plug-in library loaded and started as the main program does it.
struct LoadedPlugIn {
    platform::Module Module;
    const PlugInInfoRecord* Record = nullptr;

    // Load runs only when all three exports exist and the record has the expected version;
    // otherwise false is returned and the plug-in is never started.
    bool Load(const std::filesystem::path& path, const ExeInterface* host)
    {
        if (!Module.Open(path))
            return false;
        auto info = reinterpret_cast<PlugInInfoProc>(Module.Symbol(PlugInInfoExport));
        auto load = reinterpret_cast<LoadPlugInProc>(Module.Symbol(LoadPlugInExport));
        if (info == nullptr || load == nullptr || Module.Symbol(UnLoadPlugInExport) == nullptr)
            return false;
        Record = info(PlugInInfoRequest);
        if (Record == nullptr || Record->Version != PlugInInfoVersion)
            return false;
        load(host);
        return true;
    }
    // Resolves the unload export again on each call; Load has already checked that it exists.
    int UnLoad() const { return reinterpret_cast<UnLoadPlugInProc>(Module.Symbol(UnLoadPlugInExport))(); }
};

// Parses a stored blob into header and the returned common part. The EXPECT reports any blob that
// fails to parse.
PositionCommon CommonOf(const std::string& bytes, PositionHeader& header)
{
    PositionCommon common;
    EXPECT_TRUE(CPositionData::ReadPositionBlob(CByteReader(bytes.data(), bytes.size()), &header, &common, nullptr,
                                                nullptr));
    return common;
}

class LoadedPlugInsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        // The main program's order: titles, text lines, free positions.
        ASSERT_TRUE(kapstan.Load(kPlugInDir / "Kapstan.so", host.Table())) << kapstan.Module.LastError();
        ASSERT_TRUE(skribo.Load(kPlugInDir / "Skribo.so", host.Table())) << skribo.Module.LastError();
        ASSERT_TRUE(falbor.Load(kPlugInDir / "Falbor.so", host.Table())) << falbor.Module.LastError();
    }

    // Returns -1 when there are no positions; the new-position calls below use it as the insert
    // point.
    int Last() const { return static_cast<int>(host.Positions.size()) - 1; }
    int Edit(int typ, int index)
    {
        // A copy, so the buffer passed to the plug-in stays valid even if the call replaces the
        // stored position.
        const std::string bytes = host.Positions[static_cast<std::size_t>(index)].Bytes;
        return host.Call(typ, 2, index, ToExeArg(bytes.data()), static_cast<ExeArg>(bytes.size()));
    }

    platform::ScriptedMessages messages;
    CTestHost host;
    LoadedPlugIn kapstan, skribo, falbor;
    DialogScript script;
};

TEST_F(LoadedPlugInsTest, RecordsOfTheThreeLibraries)
{
    EXPECT_EQ(kapstan.Record->PlugInTyp, 2);
    EXPECT_STREQ(kapstan.Record->Name, "Orvex TitelSumme-PlugIn V1.0");
    EXPECT_EQ(skribo.Record->PlugInTyp, 4);
    EXPECT_STREQ(skribo.Record->Name, "Textzeile-PlugIn V1.0");
    EXPECT_EQ(falbor.Record->PlugInTyp, 3);
    EXPECT_EQ(falbor.Record->Flags, 1);
    auto info = reinterpret_cast<PlugInInfoProc>(kapstan.Module.Symbol(PlugInInfoExport));
    // Request 0 returns the same record as the normal request, and request 2 returns none.
    EXPECT_EQ(info(0), kapstan.Record);
    EXPECT_EQ(info(2), nullptr);
    // Each library's unload export returns 0.
    EXPECT_EQ(kapstan.UnLoad(), 0);
    EXPECT_EQ(falbor.UnLoad(), 0);
    EXPECT_EQ(skribo.UnLoad(), 0);
}

TEST_F(LoadedPlugInsTest, EveryKindIsAddedThroughItsDialogAndSurvivesReopening)
{
    // Steps are queued before the call that opens their dialogs. The title call first shows a
    // choice, answered with Button11001, and then the title form.
    script.Then([](QDialog& choice) { DialogScript::Click(choice, "Button11001"); });
    script.Then([](QDialog& titel) {
        DialogScript::SetText(titel, "Edit11000", QStringLiteral("Erdgeschoss"));
        DialogScript::Click(titel, "IDOK");
    });
    ASSERT_EQ(host.Call(2, 1, 1, Last(), 0), 0);

    script.Then([](QDialog& free) {
        DialogScript::SetText(free, "Edit5000", QStringLiteral("2"));
        DialogScript::SetText(free, "Edit5003", QStringLiteral("Leuchte Flur"));
        DialogScript::SetText(free, "Edit5004", QStringLiteral("12.50"));
        DialogScript::Click(free, "IDOK");
    });
    // Orderable stays checked here, giving quantity 2 and price 12.5.
    ASSERT_EQ(host.Call(3, 1, 1, Last(), 0), 0);

    script.Then([](QDialog& text) {
        DialogScript::SetText(text, "Edit11000", QStringLiteral("Montage bauseits"));
        DialogScript::Click(text, "IDOK");
    });
    ASSERT_EQ(host.Call(4, 1, 1, Last(), 0), 0);

    // The same title function, answered with Button11002 this time, adds the sum whose first line
    // reads "Titelsumme 1:".
    script.Then([](QDialog& choice) { DialogScript::Click(choice, "Button11002"); });
    ASSERT_EQ(host.Call(2, 1, 1, Last(), 0), 0);
    // All queued steps were used, and no dialog appeared without a step.
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unscripted(), 0);
    ASSERT_EQ(host.Positions.size(), 4u);

    PositionHeader header;
    PositionCommon titel = CommonOf(host.Positions[0].Bytes, header);
    EXPECT_EQ(header.PlugInTyp, 2);
    EXPECT_EQ(titel.Lines.at(0).Text, "Erdgeschoss");
    PositionCommon free = CommonOf(host.Positions[1].Bytes, header);
    EXPECT_EQ(header.PlugInTyp, 3);
    EXPECT_EQ(free.Amount, 2);
    EXPECT_EQ(free.Price, 12.5);
    EXPECT_EQ(free.Flags, 0x81);
    PositionCommon text = CommonOf(host.Positions[2].Bytes, header);
    EXPECT_EQ(header.PlugInTyp, 4);
    EXPECT_EQ(text.Lines.at(0).Text, "Montage bauseits");
    PositionCommon sum = CommonOf(host.Positions[3].Bytes, header);
    EXPECT_EQ(header.PlugInPositionID, 2);
    EXPECT_EQ(sum.Flags, 0x62E);
    EXPECT_EQ(sum.RangeStart, 0);
    EXPECT_EQ(sum.AmountDecimals, 2);
    EXPECT_EQ(sum.Lines.at(0).Text, "Titelsumme 1:");

    // Saving keeps the blobs; opening renumbers with every position rebuilt by its plug-in.
    std::vector<std::string> saved;
    for (const CTestHost::Position& position : host.Positions)
        saved.push_back(position.Bytes);
    // Load hands each saved blob back to its plug-in, which must rebuild the same bytes, and no
    // message may be shown.
    host.Positions.clear();
    host.Load(saved);
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(host.Positions[i].Bytes, saved[i]) << i;
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(LoadedPlugInsTest, EditingThroughTheDialogsReplacesThePosition)
{
    // A first free position is accepted unchanged, then edited: unit, the comma price "7,5", and
    // orderable unchecked.
    script.Then([](QDialog& free) { DialogScript::Click(free, "IDOK"); });
    ASSERT_EQ(host.Call(3, 1, 1, Last(), 0), 0);
    script.Then([](QDialog& free) {
        DialogScript::SetText(free, "Edit5001", QStringLiteral("Std."));
        DialogScript::SetText(free, "Edit5004", QStringLiteral("7,5"));
        DialogScript::Click(free, "Check5008");
        DialogScript::Click(free, "IDOK");
    });
    EXPECT_EQ(Edit(3, 0), 0);
    PositionHeader header;
    PositionCommon free = CommonOf(host.Positions[0].Bytes, header);
    EXPECT_EQ(free.Flags, 0x01);
    EXPECT_EQ(free.Price, 7.5);

    script.Then([](QDialog& titel) { DialogScript::Click(titel, "IDCANCEL"); });
    // Function 20 of the title plug-in, when cancelled, returns 2 and leaves the single position
    // alone.
    ASSERT_EQ(host.Call(2, 20, 1, Last(), 0), 2);
    EXPECT_EQ(host.Positions.size(), 1u);
    EXPECT_TRUE(script.Done());
}

TEST_F(LoadedPlugInsTest, FreePositionsReportTheirDiscountGroup)
{
    ExeArg data = 0;
    int size = 0;
    ASSERT_EQ(host.Call(3, 5, 1, ToExeArg(&data), ToExeArg(&size)), 0);
    EXPECT_EQ(std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size)),
              ByteBuilder().Int(1).String("0").String("FreiePosition").Bytes());
}

TEST(MainProgramLoader, TakesEachLibraryInItsRole)
{
    EnsureQApplication();
    platform::ScriptedMessages messages;
    CTestHost host;
    CPlugInManager manager;
    // The second argument is the manager's own number field for that library's role, and each
    // field ends up 1.
    EXPECT_EQ(manager.LoadPlugInDll(kPlugInDir / "Kapstan.so", manager.TitlePlugInNr), 1);
    EXPECT_EQ(manager.LoadPlugInDll(kPlugInDir / "Skribo.so", manager.TextPlugInNr), 1);
    EXPECT_EQ(manager.LoadPlugInDll(kPlugInDir / "Falbor.so", manager.FreePlugInNr), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(manager.TitlePlugInNr, 1);
    EXPECT_EQ(manager.TextPlugInNr, 1);
    EXPECT_EQ(manager.FreePlugInNr, 1);
    ASSERT_EQ(manager.PlugIns().size(), 3u);
    EXPECT_EQ(manager.PlugIns()[2].Name, "Orvex FreiePosition-PlugIn V1.0");

    // Function 21 of the title plug-in adds a position while loaded. After UnloadAllPlugIns the
    // same call returns -1.
    EXPECT_EQ(host.Call(2, 21, 1, -1, 0), 0);
    EXPECT_EQ(host.Positions.size(), 1u);
    manager.UnloadAllPlugIns();
    EXPECT_EQ(host.Call(2, 21, 1, -1, 0), -1);
}

TEST(LoadedPlugInLanguageModule, TextsComeFromTheModuleBesideTheLibrary)
{
    EnsureQApplication();
    // A separate folder, so the language file lies beside a copy of the library rather than the
    // shared one.
    const std::filesystem::path folder = std::filesystem::path(PLAVORA_TEST_BINARY_DIR) / "lng";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kPlugInDir / "Kapstan.so", folder / "Kapstan.so",
                               std::filesystem::copy_options::overwrite_existing);
    {
        std::ofstream lng(folder / "Kapstan.lng", std::ios::binary);
        // Section [Strings] with CRLF line ends. Entry 4000 supplies the text that function 21
        // writes into the new position's first line.
        lng << "[Strings]\r\n4000=Error: no title for this sum\r\n";
    }
    CTestHost host;
    LoadedPlugIn kapstan;
    ASSERT_TRUE(kapstan.Load(folder / "Kapstan.so", host.Table()));
    ASSERT_EQ(host.Call(2, 21, 1, -1, 0), 0);
    PositionHeader header;
    EXPECT_EQ(CommonOf(host.Positions.at(0).Bytes, header).Lines.at(0).Text, "Error: no title for this sum");
}

} // namespace
