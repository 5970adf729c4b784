// The built plug-in library with the demo catalogue, loaded through the protocol against the main program's
// own host functions, project data, renumbering and project file.

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/hostfunctions/tests/FakeHost.h"
#include "core/projectfile/tests/ReopenProject.h"
#include "platform/Messages.h"
#include "platform/Module.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/combination/functions/tests/SinglePartBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The built plug-in and the demo catalogue are both looked up in this folder.
const std::filesystem::path kPlugInDir = std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns";

// The demo catalogue's socket with a folding lid in pure white, with the EAN that the catalogue gives it.
SinglePartArticle DemoSocket(const std::string& ean)
{
    return {"OX 1525 RW", "Schutzkontakt-Steckdose mit Klappdeckel, reinwei\xDF", ean,
            "Schutzkontakt-Steckdose mit Klappdeckel, reinwei\xDF (IP44 nur mit Dichtung)", "11", 11.9};
}

std::string BytesOf(const CSharedBytes& bytes)
{
    // Copies into a string so that stored and reopened bytes can be compared with EXPECT_EQ.
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetSize());
}

class PlavoraLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry is emptied and the main program's host functions registered before the
        // library is loaded. Its LoadPlugIn then meets the full host.
        ExeRegistry().RemoveAll();
        hostFunctions.Register();
        application.Active = &document;
        ASSERT_TRUE(module.Open(kPlugInDir / "Plavora.so")) << module.LastError();
        auto info = reinterpret_cast<PlugInInfoProc>(module.Symbol(PlugInInfoExport));
        auto load = reinterpret_cast<LoadPlugInProc>(module.Symbol(LoadPlugInExport));
        ASSERT_TRUE(info && load);
        record = info(PlugInInfoRequest);
        ASSERT_NE(record, nullptr);
        // The result is stored, not asserted, so each test decides how a failed load counts.
        loadResult = load(&HostExeInterface());
    }
    void TearDown() override { ExeRegistry().RemoveAll(); }

    // The EAN that the demo catalogue gives an article.
    static std::string DemoEan(const std::string& articleNr)
    {
        const platform::StringTable strings = combination::MakePlavoraStrings();
        combination::CKatalog katalog(strings);
        combination::ArticleRecord article;
        // Returns an empty string when the catalogue does not load with result 1 or the article is
        // missing. The caller asserts non-empty.
        if (katalog.Load(kPlugInDir) != 1 ||
            !katalog.GetFile().ReadArticle(katalog.GetFile().FindArticle(articleNr), article))
            return {};
        return article.Ean;
    }

    platform::ScriptedMessages messages;
    FakeApplication application;
    FakeDocument document;
    CHostFunctions hostFunctions{application, ExeRegistry()};
    platform::Module module;
    const PlugInInfoRecord* record = nullptr;
    int loadResult = -1;
};

TEST_F(PlavoraLoadingTest, LoadsWithTheDemoCatalogueAndReportsItsDiscountGroups)
{
    EXPECT_EQ(record->Version, 1);
    EXPECT_EQ(record->PlugInTyp, 1);
    EXPECT_STREQ(record->Name, "Plavora");
    EXPECT_EQ(record->Flags, 1);
    EXPECT_EQ(loadResult, 0);
    // The streamed message is evaluated only when the check fails, that is, when the list is not
    // empty, so front() is never called on an empty list.
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;

    ExeArg data = 0;
    int size = 0;
    // Function 5 of plug-in type 1, number 1, fills data and size. Expected: the count 6, then
    // each group's name followed by "Orvex".
    ASSERT_EQ(ExeRegistry().CallExeFunction(1, 1, 5, 1, ToExeArg(&data), ToExeArg(&size), 0), 0);
    ByteBuilder expected;
    expected.Int(6);
    for (const char* group : {"10", "11", "12", "20", "30", "40"})
        expected.String(group).String("Orvex");
    EXPECT_EQ(std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size)), expected.Bytes());
}

TEST_F(PlavoraLoadingTest, StoredSinglePartsAreRebuiltByteForByteWhenAProjectIsOpened)
{
    ASSERT_EQ(loadResult, 0);
    const std::string ean = DemoEan("OX 1525 RW");
    ASSERT_FALSE(ean.empty());
    // The second blob differs from the first in its article number, which the catalogue does not
    // know, and in the number passed as the second argument.
    const std::string stored = SinglePartBlob(DemoSocket(ean), 3);
    SinglePartArticle lost = DemoSocket(ean);
    lost.ArticleNr = "OX 9999 RW";
    const std::string gone = SinglePartBlob(lost, 1);
    for (const std::string& bytes : {stored, gone}) {
        CSharedBytes shared;
        ASSERT_TRUE(shared.CopyFrom(bytes.data(), bytes.size()));
        document.Project.AppendPosition(std::move(shared));
    }
    FakeDocument reopened;
    // Reopening makes the loaded plug-in rebuild each stored position. Both are then compared byte
    // for byte with what was stored.
    ASSERT_TRUE(SaveAndReopen(document.Project, application, reopened));
    ASSERT_EQ(reopened.Project.GetCount(), 2u);
    EXPECT_EQ(BytesOf(reopened.Project.GetPosition(0)->Data), stored);
    EXPECT_EQ(BytesOf(reopened.Project.GetPosition(1)->Data), gone) << "an article the catalogue lost keeps its bytes";
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
