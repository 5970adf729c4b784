// The position list in the running main program with the real simple plug-ins, whose dialogs a script
// fills in: positions are added, edited, copied, pasted and deleted through the list's commands, and the
// plug-ins read the list's selection through the host.

#include "app/tests/RunningProgram.h"
#include "core/host/FunctionRegistry.h"
#include "core/printdata/PrintDataBuilder.h"
#include "core/stream/MemStream.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "plugins/tests/ProjectGenerator.h"
#include "widgets/shell/CommandIds.h"

#include <QClipboard>
#include <QDialog>
#include <QTest>

namespace {

using platform::MessageAnswer;
using Strings = std::vector<std::string>;

DialogScript::Step FreePosition(const char* quantity, const char* price, const char* text)
{
    return [=](QDialog& dialog) {
        DialogScript::SetText(dialog, "Edit5000", QString::fromLatin1(quantity));
        DialogScript::SetText(dialog, "Edit5003", QString::fromLatin1(text));
        DialogScript::SetText(dialog, "Edit5004", QString::fromLatin1(price));
        DialogScript::Click(dialog, "Check5008"); // not orderable: the typed price is every price
        DialogScript::Click(dialog, "IDOK");
    };
}

DialogScript::Step TypeText(const char* text)
{
    return [=](QDialog& dialog) {
        DialogScript::SetText(dialog, "Edit11000", QString::fromUtf8(text));
        DialogScript::Click(dialog, "IDOK");
    };
}

class ListViewInAppTest : public RunningProgram {
protected:
    // A title, a free position, a text line and the title's sum, each through its plug-in's dialog.
    void AddOneOfEveryKind()
    {
        script.Then(TypeText("Küche"));
        ASSERT_TRUE(app.RouteCommand(CommandId::AddTitle));
        script.Then(FreePosition("2", "10.00", "Steckdose"));
        ChooseInNextMenu(QStringLiteral("Freie Position"));
        Button(1002).click();
        script.Then(TypeText("bauseits"));
        ChooseInNextMenu(QStringLiteral("Textzeile"));
        Button(1002).click();
        ASSERT_TRUE(app.RouteCommand(CommandId::AddTitleSum));
        EXPECT_TRUE(script.Done());
    }

    ListViewInAppTest() { QApplication::clipboard()->clear(); }

    // What a plug-in reads of the selection through host function 4.
    std::vector<int> SelectionSeenByPlugIns() const
    {
        ExeArg address = 0;
        int size = 0;
        if (ExeRegistry().CallExeFunction(0, 0, HostFunction::GetSelectedPositions, 1, ToExeArg(&address),
                                          ToExeArg(&size), 0) != 0)
            return {-1};
        CMemStream reply;
        reply.LoadFromBytes(ExeArgPointer<const void>(address), static_cast<std::size_t>(size));
        int count = 0;
        reply.ReadInt(count);
        std::vector<int> positions(static_cast<std::size_t>(count));
        for (int& position : positions)
            reply.ReadInt(position);
        return positions;
    }
};

TEST_F(ListViewInAppTest, AddEditCopyPasteAndDeletePositionsWithTheRealPlugIns)
{
    Start();
    // A title from the tool bar, a free position and a text line from the menu of "Hinzufügen", and the
    // title's sum from the tool bar.
    AddOneOfEveryKind();
    EXPECT_EQ(Rows(), (Strings{"1|K\xFC" "che|", "1.1|Steckdose|20.00", "|bauseits|", "|Titelsumme 1:|20.00"}));
    EXPECT_EQ(Total(), QStringLiteral("20.00"));
    EXPECT_TRUE(document->IsModified());

    // The plug-ins see the list's selection, each position once.
    SelectRows({1, 2});
    EXPECT_EQ(SelectionSeenByPlugIns(), (std::vector<int>{1, 2}));

    // "Bearbeiten" on the free position: a new price, and the sum follows.
    SelectRows({1});
    script.Then([](QDialog& dialog) {
        DialogScript::SetText(dialog, "Edit5004", QStringLiteral("12.50"));
        DialogScript::Click(dialog, "IDOK");
    });
    Button(1003).click();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Rows()[1], "1.1|Steckdose|25.00");
    EXPECT_EQ(Rows()[3], "|Titelsumme 1:|25.00");

    // Copy it and paste it before the title sum: the sum is rebuilt over both.
    ASSERT_TRUE(app.RouteCommand(CommandId::EditCopy));
    ASSERT_TRUE(app.IsCommandEnabled(CommandId::EditPaste));
    SelectRows({3});
    messages.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(app.RouteCommand(CommandId::EditPaste));
    EXPECT_EQ(Rows(), (Strings{"1|K\xFC" "che|", "1.1|Steckdose|25.00", "|bauseits|", "1.2|Steckdose|25.00",
                               "|Titelsumme 1:|50.00"}));
    EXPECT_EQ(Total(), QStringLiteral("50.00"));

