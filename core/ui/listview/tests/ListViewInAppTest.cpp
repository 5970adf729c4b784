// The position list in the running main program with the real simple plug-ins, whose dialogs a script
// fills in: positions are added, edited, copied, pasted and deleted through the list's commands, and the
// plug-ins read the list's selection through the host.

#include "core/document/PlavoraExeDoc.h"
#include "core/host/FunctionRegistry.h"
#include "core/stream/MemStream.h"
#include "core/ui/ChildFrame.h"
#include "core/ui/CommandIds.h"
#include "core/ui/DocumentManager.h"
#include "core/ui/PlavoraExeApp.h"
#include "core/ui/listview/PlavoraExeView.h"
#include "platform/Messages.h"
#include "platform/QtText.h"
#include "plugins/common/tests/DialogScript.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;
using Strings = std::vector<std::string>;

struct Dialogs : AppDialogs {
    int ShowStartScreen(const CEditionResources&) override { return 10; } // a new project
    bool EditPriceSettings(CDiscountSettings&) override { return false; }
    bool EditAddresses(CProgramSettings&) override { return false; }
    bool EditDefaults(CProgramSettings&) override { return false; }
    void EditForms() override {}
    std::optional<fs::path> AskOpenFileName(const fs::path&) override { return std::nullopt; }
    std::optional<fs::path> AskSaveFileName(const fs::path&, const std::string&) override { return saveAs; }
    bool EditProjectInfo(CProjectData&) override { return true; }
    bool ChoosePriceDisplay(int&, bool&) override { return false; }
    void ShowProjectParts(const UnitDataArray&, bool) override {}

    std::optional<fs::path> saveAs;
};

// Chooses the item with the text in the popup menu that the next command opens.
void ChooseInNextMenu(const QString& text)
{
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                menu->setActiveAction(action);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
}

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

class ListViewInAppTest : public ::testing::Test {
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

    std::vector<std::string> PositionBytes() const
    {
        std::vector<std::string> blobs;
        for (const PositionEntry& entry : document->ProjectData().GetPositions())
            blobs.emplace_back(reinterpret_cast<const char*>(entry.Data.GetData()),
                               static_cast<std::size_t>(entry.Data.GetSize()));
        return blobs;
    }

    ListViewInAppTest() { QApplication::clipboard()->clear(); }

    // A copy of the built program folder with the edition library, the plug-ins and the demo data.
    static fs::path ProgramCopy()
    {
        QStandardPaths::setTestModeEnabled(true);
        const fs::path built = PLAVORA_PROGRAM_DIR;
        const fs::path copy = fs::path(PLAVORA_TEST_BINARY_DIR) / "program-copy";
        fs::remove_all(copy);
        fs::create_directories(copy / "Projekte");
        fs::copy_file(built / "PlavoraExe.so", copy / "PlavoraExe.so");
        for (const char* data : {"PlugIns", "ProgData", "Resource", "Formulare"})
            fs::copy(built / data, copy / data, fs::copy_options::recursive);
        return copy;
    }

    void Start()
    {
        ASSERT_TRUE(app.InitInstance());
        messages.Clear(); // the combination plug-in is not part of this build yet
        ASSERT_NE(app.Documents()->ActiveFrame(), nullptr);
        view = dynamic_cast<CPlavoraExeView*>(&app.Documents()->ActiveFrame()->View());
        ASSERT_NE(view, nullptr);
        document = app.Documents()->ActiveDocument();
    }

    QTreeWidget& List() const { return *view->findChild<QTreeWidget*>(QStringLiteral("List1035")); }
    QPushButton& Button(int id) const
    {
        return *view->findChild<QPushButton*>(QStringLiteral("Button") + QString::number(id));
    }
    QString Total() const { return view->findChild<QLineEdit*>(QStringLiteral("Edit1044"))->text(); }

    // Each row as "number|description|total", "-" for an empty row.
    Strings Rows() const
    {
        Strings rows;
        for (int i = 0; i < List().topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = List().topLevelItem(i);
            const QString row = item->text(1) + "|" + item->text(2) + "|" + item->text(6);
            rows.push_back(row == QStringLiteral("||") ? "-" : platform::ToAnsi(row));
        }
        return rows;
    }

    void SelectRows(const std::vector<int>& rows)
    {
        List().clearSelection();
        for (const int row : rows)
            List().topLevelItem(row)->setSelected(true);
    }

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

    platform::ScriptedMessages messages;
    DialogScript script; // makes the QApplication
    fs::path folder = ProgramCopy();
    Dialogs dialogs;
    CPlavoraExeApp app{folder, "PlavoraExe", dialogs};
    CPlavoraExeView* view = nullptr;
    CPlavoraExeDoc* document = nullptr;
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

} // namespace
