/*
 * Drives CKombinationPageController through FakePageView the way a user would. A test sets view
 * fields such as combo selections, the amount or a template choice, then calls the matching On...
 * handler. It then checks the view, the combination through K(), the positions the host received,
 * the shown messages and the defaults kept for the next page. Open must come after any Load and
 * after setting the host's target or preset, because Start fills the view from these. Store writes
 * an evaluated combination into a stream so that Load can read it as stored position data.
 */
#include "plugins/combination/pages/KombinationPageController.h"

#include "core/settings/tests/TempFolder.h"
#include "core/stream/MemStream.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/pages/KombinationPageView.h"
#include "plugins/combination/pages/TemplateText.h"
#include "plugins/combination/pages/tests/FakeViews.h"
#include "plugins/combination/pages/tests/PagesFixture.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

using namespace combination;

namespace {

class KombinationPageControllerTest : public PagesFixture {
protected:
    // Start fills the combos and texts from a loaded combination or, when none was loaded, from
    // the page defaults.
    CKombinationPageController& Open()
    {
        controller.Start();
        return controller;
    }
    // Stored combination data of a new controller's combination after the setup.
    void Store(const std::function<void(CKombination&)>& setup, CMemStream& data)
    {
        // A separate combination, so the controller's own one stays untouched until Load.
        CKombination kombination(katalog, strings, exe);
        setup(kombination);
        // Evaluated before writing so that the stored statuses match the devices.
        kombination.Evaluate();
        ASSERT_TRUE(kombination.WriteData(data));
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : messages.Shown())
            texts.push_back(platform::Utf8FromAnsi(message.text));
        return texts;
    }
    CKombination& K() { return controller.Kombination(); }
    // Keeps only the text of each description line, for comparison with plain strings.
    static std::vector<std::string> LineTexts(const DescriptionLineArray& lines)
    {
        std::vector<std::string> texts;
        for (const DescriptionLine& line : lines)
            texts.push_back(line.Text);
        return texts;
    }

    FakePageView view;
    CKombinationPageController controller{context, view};
};

} // namespace