    // Delete the text line; the plug-in consents.
    SelectRows({2});
    messages.QueueAnswer(MessageAnswer::Yes);
    Button(1004).click();
    EXPECT_EQ(Rows(), (Strings{"1|K\xFC" "che|", "1.1|Steckdose|25.00", "1.2|Steckdose|25.00",
                               "|Titelsumme 1:|50.00"}));
    ASSERT_EQ(document->ProjectData().GetCount(), 4u);

    // Cut the first free position: the sum covers what is left.
    SelectRows({1});
    ASSERT_TRUE(app.RouteCommand(CommandId::EditCut));
    EXPECT_EQ(Rows(), (Strings{"1|K\xFC" "che|", "1.1|Steckdose|25.00", "|Titelsumme 1:|25.00"}));
    EXPECT_EQ(messages.Shown().size(), 2u); // the two questions, nothing else
    EXPECT_EQ(script.Unscripted(), 0);
}

TEST_F(ListViewInAppTest, AProjectOfEveryKindIsSavedAndReopenedWithIdenticalPositions)
{
    Start();
    AddOneOfEveryKind();
    const std::vector<std::string> added = PositionBytes();
    const Strings rows = Rows();
    ASSERT_EQ(added.size(), 4u);

    dialogs.saveAs = folder / "Projekte" / "Alle Arten.spr";
    ASSERT_TRUE(app.Documents()->OnFileSave(*document));
    EXPECT_FALSE(document->IsModified());
    ASSERT_TRUE(app.Documents()->CloseDocument(*document));

    document = app.Documents()->OpenDocumentFile(*dialogs.saveAs);
    ASSERT_NE(document, nullptr);
    view = dynamic_cast<CPlavoraExeView*>(&app.Documents()->ActiveFrame()->View());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PositionBytes(), added); // every plug-in rebuilt its positions on opening
    EXPECT_EQ(Rows(), rows);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(messages.Shown().size(), 0u);
}

// A project of 10,000 positions (rooms of a title, 23 positions and the title sum, each room's rows followed by an
// empty row) opened as the user opens it: its first, a middle and its last row and its total are the print
// data's. Select-all by keys gives the plug-ins every position, in one range of the list's selection also after
// a rebuild.
TEST_F(ListViewInAppTest, LargeProjectShowsItsFirstMiddleAndLastRowAndItsTotal)
{
    Start();
    constexpr int Positions = 10000;
    const std::filesystem::path file = folder / "Projekte" / "Gross.spr";
    const std::string bytes = projectgen::GenerateProjectFile(Positions, projectgen::ProjectMix::Plain);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
    document = app.Documents()->OpenDocumentFile(file);
    ASSERT_NE(document, nullptr);
    FindView();
    QApplication::processEvents();

    std::vector<PrintRow> printed;
    double total = 0;
    CPrintDataBuilder(document->ProjectData(), app.DiscountSettings())
        .CreatePrintPositionData(printed, document->GetPriceDisplayMode(), total, nullptr, nullptr);
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(Positions));
    const auto rowOf = [](int position) { return position / 25 * 26 + position % 25; };
    const auto printedRow = [&](int position) {
        const PrintRow& row = printed[static_cast<std::size_t>(position)];
        return row.NumberText + "|" + row.DescriptionText + "|" + row.TotalText;
    };
    ASSERT_EQ(RowCount(), rowOf(Positions - 1) + 1);
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows.front(), "1|Raum 1|");
    EXPECT_EQ(rows[static_cast<std::size_t>(rowOf(5001))], printedRow(5001));
    EXPECT_EQ(rows[static_cast<std::size_t>(rowOf(5001))].substr(0, 7), "201.1|E");
    EXPECT_EQ(rows.back(), printedRow(Positions - 1));
    EXPECT_EQ(rows.back().substr(0, 17), "|Titelsumme 400:|");
    EXPECT_EQ(Total(), QString::fromStdString(platform::FormatFixed(total, 2)));

    QTest::keyClick(&List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectionSeenByPlugIns().size(), static_cast<std::size_t>(Positions));
    document->RefreshAllViews();
    EXPECT_EQ(List().selectionModel()->selection().size(), 1);
    EXPECT_EQ(SelectionSeenByPlugIns().size(), static_cast<std::size_t>(Positions));
    EXPECT_EQ(messages.Shown().size(), 0u);
}

} // namespace
