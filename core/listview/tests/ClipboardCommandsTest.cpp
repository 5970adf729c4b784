/*
 * Tests CPositionClipboardCommands against an in-memory document, clipboard and scripted message
 * boxes. Copy writes the selected positions' stored bytes into a payload, and cut writes them too,
 * then removes them and renumbers. Paste reads the payload back and inserts it before the
 * selection or at the end, depending on the answer queued for its question. The fixture fills the
 * project with free positions, and Settle then clears the modified flag, the refresh count and the
 * shown messages, so each check sees only what the command under test did. Payload checks decode
 * the clipboard with ReadClipboardPositions into a scratch project.
 */
#include "core/listview/ClipboardCommands.h"
#include "core/listview/ClipboardPositions.h"
#include "core/listview/PositionListRows.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/position/PositionData.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using listtest::Texts;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using Strings = std::vector<std::string>;

// Of a CDataBlock or of CSharedBytes.
template <typename Bytes>
std::string BytesOf(const Bytes& block)
{
    // Builds a string from the raw bytes so stored blocks compare with EXPECT_EQ; it serves any
    // type that has GetData and GetSize.
    return {reinterpret_cast<const char*>(block.GetData()), static_cast<std::size_t>(block.GetSize())};
}

// The stored bytes of every position, in list order.
Strings StoredBytes(const CProjectData& project)
{
    // Compares bytes rather than texts, so a position that does not read still has something to
    // compare.
    Strings bytes;
    for (const PositionEntry& entry : project.GetPositions())
        bytes.push_back(BytesOf(entry.Data));
    return bytes;
}

bool Readable(const std::string& bytes)
{
    // Readable is true when the position reader accepts the blob; the header and common parts it
    // fills are ignored, and nothing is passed for the last two.
    CMemStream blob;
    blob.LoadFromBytes(bytes.data(), bytes.size());
    PositionHeader header;
    PositionCommon common;
    return CPositionData::ReadPositionBlob(blob, &header, &common, nullptr, nullptr) != 0;
}

class ClipboardCommandsTest : public ::testing::Test {
protected:
    void Fill(const Strings& texts)
    {
        for (const std::string& text : texts)
            document.Project.AppendPosition(listtest::Free(text));
        // Renumbers from 0 so the numbers match the order before any command runs, and Settle
        // makes the setup itself not count as a change.
        document.Project.Renumber(0, testPlugIns.Registry());
        Settle();
    }

    void Settle()
    {
        // Called after setup and after any command whose effects must not leak into the next
        // check.
        document.Modified = false;
        document.Refreshes = 0;
        messages.Clear();
    }

    // The first description line of each position on the clipboard.
    Strings ClipboardTexts() const
    {
        // The reader hands out positions that lie inside the payload, so the clipboard string is
        // first put into shared bytes that those positions can point into.
        const CSharedBytes payload = SharedCopy(CByteReader(clipboard.Content->data(), clipboard.Content->size()));
        std::vector<CSharedBytes> positions;
        EXPECT_TRUE(ReadClipboardPositions(payload, positions));
        // A scratch project lets listtest::Texts turn the blobs back into description texts.
        CProjectData onClipboard;
        for (CSharedBytes& position : positions)
            onClipboard.AppendPosition(std::move(position));
        return Texts(onClipboard);
    }

    bool ReportedInternalError() const { return listtest::ReportedViewError(messages); }

    platform::ScriptedMessages messages;
    listtest::Document document;
    listtest::TestPlugIns testPlugIns{document};
    listtest::MemoryClipboard clipboard;
    // Declared last, so it is built after the document, registry and clipboard it is given, since
    // members are built in declaration order.
    CPositionClipboardCommands commands{document, testPlugIns.Registry(), clipboard};
};

