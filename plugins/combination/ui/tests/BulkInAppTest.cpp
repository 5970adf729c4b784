// The bulk changes in the running main program with the real combination plug-in on the demo catalogue: a
// project's combinations move to another programme and colour, have devices exchanged by the demo rules file
// and have their changes confirmed, each checked on the saved project file.

#include "app/tests/RunningProgram.h"
#include "core/host/FunctionRegistry.h"
#include "core/listview/ListCommandIds.h"
#include "core/position/PositionCodes.h"
#include "core/project/ProjectData.h"
#include "core/projectfile/ProjectFile.h"
#include "output/ui/tests/Screenshot.h"
#include "platform/tests/TestFiles.h"
#include "plugins/combination/bulk/tests/BulkProject.h"
#include "plugins/combination/ui/tests/UiDriver.h"
#include "widgets/shell/CommandIds.h"

#include <QComboBox>
#include <QDialog>

#include <algorithm>
#include <utility>

namespace {

using uidriver::Choose;
using uidriver::Find;

// A switch in Lemra reinweiß; a series switch beside a socket; a push button given a property that nothing
// offers, which the plug-in shows as changed.
const StoredKombination kSwitch{1, 0, 11, 11, {{10000001, 0, {}}, {101, 0, {}}}};
const StoredKombination kSeriesAndSocket{1, 0, 11, 11, {{10000002, 0, {}}, {102, 0, {}}, {201, 0, {}}}};
const StoredKombination kPushButton{1, 0, 11, 11, {{10000001, 0, {}}, {111, 0, {99}}}};

class BulkInAppTest : public RunningProgram {
protected:
    // A project file of the combinations, made with the plug-in's bytes through host function 1, saved and
    // opened again: on opening the plug-in rebuilds every position from the catalogue.
    void OpenProjectOf(const std::vector<StoredKombination>& combinations)
    {
        for (const StoredKombination& combination : combinations) {
            const std::string bytes = KombinationPosition(combination);
            ASSERT_EQ(ExeRegistry().CallExeFunction(0, 0, HostFunction::AddPosition, 0, 0, ToExeArg(bytes.data()),
                                                    static_cast<ExeArg>(bytes.size())),
                      0);
        }
        dialogs.saveAs = folder / "Projekte" / "Umbau.spr";
        ASSERT_TRUE(app.Documents()->OnFileSave(*document));
        ASSERT_TRUE(app.Documents()->CloseDocument(*document));
        document = app.Documents()->OpenDocumentFile(*dialogs.saveAs);
        ASSERT_NE(document, nullptr);
        FindView();
    }

    // Marks the first row of each position in the list; a combination shows one row per line of its text.
    void SelectPositions(const std::vector<int>& positions)
    {
        std::vector<int> rows;
        int position = -1;
        for (int row = 0; row < RowCount(); ++row) {
            if (Text(row, 1).isEmpty())
                continue;
            if (std::find(positions.begin(), positions.end(), ++position) != positions.end())
                rows.push_back(row);
        }
        ASSERT_EQ(rows.size(), positions.size());
        SelectRows(rows);
    }

    // The positions of the project as the program saves it.
    std::vector<SavedPosition> SavedProject()
    {
        EXPECT_TRUE(app.Documents()->OnFileSave(*document));
        CMemStream file;
        const std::string bytes = ReadTestFile(*dialogs.saveAs);
        file.LoadFromBytes(bytes.data(), bytes.size());
        CProjectData project;
        EXPECT_EQ(ReadProjectFile(std::move(file), project, {}), 1);
        std::vector<SavedPosition> positions;
        for (const PositionEntry& entry : project.GetPositions())
            positions.push_back(ReadSaved(std::string(reinterpret_cast<const char*>(entry.Data.GetData()),
                                                      static_cast<std::size_t>(entry.Data.GetSize()))));
        return positions;
    }
};

TEST_F(BulkInAppTest, ProgrammeChangeRulesAndConfirmationReachTheSavedProject)
{
    Start();
    OpenProjectOf({kSwitch, kSeriesAndSocket, kPushButton});
    const std::vector<SavedPosition> opened = SavedProject();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].Common.Status, PositionStatus::Incomplete) << "the push button's properties were set anew";

    // The switch alone moves to Tesvar cremeweiß with the first frame offered.
    SelectPositions({0});
    script.Then([](QDialog& dialog) {
        Choose(*Find<QComboBox>(dialog, "Combo1010"), QStringLiteral("Tesvar"));
        Choose(*Find<QComboBox>(dialog, "Combo1011"), QStringLiteral("cremeweiß"));
        SaveScreenshot(dialog, "app_dlg9011");
        DialogScript::Click(dialog, "Button1006");
        DialogScript::Click(dialog, "Button2");
    });
    Button(ListCommand::ChangeProgramColorButton).click();
    EXPECT_TRUE(script.Done());

    // The demo rules exchange the series switch for the on/off switch in the marked combination.
    SelectPositions({1});
    script.Then([](QDialog& dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1171")->currentText(), QStringLiteral("Schalter"));
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1172")->currentText(),
                  QStringLiteral("Serienschalter gegen Aus-/Wechselschalter tauschen"));
        SaveScreenshot(dialog, "app_dlg9016");
        // The list box is as wide as the longest sub-action of any action.
        Choose(*Find<QComboBox>(dialog, "Combo1171"), QStringLiteral("Komplettgeräte"));
        Choose(*Find<QComboBox>(dialog, "Combo1172"),
               QStringLiteral("Aufputz-Serienschalter gegen Aufputz-Aus-/Wechselschalter tauschen"));
        SaveScreenshot(dialog, "app_dlg9016_komplettgeraete");
        Choose(*Find<QComboBox>(dialog, "Combo1171"), QStringLiteral("Schalter"));
        DialogScript::Click(dialog, "Button1173");
        DialogScript::Click(dialog, "Button2");
    });
    Button(ListCommand::ChangeFunctionsButton).click();
    EXPECT_TRUE(script.Done());

    const std::vector<SavedPosition> changed = SavedProject();
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[0].Data.InsertProgramme, 21);
    EXPECT_EQ(changed[0].Data.FrameProgramme, 21);
    EXPECT_EQ(changed[0].Data.Segments, kSwitch.Segments);
    EXPECT_EQ(changed[1].Data.InsertProgramme, 11);
    EXPECT_EQ(changed[1].Data.Segments.at(1).Device, 101);
    EXPECT_EQ(changed[1].Data.Segments.at(2), kSeriesAndSocket.Segments.at(2));
    EXPECT_EQ(changed[2].Data.Segments, opened[2].Data.Segments);

    // "Ja" confirms every combination of the project: the push button takes the properties set anew.
    script.Then([](QDialog& question) { DialogScript::Click(question, "IDOK"); });
    ASSERT_TRUE(app.RouteCommand(CommandId::AcknowledgeChangesButton));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.Unscripted(), 0);

    const std::vector<SavedPosition> confirmed = SavedProject();
    ASSERT_EQ(confirmed.size(), 3u);
    EXPECT_NE(confirmed[2].Data.Segments.at(1).Properties, kPushButton.Segments.at(1).Properties);
    EXPECT_FALSE(confirmed[2].Data.Segments.at(1).Properties.empty());
    for (std::size_t i = 0; i < confirmed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(confirmed[i].Common.Status, PositionStatus::Correct);
        EXPECT_EQ(confirmed[i].Common.Amount, 3.0);
        EXPECT_EQ(confirmed[i].Common.ManualNr, "K-7");
    }
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
}

} // namespace
