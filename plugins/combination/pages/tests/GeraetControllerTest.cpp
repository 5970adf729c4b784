/*
 * Drives CGeraetController through FakeGeraetView, on the test catalogue of PagesFixture. Each
 * test builds a combination with Make, places devices with Put and opens the controller on one
 * segment with Open. It then plays the user by setting the view's fields and calling the matching
 * handler. Finally it checks what the controller wrote to the view, to the combination and to the
 * messages shown. Evaluate runs after each change to the combination, so the controller starts on
 * current segment statuses.
 */
#include "plugins/combination/pages/GeraetController.h"

#include "platform/CodePage.h"
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/pages/GeraetView.h"
#include "plugins/combination/pages/tests/FakeViews.h"
#include "plugins/combination/pages/tests/PagesFixture.h"

using namespace combination;

namespace {

class GeraetControllerTest : public PagesFixture {
protected:
    // A combination of the kind and gangs in a programme, evaluated.
    void Make(int kind, int gangs, std::int32_t programme = 11, std::int32_t orientation = Vertical)
    {
        // Insert and frame get the same programme, and Evaluate runs only after every setting is
        // in place.
        kombination.SetType(kind);
        kombination.SetGangs(gangs);
        kombination.SetInsertProgramme(programme);
        kombination.SetFrameProgramme(programme);
        kombination.SetOrientation(orientation);
        kombination.Evaluate();
    }
    void Put(int segment, std::int32_t device, std::int32_t mask = 0, std::vector<std::int32_t> properties = {})
    {
        // GetSegment is dereferenced, so the segment must exist for the gangs set by Make; index 0
        // would be the frame slot.
        CSegment& target = *kombination.GetSegment(segment);
        target.DeviceId = device;
        target.ExtrasMask = mask;
        target.Properties = std::move(properties);
        kombination.Evaluate();
    }
    CGeraetController& Open(int segment)
    {
        // The controller works on the insert programme's catalogue entry. emplace replaces the
        // controller of an earlier case, and Start fills the view.
        const ProgrammeEntry* entry = Catalog().GetProgramme(kombination.GetInsertProgramme());
        controller.emplace(kombination, segment, *entry, katalog, strings, exe, view);
        controller->Start();
        return *controller;
    }
    std::vector<std::string> Messages() const
    {
        // Messages arrive in the program's code page and are converted, so they compare against
        // UTF-8 literals.
        std::vector<std::string> texts;
        for (const auto& message : messages.Shown())
            texts.push_back(platform::Utf8FromAnsi(message.text));
        return texts;
    }

    // It is built from the fixture's catalogue, strings and exe, which as base-class members exist
    // before it.
    CKombination kombination{katalog, strings, exe};
    FakeGeraetView view;
    // Optional, so each Open can build a fresh controller over the same combination and view.
    std::optional<CGeraetController> controller;
};

} // namespace

