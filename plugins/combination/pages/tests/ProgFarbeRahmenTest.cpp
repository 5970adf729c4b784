/*
 * Drives the programme, colour and frame selector over fake combo boxes and a fake picture, with
 * the pages catalogue opened from bytes. SetUp binds the views and fills the programme box before
 * every test, so selections by id and by user change both start from the three listed families.
 * Expected pictures are taken straight from the catalogue through PictureOf and compared with what
 * the fake picture was last given.
 */
#include "plugins/combination/pages/ProgFarbeRahmen.h"

#include "plugins/combination/catalog/FileHersteller.h"
#include "plugins/combination/pages/tests/FakeViews.h"
#include "plugins/combination/pages/tests/PagesCatalog.h"
#include "plugins/combination/strings/PlavoraStrings.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

class ProgFarbeRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(catalog.OpenBytes(PagesCatalogBytes()), 1);
        selector.Bind(programm, farbe, &rahmen, &picture);
        selector.FillProgrammCombo();
    }

    // Frame 0 means the programme's own picture; otherwise it is the picture of the frame pair
    // with that frame id, or an empty string when the programme has no such pair.
    std::string PictureOf(std::int32_t programme, std::int32_t frame) const
    {
        const ProgrammeEntry* entry = catalog.GetProgramme(programme);
        if (frame == 0)
            return std::string(catalog.GetPicture(entry->PictureOffset));
        for (const FramePair& pair : entry->FramePairs)
            if (pair.FrameProgrammeId == frame)
                return std::string(catalog.GetPicture(pair.PictureOffset));
        return {};
    }

    platform::ScriptedMessages messages;
    platform::StringTable strings = MakePlavoraStrings();
    CFileHersteller catalog{strings};
    FakeCombo programm, farbe, rahmen;
    FakePicture picture;
    // Declared after the catalogue, which it takes by reference, so the catalogue is built first.
    CProgFarbeRahmen selector{catalog};
};

} // namespace

TEST_F(ProgFarbeRahmenTest, ProgrammeListShowsSelectableFamiliesWithoutSelection)
{
    EXPECT_EQ(programm.Items, (std::vector<std::string>{"Lemra Anzeige", "Tesvar Anzeige", "Humeo IP44"}));
    EXPECT_EQ(programm.Selection, -1);
    EXPECT_EQ(selector.GetFarbeId(), 0);
    EXPECT_EQ(selector.GetRahmenId(), 0);
}

TEST_F(ProgFarbeRahmenTest, SelectingProgrammeAndFrameFillsColoursFramesAndPicture)
{
    // Colour 12 of the Lemra family with frame 11: frame 11 is the second line of colour 12's
    // frame list, so the frame box lands on index 1.
    selector.SelectProgFarbeRahmen(12, 11);
    EXPECT_EQ(programm.Selected(), "Lemra Anzeige");
    EXPECT_EQ(farbe.Items, (std::vector<std::string>{"reinweiß", "alu"}));
    EXPECT_EQ(farbe.Selected(), "alu");
    EXPECT_TRUE(farbe.Enabled);
    EXPECT_EQ(rahmen.Items, (std::vector<std::string>{"Lemra | alu", "Lemra | reinweiß"}));
    EXPECT_EQ(rahmen.Selected(), "Lemra | reinweiß");
    EXPECT_EQ(selector.GetFarbeId(), 12);
    EXPECT_EQ(selector.GetRahmenId(), 11);
    EXPECT_FALSE(picture.Shown.empty());
    EXPECT_EQ(picture.Shown, PictureOf(12, 11));
    EXPECT_TRUE(messages.Shown().empty());

    // Frames of other families, the hidden one too, are listed by their family name.
    selector.SelectProgFarbeRahmen(11, 31);
    // Colour 11 has four frame pairs against colour 12's two, so the frame list is rebuilt from
    // the chosen colour's own pairs.
    EXPECT_EQ(rahmen.Items,
              (std::vector<std::string>{"Lemra | reinweiß", "Lemra | alu", "Tesvar | cremeweiß", "Glas | Glas weiß"}));
    EXPECT_EQ(selector.GetRahmenId(), 31);
    EXPECT_EQ(picture.Shown, PictureOf(11, 31));
}