TEST_F(KombinationPageControllerTest, NewCombinationStartsFromThePageDefaults)
{
    // Insert programme, frame programme, orientation and gangs, in that order, as the checks on
    // K() below and on the defaults after saving confirm.
    defaults = {12, 11, Horizontal, 3};
    // The host's proposed number appears in ManualNr with the box ticked.
    exe.Context.SetPreset("7.1");
    Open();
    EXPECT_EQ(view.FormatCombo.Items, (std::vector<std::string>{"1-fach", "2-fach", "3-fach", "4-fach", "5-fach"}));
    EXPECT_EQ(view.AusrichtungCombo.Items, (std::vector<std::string>{"senkrecht", "waagerecht"}));
    EXPECT_EQ(view.FormatCombo.Selected(), "3-fach");
    EXPECT_EQ(view.AusrichtungCombo.Selected(), "waagerecht");
    // Programme 12 has colour AL (alu) in the test catalogue, and frame programme 11 is the
    // reinweiß one of Lemra.
    EXPECT_EQ(view.FarbeCombo.Selected(), "alu");
    EXPECT_EQ(view.RahmenCombo.Selected(), "Lemra | reinweiß");
    EXPECT_EQ(view.Amount, "1");
    EXPECT_TRUE(view.ManualNrChecked);
    EXPECT_TRUE(view.ManualNrEnabled);
    EXPECT_EQ(view.ManualNr, "7.1");
    EXPECT_EQ(view.SaveText, "");
    EXPECT_FALSE(view.DesignShown);
    EXPECT_TRUE(view.FrameShown);

    EXPECT_TRUE(K().IsKombination());
    EXPECT_EQ(K().GetGangs(), 3);
    EXPECT_EQ(K().GetOrientation(), Horizontal);
    EXPECT_EQ(K().GetInsertProgramme(), 12);
    EXPECT_EQ(K().GetFrameProgramme(), 11);
    // Three empty inserts, each followed by an empty line, then the frame.
    ASSERT_EQ(view.Texts.size(), 7u);
    EXPECT_EQ(view.Texts[0], "1) Leer ");
    EXPECT_EQ(view.Texts[1], "");
    EXPECT_EQ(view.Texts[6].rfind("Rahmen 3-fach waagerecht", 0), 0u) << view.Texts[6];
    // Rahmen 3-fach is listed at 8,10, and ten times that gives 81.00.
    EXPECT_EQ(view.UnitPrice, "81.00"); // the frame alone, at ten times its list price
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(KombinationPageControllerTest, StoredCompleteDeviceIsEditedInPlace)
{
    CMemStream data;
    Store(
        [](CKombination& k) {
            k.SetType(PositionKind::CompleteDevice);
            k.SetInsertProgramme(11);
            k.GetSegment(1)->DeviceId = 50011;
        },
        data);
    // Amount 3, manual number flag 1 and number A-7 come back in the view as "3", a ticked box and
    // "A-7".
    ASSERT_TRUE(controller.Load(data, 3.0, 1, "A-7"));
    // Replace mode makes the save button read "Ersetzen".
    exe.Context.SetTarget(SaveMode::Replace, 4);
    Open();
    EXPECT_EQ(view.SaveText, "Ersetzen");
    EXPECT_EQ(view.FormatCombo.Selection, 0);
    EXPECT_FALSE(view.FrameEnabled);
    EXPECT_FALSE(view.FrameShown);
    EXPECT_EQ(view.Amount, "3");
    EXPECT_TRUE(view.ManualNrChecked);
    EXPECT_EQ(view.ManualNr, "A-7");
    EXPECT_TRUE(K().IsDevice());
    EXPECT_EQ(K().GetSegmentStatus(1), SegmentStatus::Ok);

    // Choosing 2-fach drops the device for an empty two-gang combination.
    view.FormatCombo.SetSelection(1);
    controller.OnFormatChange();
    EXPECT_TRUE(K().IsKombination());
    EXPECT_EQ(K().GetGangs(), 2);
    EXPECT_EQ(K().GetSegment(1)->DeviceId, 0);
    EXPECT_TRUE(view.FrameShown);
    EXPECT_FALSE(view.FrameEnabled); // stays disabled while the page lives
}

TEST_F(KombinationPageControllerTest, RefusedDataLeavesNothingToEdit)
{
    CMemStream data;
    // Only a version number is written; the controller refuses it and keeps no combination to
    // edit.
    data.WriteInt(2); // version 2
    EXPECT_FALSE(controller.Load(data, 1.0, 0, ""));
    EXPECT_FALSE(controller.IsEditing());
}

TEST_F(KombinationPageControllerTest, ClicksOpenTheDeviceDialogForTheirSegment)
{
    defaults = {11, 11, Vertical, 3};
    Open();
    // Set after Open and followed by Refresh, so the page redraws with the double socket spanning
    // gangs 1 and 2.
    K().GetSegment(1)->DeviceId = 301; // takes two gangs
    controller.Refresh();
    struct Case {
        double x, y;
        std::vector<int> opened;
        std::size_t messagesShown;
    };
    // Vertical inserts start at y 59 with a pitch of 39. y 70 hits gang 1; y 108 hits the covered
    // gang 2, which shows one message and opens no dialog; y 147 hits gang 3.
    const Case cases[] = {
        {20, 70, {1}, 0},
        {20, 59 + 39 + 10, {}, 1}, // covered by the double socket
        {20, 59 + 78 + 10, {3}, 0},
        {12, 57, {}, 0},  // the frame
        {100, 70, {}, 0}, // beside
    };
    for (const Case& c : cases) {
        view.GeraetSegments.clear();
        messages.Clear();
        controller.OnClick(c.x, c.y);
        EXPECT_EQ(view.GeraetSegments, c.opened) << c.x << "," << c.y;
        EXPECT_EQ(messages.Shown().size(), c.messagesShown);
    }
    // The dialog received the combination's insert programme.
    EXPECT_EQ(view.GeraetProgramme, 11);

    // A complete device chosen in the dialog turns the format to 1-fach.
    view.OnGeraet = [](CKombination& k, int) {
        k.SetType(PositionKind::CompleteDevice);
        k.GetSegment(1)->DeviceId = 50011;
    };
    controller.OnClick(20, 70);
    EXPECT_EQ(view.FormatCombo.Selection, 0);
    EXPECT_TRUE(K().IsDevice());
    EXPECT_FALSE(view.FrameShown);
    // Its click area spans the device.
    view.GeraetSegments.clear();
    // y 120 lies past the first gang but inside the device's 70-high area, and still opens segment
    // 1.
    controller.OnClick(20, 120);
    EXPECT_EQ(view.GeraetSegments, std::vector<int>{1});
}

TEST_F(KombinationPageControllerTest, AmountIsCheckedBeforeSaving)
{
    struct Case {
        const char* amount;
        platform::MessageAnswer answer; // to the question on an amount of 0
        std::vector<std::string> messages;
        bool saved;
    };
    const Case cases[] = {
        {"2", platform::MessageAnswer::Yes, {}, true},
        {"-1", platform::MessageAnswer::Yes, {"Menge kleiner '0' nicht möglich!"}, false},
        {"0", platform::MessageAnswer::No, {"Wirklich mit Menge '0' speichern ?"}, false},
        {"", platform::MessageAnswer::Yes, {"Wirklich mit Menge '0' speichern ?"}, true},
    };
    Open();
    for (const Case& c : cases) {
        host.Positions.clear();
        messages.Clear();
        view.Closed = 0;
        view.Amount = c.amount;
        // An answer is queued only for amounts that parse to 0, the empty text included, since
        // only these ask the question; a negative amount is refused without asking.
        if (platform::ParseInt(c.amount) == 0)
            messages.QueueAnswer(c.answer);
        controller.OnSpeichern();
        EXPECT_EQ(Messages(), c.messages) << c.amount;
        ASSERT_EQ(host.Positions.size(), c.saved ? 1u : 0u) << c.amount;
        EXPECT_EQ(view.Closed, c.saved ? 1 : 0);
        if (c.saved) {
            // The saved amount is the parsed one, so the empty text is stored as 0.
            EXPECT_EQ(ReadSaved(0).Common.Amount, platform::ParseInt(c.amount));
        }
    }
}

TEST_F(KombinationPageControllerTest, SpeichernKeepsTheCombinationAsTheNextDefaults)
{
    Open();
    view.FormatCombo.SetSelection(2);
    view.AusrichtungCombo.SetSelection(1);
    // Orientation and colour go through their handlers; after saving, the defaults hold 12 for
    // both programmes.
    controller.OnAusrichtungChange();
    view.FarbeCombo.SetSelection(1);
    controller.OnFarbeChange();
    view.ManualNrChecked = true;
    view.ManualNr = "12";
    controller.OnSpeichern();
    ASSERT_EQ(host.Positions.size(), 1u);
    const auto saved = ReadSaved(0);
    EXPECT_EQ(saved.Header.PlugInPositionID, PositionKind::Kombination);
    EXPECT_EQ(saved.Common.ManualNrFlag, 1);
    EXPECT_EQ(saved.Common.ManualNr, "12");
    EXPECT_EQ(saved.Common.Status, 4); // empty inserts
    EXPECT_EQ(defaults.InsertProgramm, 12);
    EXPECT_EQ(defaults.FrameProgramm, 12);
    EXPECT_EQ(defaults.Gangs, 3);
    EXPECT_EQ(defaults.Orientation, Horizontal);
    EXPECT_EQ(view.Closed, 1);
}

TEST_F(KombinationPageControllerTest, SpeichernNeuInsertsEachBeforeTheSameIndex)
{
    defaults = {11, 11, Vertical, 1};
    Open();
    // An appended position comes first, so the insertions have something to go before.
    exe.Context.SetTarget(SaveMode::Append, 0);
    controller.OnSpeichern(); // a first position to insert before
    // Each SpeichernNeu inserts at index 0, so 101 lands at 0, then 201 pushes it to 1, and the
    // appended position ends at 2.
    exe.Context.SetTarget(SaveMode::Insert, 0);
    view.Closed = 0;
    view.ManualNrChecked = true;
    view.ManualNr = "X";
    view.LabelField = true;
    // The label field is extra 1 of the one-gang frame device 10000001 in the test catalogue.
    controller.OnLabelFieldClicked();
    for (const char* device : {"101", "201"}) {
        K().GetSegment(1)->DeviceId = std::stoi(device);
        view.Amount = "5";
        controller.OnSpeichernNeu();
        EXPECT_EQ(view.Amount, "1");
        // After saving, the page starts a fresh combination: the amount goes back to "1", the
        // device is cleared and the page stays open.
        EXPECT_EQ(K().GetSegment(1)->DeviceId, 0);
        // The label field stays ticked for the next combination.
        EXPECT_EQ(K().GetSegment(0)->ExtrasMask, 1);
    }
    EXPECT_EQ(view.Closed, 0);
    ASSERT_EQ(host.Positions.size(), 3u);
    // The later position ends up before the earlier one, each with the label field of its frame.
    const std::vector<std::string> first = LineTexts(ReadSaved(0).Common.Lines);
    const std::vector<std::string> second = LineTexts(ReadSaved(1).Common.Lines);
    EXPECT_EQ(first.back(), "1) Steckdose (D-201)");
    EXPECT_EQ(second[second.size() - 2], "1) Schalter (E-101, W-101)");
    EXPECT_EQ(first[2], "- mit Beschriftungsfeld");
    EXPECT_EQ(second[2], "- mit Beschriftungsfeld");
    // Without a proposal of the host the typed-in number stays.
    EXPECT_EQ(view.ManualNr, "X");
}

TEST_F(KombinationPageControllerTest, UnitPriceFollowsThePriceModeAndTheErrorState)
{
    struct Case {
        int priceMode;
        std::int32_t device;
        const char* price;
    };
    // With price mode 1 and two empty gangs, the price is the two-gang frame, R-2 at 5,40 times
    // ten, giving 54.00. Mode 0 shows nothing, and an error shows "Fehler" in either mode.
    const Case cases[] = {
        {1, 0, "54.00"},
        {0, 0, ""},
        {0, 60001, "Fehler"}, // a device of another programme
        {1, 60001, "Fehler"},
    };
    defaults = {11, 11, Vertical, 2};
    Open();
    for (const Case& c : cases) {
        PriceMode() = c.priceMode;
        K().GetSegment(1)->DeviceId = c.device;
        controller.Refresh();
        EXPECT_EQ(view.UnitPrice, c.price) << c.priceMode << " " << c.device;
    }
}

TEST_F(KombinationPageControllerTest, ButtonsHandOverCopiesPartsAndChanges)
{
    defaults = {11, 11, Vertical, 1};
    Open();
    // Properties that cannot be kept: the page offers to confirm the change.
    K().GetSegment(1)->DeviceId = 111;
    K().GetSegment(1)->Properties = {1, 2};
    controller.Refresh();
    EXPECT_TRUE(view.AcknowledgeShown);
    controller.OnAcknowledge();
    // AcknowledgeYes is still false, so the fake answers no and the notice stays.
    EXPECT_TRUE(view.AcknowledgeShown); // "Nein"
    view.AcknowledgeYes = true;
    controller.OnAcknowledge();
    EXPECT_FALSE(view.AcknowledgeShown);
    // The property that could not be kept is replaced by the first entry of its choice list, 5.
    EXPECT_EQ(K().GetSegment(1)->Properties, (std::vector<std::int32_t>{1, 5}));

    controller.OnPreise();
    EXPECT_EQ(view.PricesCopy, BuildTemplateText(K()));
    controller.OnEinzelteile();
    // The taster insert comes first and the one-gang frame R-1 last.
    ASSERT_EQ(view.Parts.size(), 3u);
    EXPECT_EQ(view.Parts[0].ArticleNr, "T-111");
    EXPECT_EQ(view.Parts[2].ArticleNr, "R-1");

    // With an error the parts are not listed.
    view.Parts.clear();
    // 60001 exists only in the Humeo device list, so the segment is in error under this Lemra
    // programme.
    K().GetSegment(1)->DeviceId = 60001;
    controller.OnEinzelteile();
    EXPECT_TRUE(view.Parts.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Es sind noch Fehler enthalten!"});

    controller.OnAbbrechen();
    EXPECT_EQ(view.Closed, 2);
}

TEST_F(KombinationPageControllerTest, TemplatesKeepTheProgrammeAndTakeTheRest)
{
    defaults = {12, 12, Vertical, 2};
    Open();
    K().GetSegment(1)->DeviceId = 111;
    K().GetSegment(1)->Properties = {2, 6};
    view.LabelField = true;
    controller.OnLabelFieldClicked();
    // The exact text is pinned here, so the next step can check what OnVorlagen shows before it
    // applies a choice.
    EXPECT_EQ(BuildTemplateText(K()), "1;0;12;12;2;10000002;1;0;111;0;2;2;6;0;0;0");

    view.TemplateChosen = "2;1;41;0;1;0;0;0;50011;0;0";
    // OnVorlagen shows the current template text and then applies the chosen one; the chosen
    // text's 41 is not taken over, and the insert programme stays 12.
    controller.OnVorlagen();
    EXPECT_EQ(view.TemplateShown, "1;0;12;12;2;10000002;1;0;111;0;2;2;6;0;0;0");
    EXPECT_TRUE(K().IsDevice());
    EXPECT_EQ(K().GetSegment(1)->DeviceId, 50011);
    EXPECT_EQ(K().GetInsertProgramme(), 12);
    EXPECT_EQ(K().GetOrientation(), Horizontal);
    EXPECT_EQ(view.FormatCombo.Selection, 0);
    EXPECT_TRUE(view.WithoutFrame);
    EXPECT_FALSE(view.LabelField);

    // A single trailing ";" is accepted; the damaged cases refuse two.
    view.TemplateChosen = "1;1;11;11;3;0;0;0;101;1;0;0;0;0;201;0;1;5;";
    controller.OnVorlagen();
    EXPECT_EQ(view.FormatCombo.Selection, 2);
    EXPECT_EQ(K().GetGangs(), 3);
    EXPECT_TRUE(K().IsWithoutFrame());
    EXPECT_EQ(K().GetSegment(3)->Properties, std::vector<std::int32_t>{5});
    EXPECT_EQ(K().GetSegment(1)->ExtrasMask, 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(KombinationPageControllerTest, DamagedTemplateChangesNothing)
{
    const char* const damaged[] = {
        "",
        "1;0;11;11;6;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0", // six gangs
        "2;0;11;11;2;0;0;0;0;0;0;0;0;0",                 // a complete device of two gangs
        "3;0;11;11;1;0;0;0;0;0;0",                       // kind 3
        "1;0;11;11;1;0;0;0;101;0",                       // the last segment ends early
        "1;0;11;11;1;0;0;0;101;0;2;1",                   // a property id is missing
        "1;0;11;11;1;0;0;0;101;0;256;1",                 // more properties than a segment holds
        "1;0;11;11;1;0;0;0;101;0;0;7",                   // a field too many
        "1;0;11;11;1;0;0;0;1x1;0;0",                     // no number
        "1;0;11;11;1;0;0;0;99999999999;0;0",             // beyond int
        "1;0;11;11;1;0;0;0;101;0;0;;",                   // only one final ";" closes the text
        "1;0;11;;1;0;0;0;101;0;0",                       // an empty field
        "1;0;11;11;1;0;0;0;\"101\";0;0",                 // a quoted number
    };
    defaults = {11, 11, Vertical, 2};
    Open();
    // A known state of two gangs with a device, whose template text each refused apply must leave
    // unchanged.
    K().GetSegment(1)->DeviceId = 101;
    controller.Refresh();
    const std::string before = BuildTemplateText(K());
    for (const char* text : damaged) {
        messages.Clear();
        EXPECT_FALSE(controller.ApplyTemplateText(text)) << text;
        EXPECT_EQ(Messages(), std::vector<std::string>{"Die Vorlage ist fehlerhaft und kann nicht geladen werden."});
        EXPECT_EQ(BuildTemplateText(K()), before) << text;
        // Selection 1 is 2-fach, the format before each attempt.
        EXPECT_EQ(view.FormatCombo.Selection, 1);
    }
}

TEST_F(KombinationPageControllerTest, DesignStartsTheLanguageModulesProgramByNameWithoutAShell)
{
    Open();
    EXPECT_FALSE(view.DesignShown);
    // With no program named in the language module, nothing starts and no message appears.
    controller.OnDesign(); // no program named: nothing happens
    EXPECT_TRUE(messages.Shown().empty());

    // A name that a shell would read as two commands.
    TempFolder folder;
    // A shell would read this name as two commands and create pwned; running the file by its own
    // name creates only started.
    const char* const name = "design; touch pwned";
    std::ofstream(folder / name) << "#!/bin/sh\ntouch started\n";
    ::chmod((folder / name).c_str(), 0755);
    // String 8100 of the language module names the design program.
    std::ofstream(folder / "Plavora.lng") << "[Strings]\n8100=" << name << "\n";
    ASSERT_TRUE(strings.LoadLanguageModule(folder / "Plavora.lng"));
    // The program is started in this folder, so started is created there.
    context.Folder = folder.Path();
    FakePageView designView;
    // A fresh page, started after the language module and folder are set, so its Start sees the
    // named program.
    CKombinationPageController page(context, designView);
    page.Start();
    EXPECT_TRUE(designView.DesignShown);
    page.OnDesign();
    // The program runs apart from the test, so this polls up to 100 times at 50 ms each, five
    // seconds in all, for its file.
    for (int wait = 0; wait < 100 && !std::filesystem::exists(folder / "started"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(std::filesystem::exists(folder / "started")); // run in the plug-in's folder
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_TRUE(messages.Shown().empty());
}