TEST_F(ClipboardCommandsTest, CopyPutsTheStoredBytesInTheirOrder)
{
    Fill({"0", "1", "2"});
    // Nothing has been copied yet, so there is nothing to paste.
    EXPECT_FALSE(commands.CanPaste());
    commands.OnEditCopy({0, 2});
    ASSERT_TRUE(commands.CanPaste());
    const CSharedBytes& first = document.Project.GetPosition(0)->Data;
    const std::string firstBytes(reinterpret_cast<const char*>(first.GetData()), first.GetSize());
    // The first 12 bytes are the version 1, the count 2 and the first position's 32-bit size; the
    // size is taken from one byte of the blob's length, which holds while that blob is under 256
    // bytes.
    EXPECT_EQ(clipboard.Content->substr(0, 12),
              std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8) + std::string(1, static_cast<char>(first.GetSize())) +
                  std::string(3, '\0'));
    // The blob follows its size unchanged: copy writes the stored bytes as they are.
    EXPECT_EQ(clipboard.Content->substr(12, firstBytes.size()), firstBytes);
    EXPECT_EQ(ClipboardTexts(), (Strings{"0", "2"}));
    EXPECT_EQ(Texts(document.Project), (Strings{"0", "1", "2"}));
    // Copy leaves the project and its modified flag alone and shows no message.
    EXPECT_FALSE(document.Modified);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ClipboardCommandsTest, CopyAndCutWithoutSelectionOnlyTellSo)
{
    Fill({"0"});
    // An empty selection on either command only shows the no-selection message with an OK button;
    // nothing goes to the clipboard and the list is not refreshed.
    commands.OnEditCopy({});
    commands.OnEditCut({});
    ASSERT_EQ(messages.Shown().size(), 2u);
    for (const auto& message : messages.Shown()) {
        EXPECT_EQ(message.text, "Keine Positionen markiert!");
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
    EXPECT_FALSE(clipboard.Content);
    EXPECT_EQ(document.Refreshes, 0);
}

TEST_F(ClipboardCommandsTest, CutRemovesExactlyTheCutPositionsAndRenumbers)
{
    Fill({"0", "1", "2", "3", "4", "5"});
    // Positions are numbered from 1, so after the cut's renumbering the old position 5, now at
    // index 3, is numbered 4.
    commands.OnEditCut({2, 4});
    EXPECT_EQ(ClipboardTexts(), (Strings{"2", "4"}));
    EXPECT_EQ(Texts(document.Project), (Strings{"0", "1", "3", "5"}));
    EXPECT_EQ(document.Project.GetPosition(3)->NumberText, "4");
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(document.Refreshes, 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ClipboardCommandsTest, CutThatCannotReachTheClipboardKeepsThePositions)
{
    Fill({"0", "1"});
    // The clipboard refuses the write: the cut reports an internal error and removes nothing, yet
    // the list is still refreshed once.
    clipboard.Refuses = true;
    commands.OnEditCut({1});
    EXPECT_TRUE(ReportedInternalError());
    EXPECT_EQ(Texts(document.Project), (Strings{"0", "1"}));
    EXPECT_FALSE(document.Modified);
    EXPECT_EQ(document.Refreshes, 1);
}

TEST_F(ClipboardCommandsTest, PasteBeforeTheSelectionKeepsTheCopiedOrder)
{
    Fill({"0", "1", "2", "3", "4", "5", "6"});
    commands.OnEditCopy({0, 1, 2});
    Settle();
    // Yes answers the insert-before question, so the three copies go in front of index 5.
    messages.QueueAnswer(MessageAnswer::Yes);
    commands.OnEditPaste({5});
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Vor markierter Position einf\xFCgen? (Nein = am Ende hinzuf\xFCgen)");
    EXPECT_EQ(messages.Shown()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages.Shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(Texts(document.Project), (Strings{"0", "1", "2", "3", "4", "0", "1", "2", "5", "6"}));
    // Index 8 holds the old index 5, and the renumbering gives it 9.
    EXPECT_EQ(document.Project.GetPosition(8)->NumberText, "9");
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(document.Refreshes, 1);
}

TEST_F(ClipboardCommandsTest, PastedPositionsLieInOneCopyOfThePayload)
{
    Fill({"0", "1", "2"});
    commands.OnEditCopy({0, 1, 2});
    messages.QueueAnswer(MessageAnswer::Yes);
    // With no selection the paste asks whether to append, and Yes appends all three.
    commands.OnEditPaste({});
    ASSERT_EQ(Texts(document.Project), (Strings{"0", "1", "2", "0", "1", "2"}));
    // Each lies after the one before it and its own size field: none was copied on its own.
    for (std::size_t i = 4; i < 6; ++i) {
        const CSharedBytes& before = document.Project.GetPosition(i - 1)->Data;
        EXPECT_EQ(document.Project.GetPosition(i)->Data.GetData(), before.GetData() + before.GetSize() + 4) << i;
    }
}

TEST_F(ClipboardCommandsTest, PasteAnswersChooseThePlace)
{
    // Each case gives the selection, the queued answer, the question expected and the project
    // after the paste.
    struct Case {
        std::vector<int> selected;
        MessageAnswer answer;
        const char* question;
        Strings result;
    };
    const char* before = "Vor markierter Position einf\xFCgen? (Nein = am Ende hinzuf\xFCgen)";
    const char* atEnd = "Keine Position markiert, vor der eingef\xFCgt werden soll !\n\nAm Ende hinzuf\xFCgen?";
    // With a selection, No appends and Cancel does nothing; without one, Yes appends and No does
    // nothing.
    const Case cases[] = {
        {{1}, MessageAnswer::No, before, {"0", "1", "1"}},
        {{1}, MessageAnswer::Cancel, before, {"0", "1"}},
        {{}, MessageAnswer::Yes, atEnd, {"0", "1", "1"}},
        {{}, MessageAnswer::No, atEnd, {"0", "1"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh two-position project and a fresh copy of its second
        // position.
        document.Project.RemoveAllPositions();
        Fill({"0", "1"});
        commands.OnEditCopy({1});
        Settle();
        messages.QueueAnswer(c.answer);
        commands.OnEditPaste(c.selected);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.question);
        EXPECT_EQ(Texts(document.Project), c.result);
        // Only a paste that added the third position marks the document modified.
        EXPECT_EQ(document.Modified, c.result.size() == 3);
    }
}

TEST_F(ClipboardCommandsTest, EmptyPayloadPastesNothingButRenumbers)
{
    Fill({"0"});
    // Version 1 with a count of 0: a well-formed payload holding no positions.
    clipboard.Content = std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
    document.Project.PositionsDeleted = 0;
    commands.OnEditPaste({});
    EXPECT_EQ(Texts(document.Project), (Strings{"0"}));
    // Even pasting nothing renumbers, which marks the document modified and refreshes the list.
    EXPECT_TRUE(document.Modified);
    EXPECT_EQ(document.Refreshes, 1);
    EXPECT_FALSE(ReportedInternalError());
}

TEST_F(ClipboardCommandsTest, RefusedPayloadChangesNothing)
{
    Fill({"0"});
    CMemStream payload;
    const CSharedBytes first = listtest::Free("neu");
    const CSharedBytes second = listtest::Free("kaputt");
    WriteClipboardPositions(payload, {first, second});
    std::string bytes(reinterpret_cast<const char*>(payload.GetBuffer()), payload.GetLength());
    // Cutting the last byte leaves the second position's size field pointing past the end of the
    // payload.
    bytes.resize(bytes.size() - 1); // the second position ends short

    // Also tried: a payload whose count of 2 has no positions after it.
    for (const std::string& damaged : {bytes, std::string("\x02\x00\x00\x00\x00\x00\x00\x00", 8)}) {
        clipboard.Content = damaged;
        Settle();
        commands.OnEditPaste({});
        // Either damage is refused whole: an error is reported, the intact first position is not
        // pasted either, and the list is not refreshed.
        EXPECT_TRUE(ReportedInternalError());
        EXPECT_EQ(Texts(document.Project), (Strings{"0"}));
        EXPECT_FALSE(document.Modified);
        EXPECT_EQ(document.Refreshes, 0);
    }
}

TEST_F(ClipboardCommandsTest, CutAndPastedPositionsComeBackByteForByteEvenWhenOneDoesNotRead)
{
    // Three free positions, the second 8 bytes short, as a damaged project file leaves it in the project.
    const std::string first = BytesOf(listtest::Free("0"));
    const std::string full = BytesOf(listtest::Free("1"));
    // Dropping the last 8 bytes makes a blob the position reader refuses, as the assertion below
    // checks.
    const std::string damaged = full.substr(0, full.size() - 8);
    const std::string third = BytesOf(listtest::Free("2"));
    ASSERT_FALSE(Readable(damaged));
    const CDiscountSettings discounts;
    const Strings stored{first, damaged, third};

    struct Case {
        const char* what;
        std::vector<int> cut;
        std::vector<int> pasteBefore; // the selection at paste time
        MessageAnswer answer;
        Strings result;
    };
    // The paste selection is an index in the shortened project: cutting index 1 and pasting before
    // index 1 puts the damaged blob back between the first and the third.
    const Case cases[] = {
        {"damaged back in place", {1}, {1}, MessageAnswer::Yes, {first, damaged, third}},
        {"damaged to the end", {1}, {0}, MessageAnswer::No, {first, third, damaged}},
        {"damaged to the start", {1}, {0}, MessageAnswer::Yes, {damaged, first, third}},
        {"first two back in place", {0, 1}, {0}, MessageAnswer::Yes, {first, damaged, third}},
        {"first two to the end", {0, 1}, {}, MessageAnswer::Yes, {third, first, damaged}},
    };
    for (const Case& c : cases) {
        document.Project.RemoveAllPositions();
        for (const std::string& bytes : stored) {
            // Stored through a shared copy so the project holds exactly these bytes, damaged or
            // not.
            document.Project.AppendPosition(SharedCopy(CByteReader(bytes.data(), bytes.size())));
        }
        Settle();
        commands.OnEditCut(c.cut);
        EXPECT_EQ(document.Project.GetCount(), stored.size() - c.cut.size()) << c.what;
        messages.QueueAnswer(c.answer);
        commands.OnEditPaste(c.pasteBefore);
        // Compared as bytes: the damaged blob must survive cut and paste unchanged, wherever it
        // lands.
        EXPECT_EQ(StoredBytes(document.Project), c.result) << c.what;
        EXPECT_FALSE(ReportedInternalError()) << c.what;

        // The list still shows a row for each position, the damaged one saying that it does not read, and the
        // renumbering reports the damaged position as the opened file did.
        const CPositionListRows rows(document.Project, discounts, 1);
        EXPECT_EQ(rows.RowCount(), 3u) << c.what;
        for (std::size_t i = 0; i < c.result.size(); ++i) {
            const std::vector<ListLine> lines = rows.FormatPosition(i);
            ASSERT_EQ(lines.size(), 1u) << c.what;
            // Exactly the damaged position's row shows the unreadable marker text; every other row
            // shows its own.
            EXPECT_EQ(lines[0].Texts[ListColumnIndex::Description] == UnreadablePositionText, c.result[i] == damaged)
                << c.what;
        }
        EXPECT_EQ(document.Project.Renumber(0, testPlugIns.Registry()), 0) << c.what;
    }
}

TEST_F(ClipboardCommandsTest, PasteWithoutPositionsOnTheClipboardIsReported)
{
    Fill({"0"});
    // The clipboard was never written, so paste reports an error and the project keeps its one
    // position.
    commands.OnEditPaste({});
    EXPECT_TRUE(ReportedInternalError());
    EXPECT_EQ(document.Project.GetCount(), 1u);
}

TEST_F(ClipboardCommandsTest, PastedTitleSumIsRebuiltForItsNewPlace)
{
    document.Project.AppendPosition(listtest::Free("A"));
    document.Project.AppendPosition(listtest::Title("Titel"));
    document.Project.AppendPosition(listtest::Free("B"));
    document.Project.AppendPosition(listtest::TitleSum());
    // Renumbered from 1 so the title sum's text names the range it covers.
    document.Project.Renumber(1, testPlugIns.Registry());
    ASSERT_EQ(listtest::TextOf(document.Project, 3), "Summe ab 1");
    // The sum is copied and then removed, and a second title and C are added, so the range on the
    // clipboard no longer fits the end of the project.
    commands.OnEditCopy({3});
    document.Project.RemovePositionAt(3);
    document.Project.AppendPosition(listtest::Title("Titel 2"));
    document.Project.AppendPosition(listtest::Free("C"));
    document.Project.Renumber(0, testPlugIns.Registry());
    // Cleared so that only rebuilds caused by the paste are recorded.
    testPlugIns.RebuiltTitleSums.clear();

    // The sum on the clipboard still covers its old range; appended after "C" it gets its new one.
    commands.OnEditPaste({});
    // The pasted sum lands at index 5 and is rebuilt there once, so its text names its new range.
    EXPECT_EQ(testPlugIns.RebuiltTitleSums, (std::vector<int>{5}));
    EXPECT_EQ(Texts(document.Project), (Strings{"A", "Titel", "B", "Titel 2", "C", "Summe ab 3"}));
}

} // namespace