TEST_F(ProgFarbeRahmenTest, UnknownProgrammeFallsBackToTheFirstEntry)
{
    struct Case {
        std::int32_t programme;
        std::int32_t frame;
        std::size_t messagesShown;
    };
    // Programme 0 falls back without a message, while the unknown id 99 and id 31, a family left
    // out of the programme list, each show the error once.
    for (const Case& c : {Case{0, 0, 0}, Case{99, 11, 1}, Case{31, 0, 1}}) {
        messages.Clear();
        selector.SelectProgFarbeRahmen(c.programme, c.frame);
        ASSERT_EQ(messages.Shown().size(), c.messagesShown) << c.programme;
        if (c.messagesShown != 0) {
            EXPECT_EQ(messages.Shown()[0].text,
                      "Fehler beim Einstellen von Programm und Farbe!\nDer erste Eintrag wird eingestellt");
        }
        EXPECT_EQ(selector.GetFarbeId(), 11) << c.programme;
        EXPECT_EQ(selector.GetRahmenId(), 11) << c.programme;
        // Every fallback also ends on the first frame line.
        EXPECT_EQ(rahmen.Selection, 0);
    }
}

TEST_F(ProgFarbeRahmenTest, FamilyWithOneUnnamedColourShowsADisabledBlank)
{
    // Family 41 has a single colour without a name and no frame pairs.
    selector.SelectProgFarbeRahmen(41, 0);
    EXPECT_EQ(farbe.Items, std::vector<std::string>{" "});
    EXPECT_EQ(farbe.Selection, 0);
    EXPECT_FALSE(farbe.Enabled);
    EXPECT_EQ(selector.GetFarbeId(), 41);
    EXPECT_TRUE(rahmen.Items.empty());
    EXPECT_EQ(selector.GetRahmenId(), 0);
    // Without a frame the programme's own picture is shown.
    EXPECT_EQ(picture.Shown, PictureOf(41, 0));

    // Back to a family with colours: the box is enabled again.
    programm.SetSelection(0);
    // OnProgrammChange reads the programme box itself, so setting the selection first is what
    // drives it.
    selector.OnProgrammChange();
    EXPECT_TRUE(farbe.Enabled);
    EXPECT_EQ(selector.GetFarbeId(), 11);
}

TEST_F(ProgFarbeRahmenTest, UserChangesFollowProgrammeColourAndFrame)
{
    programm.SetSelection(1);
    selector.OnProgrammChange();
    EXPECT_EQ(farbe.Items, std::vector<std::string>{"cremeweiß"});
    EXPECT_EQ(selector.GetFarbeId(), 21);
    // A programme change picks the first colour and, with it, that colour's first frame.
    EXPECT_EQ(selector.GetRahmenId(), 21);

    programm.SetSelection(0);
    selector.OnProgrammChange();
    farbe.SetSelection(1);
    selector.OnFarbeChange();
    EXPECT_EQ(selector.GetFarbeId(), 12);
    EXPECT_EQ(selector.GetRahmenId(), 12);
    rahmen.SetSelection(1);
    selector.OnRahmenChange();
    EXPECT_EQ(selector.GetRahmenId(), 11);
    EXPECT_EQ(picture.Shown, PictureOf(12, 11));

    // No frame line chosen: no frame, and the picture of the missing pair is not shown.
    rahmen.SetSelection(-1);
    selector.OnRahmenChange();
    EXPECT_EQ(selector.GetRahmenId(), 0);
    EXPECT_EQ(picture.Shown, PictureOf(12, 0));

    // No programme: everything empties.
    programm.SetSelection(-1);
    selector.OnProgrammChange();
    EXPECT_TRUE(farbe.Items.empty());
    EXPECT_TRUE(rahmen.Items.empty());
    EXPECT_EQ(selector.GetFarbeId(), 0);
    EXPECT_TRUE(picture.Shown.empty());
}

TEST_F(ProgFarbeRahmenTest, WithoutFrameComboTheFrameIsNone)
{
    CProgFarbeRahmen plain(catalog);
    FakeCombo programm2, farbe2;
    // Both optional views are passed as nullptr; the colour is still set from the request, while
    // frame 12 is ignored.
    plain.Bind(programm2, farbe2, nullptr, nullptr);
    plain.FillProgrammCombo();
    plain.SelectProgFarbeRahmen(11, 12);
    EXPECT_EQ(plain.GetFarbeId(), 11);
    EXPECT_EQ(plain.GetRahmenId(), 0);
}
