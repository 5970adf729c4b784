/*
 * Drives the text-line plug-in through the test host's call table, as the host would. A fake
 * dialog records the text it was opened on and answers with a typed text or a cancel. Each test
 * loads the plug-in into its own host and installs the fake as the plug-in's dialogs. The fake is
 * removed again in TearDown because the plug-in object outlives the test. Expected blobs are built
 * by hand from the byte tables, so any change to the stored layout shows up as a byte mismatch.
 */
#include "core/host/FunctionRegistry.h"
#include "platform/Messages.h"
#include "plugins/common/tests/ByteBuilder.h"
#include "plugins/common/tests/TestHost.h"
#include "plugins/simple/textline/TextzeilePlugIn.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The blob of a text line, written out from the tables.
std::string TextBlob(const std::string& text)
{
    CommonPartBytes common;
    common.Flags = 0x400;
    common.Lines = {text};
    // The private data is an int 1 followed by the text, matching what the plug-in writes.
    return BlobBytes(4, 1, 1, ByteBuilder().Int(1).String(text), common.Bytes());
}

class FakeTextzeileDialogs : public textline::ITextzeileDialogs {
public:
    bool RunTextzeile(std::string& text) override
    {
        // The text is recorded before the cancel check, so a cancelled dialog still shows what it
        // opened on. shown stays empty only when no dialog ran.
        shown = text;
        if (!confirm)
            return false;
        text = typed;
        return true;
    }

    bool confirm = true;
    std::string typed;
    std::optional<std::string> shown;
};

class TextzeilePlugInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        textline::LoadPlugIn(host.Table());
        textline::CTextzeilePlugIn::Instance().Dialogs = &dialogs;
    }
    // The plug-in object is static, so without this the next test would reach a pointer into this
    // destroyed fixture.
    void TearDown() override { textline::CTextzeilePlugIn::Instance().Dialogs = nullptr; }

    std::pair<int, std::string> Refresh(int index, const std::string& bytes)
    {
        // The function gets pointers to data and size and may replace both. On success they
        // describe the rebuilt bytes, which are copied out here.
        ExeArg data = ToExeArg(bytes.data());
        int size = static_cast<int>(bytes.size());
        const int result = host.Call(4, 4, index, ToExeArg(&data), ToExeArg(&size));
        return {result, result == 0 ? std::string(ExeArgPointer<const char>(data), static_cast<std::size_t>(size))
                                    : std::string()};
    }

    platform::ScriptedMessages messages;
    CTestHost host;
    FakeTextzeileDialogs dialogs;
};

TEST_F(TextzeilePlugInTest, RecordAndRegistration)
{
    const PlugInInfoRecord* record = textline::PlugInInfo(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PlugInTyp, 4);
    EXPECT_EQ(record->PlugInNr, 1);
    EXPECT_STREQ(record->Name, "Textzeile-PlugIn V1.0");
    EXPECT_EQ(record->Flags, 0);
    // Number 0 and number 1 both give the one record, and 5 gives none.
    EXPECT_EQ(textline::PlugInInfo(0), record);
    EXPECT_EQ(textline::PlugInInfo(5), nullptr);

    std::vector<int> functions;
    for (const ExeFunctionEntry& entry : ExeRegistry().Entries())
        if (entry.PlugInTyp == 4 && entry.PlugInNr == 1)
            functions.push_back(entry.FunctionNr);
    EXPECT_EQ(functions, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TextzeilePlugInTest, EmptyTextIsALineToo)
{
    // The typed text defaults to empty, so the saved line has empty text and the dialog was shown
    // empty.
    EXPECT_EQ(host.Call(4, 1, 1, -1, 0), 0);
    EXPECT_EQ(dialogs.shown, "");
    ASSERT_EQ(host.Positions.size(), 1u);
    EXPECT_EQ(host.Positions[0].Bytes, TextBlob(""));
}

TEST_F(TextzeilePlugInTest, NeverTakesTheOfferedNumber)
{
    host.Load({TextBlob("a")});
    dialogs.typed = "Hinweis: bauseits";
    // The host proposes the number text "12", but the saved position keeps an empty number text.
    EXPECT_EQ(host.Call(4, 1, 2, 0, ToExeArg("12")), 0);
    EXPECT_EQ(host.Positions[0].Bytes, TextBlob("Hinweis: bauseits"));
    EXPECT_EQ(host.Positions[0].NumberText, "");
}

TEST_F(TextzeilePlugInTest, EditReplacesTheText)
{
    host.Load({TextBlob("alt")});
    dialogs.typed = "neu";
    const std::string stored = host.Positions[0].Bytes;
    EXPECT_EQ(host.Call(4, 2, 0, ToExeArg(stored.data()), static_cast<ExeArg>(stored.size())), 0);
    EXPECT_EQ(dialogs.shown, "alt");
    EXPECT_EQ(host.Positions[0].Bytes, TextBlob("neu"));
    dialogs.confirm = false;
    // Cancel gives 2. Mode 3 is not a new-position mode, so it gives 1 without opening the dialog.
    EXPECT_EQ(host.Call(4, 2, 0, ToExeArg(stored.data()), static_cast<ExeArg>(stored.size())), 2);
    EXPECT_EQ(host.Call(4, 1, 3, 0, 0), 1);
}

TEST_F(TextzeilePlugInTest, TitleBytesAreRefusedWithoutDialog)
{
    CommonPartBytes common;
    common.Flags = 0x100;
    const std::string title = BlobBytes(2, 1, 1, ByteBuilder().Int(2).String("T").Int(0), common.Bytes());
    const std::string badVersion = BlobBytes(4, 1, 1, ByteBuilder().Int(2).String("T"), common.Bytes());
    // A title's blob and a text-line blob with version 2 private data both fail to read. Each
    // gives 1 with no dialog and no message box.
    EXPECT_EQ(host.Call(4, 2, 0, ToExeArg(title.data()), static_cast<ExeArg>(title.size())), 1);
    EXPECT_EQ(host.Call(4, 2, 0, ToExeArg(badVersion.data()), static_cast<ExeArg>(badVersion.size())), 1);
    EXPECT_EQ(Refresh(0, title).first, 1);
    EXPECT_FALSE(dialogs.shown);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TextzeilePlugInTest, RefreshGivesBackTheStoredBytes)
{
    // The non-ASCII byte must survive the read and re-save unchanged.
    const auto [result, rebuilt] = Refresh(0, TextBlob("Zeile \xFC"));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rebuilt, TextBlob("Zeile \xFC"));
}

TEST_F(TextzeilePlugInTest, RefusedPositionIsReportedWithFileAndLine)
{
    // With the host refusing the change, the save fails and exactly one error box appears, naming
    // ExeFunctions.cpp.
    host.RefuseChanges = true;
    dialogs.typed = "x";
    EXPECT_EQ(host.Call(4, 1, 1, -1, 0), 1);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind("Error: File:ExeFunctions.cpp, Line:", 0), 0u)
        << messages.Shown()[0].text;
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Error);
}

TEST_F(TextzeilePlugInTest, TextLinesMayAlwaysBeDeleted)
{
    // Result 3 is the may-delete answer.
    EXPECT_EQ(host.Call(4, 3, 0, 0, 0), 3);
}

} // namespace
