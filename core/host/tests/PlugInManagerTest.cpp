#include "core/host/PlugInManager.h"

#include "core/host/FunctionRegistry.h"
#include "core/host/tests/plugins/TestPlugIns.h"
#include "core/position/PositionData.h"
#include "core/stream/DataBlock.h"
#include "core/stream/MemStream.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path PlugInPath(const std::string& name)
{
    // Test plug-ins are shared objects named after the given name, with a .so suffix, in the
    // folder that the build defines.
    return fs::path(HOST_TEST_PLUGIN_DIR) / (name + ".so");
}

std::string NotLoadedMessage(const fs::path& path)
{
    // This is the expected text of message 4004 with the path filled in.
    return "Fehler: PlugIn '" + path.string() + "' konnte nicht geladen werden!";
}

bool IsModuleLoaded(const fs::path& path)
{
    // RTLD_NOLOAD maps nothing new. It returns a handle only if the module is already loaded, and
    // the extra reference is dropped at once.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

// Host functions standing in for the main program's.
CDataBlock AddedBlob;
// AddedMode stays -1 until AddPosition runs, so a test can tell that the plug-in passed mode 0.
int AddedMode = -1;

int AddPosition(ExeArg mode, ExeArg, ExeArg address, ExeArg size)
{
    AddedMode = ExeArgInt(mode);
    // The blob is copied into AddedBlob at once, as the interface requires for what a plug-in
    // hands over. The result is Error when SetData fails.
    return AddedBlob.SetData(ExeArgPointer<const unsigned char>(address), static_cast<std::size_t>(ExeArgInt(size)))
               ? ExeResult::Done
               : ExeResult::Error;
}

int GetLastPositionIndex(ExeArg, ExeArg, ExeArg, ExeArg)
{
    // This fixed answer is expected to come back as the new position's RangeStart.
    return 41;
}

// Header and common part of a blob held in a byte block.
struct ReadBlob {
    int result = 0;
    PositionHeader header;
    PositionCommon common;
};

ReadBlob Read(const unsigned char* data, int size)
{
    ReadBlob blob;
    // result holds ReadPositionBlob's answer, and the tests assert that it is 1 before they use
    // header or common.
    blob.result = CPositionData::ReadPositionBlob(CByteReader(data, static_cast<std::size_t>(size)), &blob.header,
                                                  &blob.common, nullptr, nullptr);
    return blob;
}

int CallPlugIn(int typ, int nr, int function, ExeArg a1 = 0, ExeArg a2 = 0, ExeArg a3 = 0)
{
    // Calls go through the process registry, just as the host makes them. a4 is always 0 here.
    return ExeRegistry().CallExeFunction(typ, nr, function, a1, a2, a3, 0);
}

class PlugInManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ExeRegistry().RemoveAll();
        ExeRegistry().RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::AddPosition,
                                          &AddPosition);
        ExeRegistry().RegisterExeFunction(HostFunction::PlugInTyp, HostFunction::PlugInNr,
                                          HostFunction::GetLastPositionIndex, &GetLastPositionIndex);
    }
    void TearDown() override
    {
        // Both steps leave the process registry empty for the next test, and every module is
        // closed before it.
        manager.UnloadAllPlugIns();
        ExeRegistry().RemoveAll();
    }

    platform::ScriptedMessages messages;
    CPlugInManager manager;
};

} // namespace

TEST_F(PlugInManagerTest, LoadedPlugInsFunctionCallsBackIntoTheHost)
{
    int role = 0;
    ASSERT_EQ(1, manager.LoadPlugInDll(PlugInPath("Good"), role));
    // role receives the number the plug-in reported in its record.
    EXPECT_EQ(GoodPlugIn::Nr, role);
    EXPECT_TRUE(messages.Shown().empty());

    ASSERT_EQ(1u, manager.PlugIns().size());
    const PlugInRecord& record = manager.PlugIns()[0];
    EXPECT_EQ(PlugInPath("Good"), record.Path);
    EXPECT_EQ(GoodPlugIn::Name, record.Name);
    EXPECT_EQ(GoodPlugIn::Typ, record.PlugInTyp);
    EXPECT_EQ(GoodPlugIn::Nr, record.PlugInNr);
    EXPECT_EQ(GoodPlugIn::Flags, record.Flags);
    EXPECT_EQ(GoodPlugIn::Reserved, record.Reserved);
    // UnLoadPlugIn is bound and kept, although the manager never calls it.
    EXPECT_NE(nullptr, record.UnLoadPlugInFunction);

    // The plug-in asks the host for the last index and hands over a blob through host function 1.
    AddedBlob = CDataBlock();
    // With a1 = 1, the plug-in asks for the last index (41) and hands its blob to AddPosition with
    // mode 0.
    EXPECT_EQ(ExeResult::Done, CallPlugIn(GoodPlugIn::Typ, GoodPlugIn::Nr, PlugInFunction::NewPosition, 1));
    EXPECT_EQ(0, AddedMode);
    const ReadBlob added = Read(AddedBlob.GetData(), AddedBlob.GetSize());
    ASSERT_EQ(1, added.result);
    EXPECT_EQ(GoodPlugIn::Typ, added.header.PlugInTyp);
    EXPECT_EQ(41, added.common.RangeStart);
    ASSERT_EQ(1u, added.common.Lines.size());
    EXPECT_EQ(GoodPlugIn::LineText, added.common.Lines[0].Text);
}

