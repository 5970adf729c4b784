// The built plug-in library with the demo catalogue, loaded through the protocol against the main program's
// own host functions, project data, renumbering and project file.

#include "core/host/FunctionRegistry.h"
#include "core/hostfunctions/HostApplication.h"
#include "core/hostfunctions/HostDocument.h"
#include "core/hostfunctions/HostFunctions.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "core/stream/MemStream.h"
#include "platform/Messages.h"
#include "platform/Module.h"
#include "plugins/combination/pictures/Katalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"
#include "plugins/common/tests/ByteBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kPlugInDir = std::filesystem::path(PLAVORA_PROGRAM_DIR) / "PlugIns";

class Document : public HostDocument {
public:
    CProjectData& ProjectData() override { return Project; }
    void SetModifiedFlag() override {}
    void RefreshAllViews() override {}
    int GetPriceDisplayMode() const override { return 1; }
    void SetPriceDisplayMode(int) override {}

    CProjectData Project;
};

class Application : public HostApplication {
public:
    HostDocument* LoadingDocument() override { return Loading; }
    HostDocument* ActiveDocument() override { return Active; }
    bool CollectActiveSelection(std::vector<int>&) override { return false; }
    const CDiscountSettings& DiscountSettings() const override { return Discounts; }

    HostDocument* Loading = nullptr;
    HostDocument* Active = nullptr;
    CDiscountSettings Discounts;
};

// A catalogue single part of the demo catalogue as a project file stores it, written out from the tables.
std::string DemoSinglePart(const std::string& articleNr, const std::string& ean, double amount)
{
    PartBytes part;
    part.Producer = "Orvex";
    part.ArticleNr = articleNr;
    part.EAN = ean;
    part.Description = "SCHUKO-Steckdose mit Klappdeckel, reinwei\xDF (IP44 nur mit Dichtung)";
    part.ExtraValue = 1;
    part.ListPrice = 11.9;
    part.DiscountGroup = "11";
    CommonPartBytes common;
    common.Flags = 0x81;
    common.Status = 1;
    common.RangeStart = 1;
    common.Price = 11.9;
    common.PriceDecimals = 2;
    common.Amount = amount;
    common.UnitType = 1;
    common.Lines = {"Einzelteil: (" + articleNr + ") SCHUKO-Steckdose mit Klappdeckel, reinwei\xDF"};
    common.PartCount = 1;
    common.PartBytes = part.Bytes();
    return BlobBytes(1, 1, 3, ByteBuilder().Int(1).String(articleNr), common.Bytes());
}

std::string BytesOf(const CDataBlock& block)
{
    return std::string(reinterpret_cast<const char*>(block.GetData()), static_cast<std::size_t>(block.GetSize()));
}

class PlavoraLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ExeRegistry().RemoveAll();
        hostFunctions.Register();
        application.Active = &document;
        ASSERT_TRUE(module.Open(kPlugInDir / "Plavora.so")) << module.LastError();
        auto info = reinterpret_cast<PlugInInfoProc>(module.Symbol(PlugInInfoExport));
        auto load = reinterpret_cast<LoadPlugInProc>(module.Symbol(LoadPlugInExport));
        ASSERT_TRUE(info && load);
        record = info(PlugInInfoRequest);
        ASSERT_NE(record, nullptr);
        loadResult = load(&HostExeInterface());
    }
    void TearDown() override { ExeRegistry().RemoveAll(); }

    // The EAN that the demo catalogue gives an article.
    static std::string DemoEan(const std::string& articleNr)
    {
        const platform::StringTable strings = combination::MakePlavoraStrings();
        combination::CKatalog katalog(strings);
        combination::ArticleRecord article;
        if (katalog.Load(kPlugInDir) != 1 ||
            !katalog.GetFile().ReadArticle(katalog.GetFile().FindArticle(articleNr), article))
            return {};
        return article.Ean;
    }

    platform::ScriptedMessages messages;
    Application application;
    Document document;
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
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;

    ExeArg data = 0;
    int size = 0;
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
    const std::string stored = DemoSinglePart("OX 1525 RW", ean, 3);
    const std::string gone = DemoSinglePart("OX 9999 RW", ean, 1);
    for (const std::string& bytes : {stored, gone}) {
        CDataBlock block;
        ASSERT_EQ(block.SetData(bytes.data(), bytes.size()), 1);
        document.Project.AppendPosition(std::move(block));
    }
    CMemStream file;
    ASSERT_EQ(WriteProjectFile(document.Project, file), 1);

    Document reopened;
    application.Loading = &reopened;
    ASSERT_EQ(ReadProjectFile(file, reopened.Project), 1);
    ASSERT_EQ(reopened.Project.Renumber(1, ExeRegistry()), 1);
    application.Loading = nullptr;
    ASSERT_EQ(reopened.Project.GetCount(), 2u);
    EXPECT_EQ(BytesOf(reopened.Project.GetPosition(0)->Data), stored);
    EXPECT_EQ(BytesOf(reopened.Project.GetPosition(1)->Data), gone) << "an article the catalogue lost keeps its bytes";
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