TEST_F(GeraetControllerTest, ProgrammeFlagsChooseTheRadioButtonsAndTheTree)
{
    struct Case {
        std::int32_t programme;
        int kind;
        int radio;
        bool centralEnabled, completeEnabled;
        const char* title;
        std::size_t treeItems;
    };
    // Programme 11 offers both radio buttons, 21 only central plates, 41 only complete devices and
    // 31 neither. The tree sizes match DeviceTreeTest: 7 items for central plates and 3 for
    // complete devices.
    const Case cases[] = {
        {11, PositionKind::Kombination, GeraetRadio::CentralPlate, true, true, "Gerät (Lemra Anzeige | reinweiß)", 7},
        {11, PositionKind::CompleteDevice, GeraetRadio::CompleteDevice, true, true, "Gerät (Lemra Anzeige | reinweiß)", 3},
        {21, PositionKind::Kombination, GeraetRadio::CentralPlate, true, false, "Gerät (Tesvar Anzeige | cremeweiß)", 7},
        // Without central plates, a combination's dialog lists the complete devices.
        {41, PositionKind::Kombination, GeraetRadio::CompleteDevice, false, true, "Gerät (Humeo IP44)", 3},
        // Neither: no radio button, no tree.
        {31, PositionKind::Kombination, GeraetRadio::None, false, false, "Gerät (Glas | Glas weiß)", 0},
    };
    for (const Case& c : cases) {
        // A fresh view for each case, so no field of the previous case carries over.
        view = FakeGeraetView();
        Make(c.kind, 1, c.programme);
        Open(1);
        EXPECT_EQ(view.Radio, c.radio) << c.programme;
        EXPECT_EQ(view.RadioEnabled[0], c.centralEnabled) << c.programme;
        EXPECT_EQ(view.RadioEnabled[1], c.completeEnabled) << c.programme;
        EXPECT_EQ(view.Title, c.title);
        EXPECT_EQ(view.Tree.size(), c.treeItems) << c.programme;
        // An empty segment: nothing selected and nothing to save.
        EXPECT_EQ(view.Selected, -1);
        EXPECT_FALSE(view.Valid);
        EXPECT_FALSE(view.TotalShown);
    }
    // Opening on an empty segment shows no message in any of the cases.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(GeraetControllerTest, ExtrasThatCanStillBeAddedAreHighlighted)
{
    Make(PositionKind::Kombination, 2);
    Open(1);
    // Choose only sets the selection, so the handler is called afterwards, as the control's
    // notification would call it.
    view.Choose("Schalter");
    controller->OnTreeSelectionChanged();
    // "nirgends" is in no variant, so it is not listed.
    EXPECT_EQ(view.Extras, (std::vector<std::string>{"beleuchtet", "mit Kontrollfenster"}));
    EXPECT_EQ(view.Highlights, (std::vector<bool>{true, true}));
    EXPECT_TRUE(view.Valid);
    EXPECT_EQ(view.PartNumbers(), (std::vector<std::string>{"E-101", "W-101"}));
    EXPECT_EQ(view.Parts[0].Programme, platform::AnsiFromUtf8("Lemra Anzeige | reinweiß"));
    EXPECT_EQ(view.Parts[0].Price, "79.00"); // host prices: ten times the list price
    EXPECT_EQ(view.Texts, std::vector<std::string>{"Aus- oder Wechselschaltung"});
    EXPECT_EQ(view.Total, "Gesamtpreis: 120.00 EUR");
    EXPECT_TRUE(view.TotalShown);
    EXPECT_EQ(view.Keys, (std::vector<std::string>{"E-101", "W-101"}));

    // Ticking one extra: the other cannot be combined with it and is no longer highlighted.
    view.Checked[0] = true;
    // The tick is written straight into Checked before the handler is called, as for a click.
    controller->OnExtraToggled();
    EXPECT_EQ(view.Highlights, (std::vector<bool>{false, false}));
    // With the first extra ticked, W-102 takes the place of W-101 and G-1 is added.
    EXPECT_EQ(view.PartNumbers(), (std::vector<std::string>{"E-101", "W-102", "G-1"}));
    // Ticking it anyway makes the choice invalid.
    view.Checked[1] = true;
    controller->OnExtraToggled();
    EXPECT_FALSE(view.Valid);
    EXPECT_FALSE(view.TotalShown);
    EXPECT_TRUE(view.Parts.empty());
}

TEST_F(GeraetControllerTest, PropertiesFollowTheChoices)
{
    Make(PositionKind::Kombination, 1);
    Open(1);
    view.Choose("Taster (Auswahl)");
    controller->OnTreeSelectionChanged();
    EXPECT_TRUE(view.P1Shown);
    // The first property list starts on its first entry.
    EXPECT_EQ(view.P1.Items, (std::vector<std::string>{"Symbol: ohne", "Symbol: Licht"}));
    EXPECT_EQ(view.P1.Selection, 0);
    // The choice adds a variant without lists of its own, so the second list of the device follows.
    EXPECT_TRUE(view.P2Shown);
    EXPECT_EQ(view.P2.Items, (std::vector<std::string>{"Beleuchtung: ohne", "Beleuchtung: Glimmlampe"}));
    EXPECT_EQ(view.PartNumbers(), (std::vector<std::string>{"T-111", "S-1"}));

    // SetSelection followed by the handler plays the user picking the second entry of each list.
    view.P1.SetSelection(1);
    controller->OnProperty1Changed();
    view.P2.SetSelection(1);
    controller->OnProperty2Changed();
    EXPECT_EQ(view.PartNumbers(), (std::vector<std::string>{"T-111", "S-2", "G-1"}));
    EXPECT_EQ(view.Texts, (std::vector<std::string>{"Symbol: Licht", "Beleuchtung: Glimmlampe"}));

    controller->OnOk();
    EXPECT_EQ(view.Ended, 1);
    const CSegment& taken = *kombination.GetSegment(1);
    EXPECT_EQ(taken.DeviceId, 111);
    // Properties are stored as the ids of the chosen entries: 2 from the first list and 6 from the
    // second.
    EXPECT_EQ(taken.Properties, (std::vector<std::int32_t>{2, 6}));
    EXPECT_EQ(taken.Status, SegmentStatus::Ok);
}

TEST_F(GeraetControllerTest, LoadingASegmentReportsWhatCannotBeShown)
{
    struct Case {
        std::int32_t device;
        std::int32_t mask;
        std::vector<std::int32_t> properties;
        std::vector<std::string> messages;
        int selectedProperty;
    };
    // Each case holds the stored device, extras mask and properties, the messages expected on
    // opening, and the expected selection of the first property list (-1 skips that check). In
    // mask 4 | 1, bit 1 ticks "beleuchtet" and bit 4 is "nirgends", which no variant has, so it is
    // reported.
    const Case cases[] = {
        {101, 1, {}, {}, -1},
        {101, 4 | 1, {}, {"Folgende Extras konnten nicht gesetzt werden:\n- nirgends"}, -1},
        // Two choices of one list: the first wins, the other cannot be set; the second list sets its first.
        {111, 0, {1, 2},
         {"Folgende Eigenschaften konnten nicht gesetzt werden:\n- Symbol: Licht\n\n"
          "Folgende Eigenschaften wurden neu gesetzt:\n- Beleuchtung: ohne"},
         0},
        {111, 0, {2, 6}, {}, 1},
        // A complete device is not in the tree of central plates.
        {50011, 0, {}, {"Das Gerät 'Bewegungsmelder' ist in diesem Schalterprogramm/Farbe nicht vorhanden!"}, -1},
    };
    for (const Case& c : cases) {
        messages.Clear();
        view = FakeGeraetView();
        Make(PositionKind::Kombination, 1);
        Put(1, c.device, c.mask, c.properties);
        Open(1);
        EXPECT_EQ(Messages(), c.messages) << c.device;
        // Only the complete device 50011 is missing from the central-plate tree.
        const bool inTree = c.device != 50011;
        EXPECT_EQ(view.Selected >= 0, inTree) << c.device;
        if (inTree) {
            EXPECT_EQ(view.Tree[static_cast<std::size_t>(view.Selected)].DeviceId, c.device);
        }
        if (c.selectedProperty >= 0) {
            EXPECT_EQ(view.P1.Selection, c.selectedProperty) << c.device;
        }
    }
    // The ticked extra of the first case.
    view = FakeGeraetView();
    // The first case again, to see which extra boxes its mask ticks.
    Make(PositionKind::Kombination, 1);
    Put(1, 101, 1);
    Open(1);
    EXPECT_EQ(view.Checked, (std::vector<bool>{true, false}));
}

TEST_F(GeraetControllerTest, DeviceOfAnotherProgrammeShowsWhereItCanBeHad)
{
    // Programme 21 lists the socket in red. Choosing it is invalid, and the texts name the
    // programmes that offer it.
    Make(PositionKind::Kombination, 1, 21);
    Open(1);
    view.Choose("Steckdose");
    controller->OnTreeSelectionChanged();
    EXPECT_FALSE(view.Valid);
    EXPECT_EQ(view.Texts,
              (std::vector<std::string>{"Nur möglich in:", "Lemra Anzeige | reinweiß", "Lemra Anzeige | alu"}));
    EXPECT_TRUE(view.Extras.empty());
}

TEST_F(GeraetControllerTest, SichernMovesOnToTheNextFreeInsert)
{
    struct Case {
        std::int32_t thirdInsert;
        int next;
    };
    // With the third insert empty, Sichern moves on to it; when that insert holds 201, the
    // controller ends on insert 1.
    for (const Case& c : {Case{0, 3}, Case{201, 1}}) {
        view = FakeGeraetView();
        Make(PositionKind::Kombination, 3);
        Put(3, c.thirdInsert);
        Open(1);
        view.Choose("Doppelsteckdose");
        controller->OnTreeSelectionChanged();
        controller->OnSichern();
        EXPECT_EQ(kombination.GetSegment(1)->DeviceId, 301);
        // The double socket covers the insert to its right, so insert 2 becomes Covered.
        EXPECT_EQ(kombination.GetSegmentStatus(2), SegmentStatus::Covered);
        EXPECT_EQ(controller->GetSegment(), c.next) << c.thirdInsert;
    }
    // A click on the covered insert says so; one on another insert edits it.
    controller->OnOverviewClick(5, 1 + 14 + 5);
    // The click just before, at y = 1 + 14 + 5, lands on the covered second insert. It only shows
    // the message, and the controller stays on insert 1.
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Dieser Einsatz ist belegt. Bearbeiten Sie den zugehörigen Haupteinsatz !"});
    EXPECT_EQ(controller->GetSegment(), 1);
    // A click at y = 1 + 28 + 5 lands on the third insert, which holds 201, so the controller
    // loads that insert and its device is selected.
    controller->OnOverviewClick(5, 1 + 28 + 5);
    EXPECT_EQ(controller->GetSegment(), 3);
    EXPECT_EQ(view.Tree[static_cast<std::size_t>(view.Selected)].DeviceId, 201);
    EXPECT_TRUE(view.Valid);
}

TEST_F(GeraetControllerTest, CompleteDeviceTurnsTheCombinationIntoADevice)
{
    Make(PositionKind::Kombination, 2);
    Put(2, 201);
    Open(2);
    // SetRadio followed by OnRadioChanged, the order in which a click notifies.
    view.SetRadio(GeraetRadio::CompleteDevice);
    controller->OnRadioChanged();
    view.Choose("Bewegungsmelder");
    controller->OnTreeSelectionChanged();
    controller->OnOk();
    // A complete device chosen on insert 2 turns the whole combination into a device, with the
    // device in segment 1, and the controller moves to segment 1.
    EXPECT_TRUE(kombination.IsDevice());
    EXPECT_EQ(kombination.GetSegment(1)->DeviceId, 50011);
    EXPECT_EQ(controller->GetSegment(), 1);
}

TEST_F(GeraetControllerTest, SichernOffersToSaveACompleteDeviceAtOnce)
{
    struct Case {
        int saveMode;
        bool yes;
        bool keep;
        int dialogs;
        std::size_t positions;
        bool keptDevice;
    };
    // Quick save is offered only when appending. Yes saves one position with the dialog's amount
    // of 4, and keep decides whether the segment holds on to the device. No saves nothing, and in
    // Replace mode no dialog runs.
    const Case cases[] = {
        {SaveMode::Append, true, true, 1, 1, true},
        {SaveMode::Append, true, false, 1, 1, false},
        {SaveMode::Append, false, true, 1, 0, true},
        {SaveMode::Replace, true, true, 0, 0, true}, // editing a position: no quick save
    };
    for (const Case& c : cases) {
        // Saved positions and the save target are reset for each case, since the host outlives the
        // loop.
        host.Positions.clear();
        exe.Context.SetTarget(c.saveMode, 0);
        view = FakeGeraetView();
        view.QuickSaveYes = c.yes;
        view.Keep = c.keep;
        view.QuickAmount = 4;
        Make(PositionKind::CompleteDevice, 1);
        Open(1);
        view.Choose("Bewegungsmelder");
        controller->OnTreeSelectionChanged();
        controller->OnSichern();
        EXPECT_EQ(view.QuickSaves, c.dialogs);
        ASSERT_EQ(host.Positions.size(), c.positions);
        EXPECT_EQ(kombination.GetSegment(1)->DeviceId, c.keptDevice ? 50011 : 0);
        if (c.positions == 1) {
            const SavedPosition saved = ReadSaved(0);
            EXPECT_EQ(saved.Header.PlugInPositionID, PositionKind::CompleteDevice);
            EXPECT_EQ(saved.Common.Amount, 4.0);
            EXPECT_EQ(saved.Common.ManualNrFlag, 0);
        }
    }
}

TEST_F(GeraetControllerTest, LeerenAsksAndEmptiesTheSegment)
{
    // No keeps the device in place; Yes empties the segment and leaves nothing selected in the
    // tree.
    for (const platform::MessageAnswer answer : {platform::MessageAnswer::No, platform::MessageAnswer::Yes}) {
        messages.Clear();
        view = FakeGeraetView();
        Make(PositionKind::Kombination, 2);
        Put(2, 101, 1);
        Open(2);
        // The answer is queued before OnLeeren asks, so the scripted question gets it.
        messages.QueueAnswer(answer);
        controller->OnLeeren();
        ASSERT_EQ(Messages(), std::vector<std::string>{"Aktuelles Segment 2 wirklich leeren ?"});
        const bool cleared = answer == platform::MessageAnswer::Yes;
        EXPECT_EQ(kombination.GetSegment(2)->DeviceId, cleared ? 0 : 101);
        EXPECT_EQ(view.Selected >= 0, !cleared);
    }
}

TEST_F(GeraetControllerTest, WithoutPricesThePriceColumnIsEmptyAndTheTotalHidden)
{
    // Price mode 0 leaves the price column empty and hides the total, while the parts stay listed
    // and the choice stays valid.
    PriceMode() = 0;
    Make(PositionKind::Kombination, 1);
    Put(1, 101);
    Open(1);
    EXPECT_TRUE(view.Valid);
    ASSERT_EQ(view.Parts.size(), 2u);
    EXPECT_EQ(view.Parts[0].Price, "");
    EXPECT_FALSE(view.TotalShown);
}

TEST_F(GeraetControllerTest, OverviewShowsTheInsertsWithTheEditedOneInCyan)
{
    Make(PositionKind::Kombination, 3, 11, Horizontal);
    Put(1, 301); // no horizontal variant: an error
    Put(2, 201);
    Open(2);
    const std::vector<DrawnShape> shapes = controller->Overview();
    ASSERT_EQ(shapes.size(), 3u);
    const DluRect second = shapes[1].Rect;
    EXPECT_EQ((std::vector<int>{second.Left, second.Top, second.Right, second.Bottom}),
              (std::vector<int>{17, 1, 29, 13}));
    EXPECT_EQ(shapes[0].Fill, DrawingColour::Error);
    EXPECT_EQ(shapes[1].Fill, DrawingColour::Ok);
    // The edited insert keeps its status fill and is outlined with the cyan pen.
    EXPECT_EQ(shapes[1].Pen, DrawingColour::Editing);
    EXPECT_EQ(shapes[1].Texts[0].Text, "2");
    // The empty third insert is an ellipse with a black pen and light grey text.
    EXPECT_TRUE(shapes[2].Ellipse);
    EXPECT_EQ(shapes[2].Pen, DrawingColour::Black);
    EXPECT_EQ(shapes[2].TextColour, DrawingColour::LightGrey);
}