TEST_F(PlugInManagerTest, PlugInAnswersThroughAddressAndSizeArguments)
{
    // The role field itself serves as roleNr, so this load sets the text role's number.
    manager.LoadPlugInDll(PlugInPath("Good"), manager.TextPlugInNr);
    ExeArg address = 0;
    int size = 0;
    // With a1 = 5, the plug-in writes its blob's address and size through the pointers in a2 and
    // a3. The blob is copied before it is read, and its RangeStart must be 5.
    ASSERT_EQ(ExeResult::Done, CallPlugIn(GoodPlugIn::Typ, GoodPlugIn::Nr, PlugInFunction::RefreshPosition, 5,
                                          ToExeArg(&address), ToExeArg(&size)));
    CDataBlock copy;
    ASSERT_EQ(1, copy.SetData(ExeArgPointer<const unsigned char>(address), static_cast<std::size_t>(size)));
    const ReadBlob refreshed = Read(copy.GetData(), copy.GetSize());
    ASSERT_EQ(1, refreshed.result);
    EXPECT_EQ(5, refreshed.common.RangeStart);
}

TEST_F(PlugInManagerTest, FaultyPlugInsAreFreedReportedAndLeftOut)
{
    // Each of these modules must be refused. Each one shows exactly one OK message naming its
    // path, leaves role at 0, and is no longer mapped afterwards.
    for (const char* name : {"NoInfo", "NoLoad", "VersionTwo", "NoRecord", "Missing"}) {
        messages.Clear();
        int role = 0;
        const fs::path path = PlugInPath(name);
        EXPECT_EQ(0, manager.LoadPlugInDll(path, role)) << name;
        EXPECT_EQ(0, role) << name;
        ASSERT_EQ(1u, messages.Shown().size()) << name;
        EXPECT_EQ(NotLoadedMessage(path), messages.Shown()[0].text) << name;
        EXPECT_EQ(platform::MessageButtons::Ok, messages.Shown()[0].buttons) << name;
        EXPECT_FALSE(IsModuleLoaded(path)) << name;
    }
    EXPECT_TRUE(manager.PlugIns().empty());
    // LoadPlugIn runs only after every check passes, so no refused module could have registered a
    // function.
    EXPECT_EQ(-1, CallPlugIn(BrokenPlugIn::Typ, BrokenPlugIn::Nr, PlugInFunction::NewPosition));
}

TEST_F(PlugInManagerTest, LoadAllPlugInsFillsTheRolesOfTheFilesThatLoaded)
{
    // The text role's file reports type 3; its number still goes to the text role. Its name is found
    // ignoring case. Both twins report type 6, number 1: the second one's registration is refused.
    EXPECT_EQ(1, manager.LoadAllPlugIns(HOST_TEST_PLUGIN_DIR, {"TwinA.so", "Missing.so", "good.SO", "TwinB.so"}));

    EXPECT_EQ(TwinPlugIn::Nr, manager.CombinationPlugInNr);
    EXPECT_EQ(0, manager.TitlePlugInNr);
    EXPECT_EQ(GoodPlugIn::Nr, manager.TextPlugInNr);
    EXPECT_EQ(TwinPlugIn::Nr, manager.FreePlugInNr);

    // The records are kept in load order, and the failed file leaves no gap.
    ASSERT_EQ(3u, manager.PlugIns().size());
    EXPECT_EQ(PlugInPath("TwinA"), manager.PlugIns()[0].Path);
    EXPECT_EQ(PlugInPath("Good"), manager.PlugIns()[1].Path);
    EXPECT_EQ(PlugInPath("TwinB"), manager.PlugIns()[2].Path);

    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ(NotLoadedMessage(PlugInPath("Missing")), messages.Shown()[0].text);

    // The call reaches TwinA's function, which holds the only registration of the shared key. 101
    // is that function's answer.
    EXPECT_EQ(101, CallPlugIn(TwinPlugIn::Typ, TwinPlugIn::Nr, PlugInFunction::NewPosition));
    int twinEntries = 0;
    for (const ExeFunctionEntry& entry : ExeRegistry().Entries())
        twinEntries += entry.PlugInTyp == TwinPlugIn::Typ;
    EXPECT_EQ(1, twinEntries);
}

TEST_F(PlugInManagerTest, UnloadingEmptiesTheRegistryAndFreesTheModules)
{
    // The messages for the two empty names are cleared, so the final check sees only what
    // unloading shows.
    manager.LoadAllPlugIns(HOST_TEST_PLUGIN_DIR, {"TwinA.so", "", "Good.so", ""});
    messages.Clear();
    ASSERT_TRUE(IsModuleLoaded(PlugInPath("Good")));

    manager.UnloadAllPlugIns();
    EXPECT_TRUE(manager.PlugIns().empty());
    EXPECT_EQ(-1, CallPlugIn(GoodPlugIn::Typ, GoodPlugIn::Nr, PlugInFunction::NewPosition));
    EXPECT_EQ(-1, CallPlugIn(HostFunction::PlugInTyp, HostFunction::PlugInNr, HostFunction::GetLastPositionIndex));
    EXPECT_FALSE(IsModuleLoaded(PlugInPath("Good")));
    EXPECT_FALSE(IsModuleLoaded(PlugInPath("TwinA")));
    // Role numbers survive unloading.
    EXPECT_EQ(GoodPlugIn::Nr, manager.TextPlugInNr);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlugInManagerTest, ManagerThatGoesUnloadsWhatIsStillLoaded)
{
    {
        // At the end of this scope, the destructor finds a loaded module and unloads it. That
        // removes the module's entries and closes it.
        CPlugInManager local;
        int role = 0;
        local.LoadPlugInDll(PlugInPath("Good"), role);
    }
    EXPECT_EQ(-1, CallPlugIn(GoodPlugIn::Typ, GoodPlugIn::Nr, PlugInFunction::NewPosition));
    EXPECT_FALSE(IsModuleLoaded(PlugInPath("Good")));
}
