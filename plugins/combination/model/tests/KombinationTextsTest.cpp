// Description lines, single parts and prices of evaluated combinations.
#include "plugins/combination/model/Kombination.h"
#include "plugins/combination/model/SegmentCodes.h"
#include "plugins/combination/model/tests/ModelCatalog.h"

#include <gtest/gtest.h>

using namespace combination;

namespace {

// A line as text and its two details.
using Line = std::vector<std::string>;

class KombinationTextsTest : public ::testing::Test, protected ModelCatalog {
protected:
    // Like the evaluation fixture's Make, but with no frame switch and no check of SetGangs.
    void Make(std::vector<Insert> inserts, std::int32_t orientation = Vertical)
    {
        kombination.SetType(1);
        kombination.SetGangs(static_cast<int>(inserts.size()));
        kombination.SetOrientation(orientation);
        kombination.SetInsertProgramme(11);
        kombination.SetFrameProgramme(11);
        for (std::size_t i = 0; i < inserts.size(); ++i) {
            CSegment& segment = *kombination.GetSegment(static_cast<int>(i + 1));
            segment.DeviceId = inserts[i].Device;
            segment.ExtrasMask = inserts[i].Extras;
            segment.Properties = inserts[i].Properties;
        }
        kombination.Evaluate();
    }

    // Runs BuildTexts into the fixture's price, lines and units. A line with both details empty
    // becomes one element, any other three, which keeps the expectations short.
    std::vector<Line> Lines(TextForm form)
    {
        kombination.BuildTexts(form, price, lines, units);
        std::vector<Line> texts;
        for (const DescriptionLine& line : lines)
            if (line.Detail1.empty() && line.Detail2.empty())
                texts.push_back({line.Text});
            else
                texts.push_back({line.Text, line.Detail1, line.Detail2});
        return texts;
    }

    // Article number and amount of each unit, in the order BuildTexts produced them.
    std::vector<std::pair<std::string, double>> Amounts() const
    {
        std::vector<std::pair<std::string, double>> amounts;
        for (const UnitData& unit : units)
            amounts.emplace_back(unit.ArticleNr, unit.Amount);
        return amounts;
    }

    CKombination kombination{katalog, strings, exe};
    // Starting at -1 shows whether BuildTexts set the price; the test without a maker text expects
    // 0.
    double price = -1;
    DescriptionLineArray lines;
    UnitDataArray units;
};

const std::string kWhite = "reinwei\xDF";

// In the stored form, the combination and frame lines carry the two details. Each gang follows,
// numbered "n) " with its articles in brackets, and its further lines are indented by three
// blanks. The price is the sum of the six parts.
TEST_F(KombinationTextsTest, StoredFormOfACombination)
{
    Make({{101, 1}, {111, 0, {2, 9}}});
    EXPECT_EQ(Lines(TextForm::Stored), (std::vector<Line>{
                                           {"Kombination 2-fach senkrecht", "Lemra", kWhite},
                                           {"Rahmen 2-fach senkrecht (R-RW-2)", "Lemra", kWhite},
                                           {"1) Schalter (E-101, W-102, G-1)"},
                                           {"   - beleuchtet"},
                                           {"   NEU GESETZT: Beleuchtung: Glimmlampe"},
                                           {"   Aus- oder Wechselschaltung"},
                                           {"2) Taster (T-111, S-2)"},
                                           {"   NEU GESETZT: Beleuchtung: ohne"},
                                           {"   NICHT SETZBAR: nirgends angeboten"},
                                           {"   Symbol: Licht"},
                                       }));
    EXPECT_NEAR(price, 5.40 + 7.90 + 5.20 + 2.60 + 8.40 + 5.10, 1e-9);

    // There are six units, one per article, with the frame first. List prices are held in
    // hundredths, so 260 gives 2.60.
    ASSERT_EQ(units.size(), 6u);
    const UnitData& lamp = units[3];
    EXPECT_EQ(lamp.ArticleNr, "G-1");
    EXPECT_EQ(lamp.Description, "Glimmlampe (230 V)");
    EXPECT_EQ(lamp.Producer, "Orvex");
    EXPECT_EQ(lamp.Amount, 1.0);
    EXPECT_EQ(lamp.AmountDecimals, 0);
    EXPECT_EQ(lamp.Flags, 0);
    EXPECT_EQ(lamp.ExtraValue, 1);
    EXPECT_EQ(lamp.UnitType, 1);
    EXPECT_TRUE(lamp.UnitText.empty());
    EXPECT_EQ(lamp.ListPrice, 260 * 0.01);
    EXPECT_EQ(lamp.DiscountGroup, "10");
    ArticleRecord article;
    ASSERT_TRUE(catalog.ReadArticle(catalog.FindArticle("G-1"), article));
    EXPECT_EQ(lamp.EAN, article.Ean);
    EXPECT_EQ(units[0].ArticleNr, "R-RW-2");
    EXPECT_EQ(units[0].DiscountGroup, "12");
}

// The dialog form drops the combination line and the details, separates segments with an empty
// line and puts the frame line last. With host prices, the expected total is ten times the
// list-price sum, and the first unit's 79.0 is ten times 7.90.
TEST_F(KombinationTextsTest, DialogFormWithHostPrices)
{
    Make({{101}, {201}}, Horizontal);
    EXPECT_EQ(Lines(TextForm::Dialog), (std::vector<Line>{
                                           {"1) Schalter (E-101, W-101)"},
                                           {"   Aus- oder Wechselschaltung"},
                                           {""},
                                           {"2) Steckdose (D-201)"},
                                           {""},
                                           {"Rahmen 2-fach waagerecht (R-RW-2)"},
                                       }));
    EXPECT_NEAR(price, (7.90 + 4.10 + 6.95 + 5.40) * 10, 1e-9);
    EXPECT_NEAR(units[0].ListPrice, 79.0, 1e-9);
}

// Equal articles from all segments become one unit with their amounts added. Three 101 inserts
// give E-101 and W-101 an amount of 3, in first-seen order after the frame R-4.
TEST_F(KombinationTextsTest, EqualPartsOfAllSegmentsAreMerged)
{
    Make({{101}, {201}, {101}, {101}});
    Lines(TextForm::Stored);
    EXPECT_EQ(Amounts(), (std::vector<std::pair<std::string, double>>{
                             {"R-4", 1}, {"E-101", 3}, {"W-101", 3}, {"D-201", 1}}));
    EXPECT_NEAR(price, 11.60 + 3 * (7.90 + 4.10) + 6.95, 1e-9);
}

// Each status has its own headline: a covered gang reads "belegt", and errors name the device
// text. Only Ok segments bring parts, so the price holds two amounts. The NoVariant gang 5 still
// lists its extra, because extras are gathered for every status.
TEST_F(KombinationTextsTest, HeadlinesOfEveryStatus)
{
    Make({{301}, {}, {401}, {777}, {201, 1}});
    EXPECT_EQ(Lines(TextForm::Stored),
              (std::vector<Line>{
                  {"Kombination 5-fach senkrecht", "Lemra", kWhite},
                  {"Rahmen 5-fach senkrecht (R-5)", "Lemra", kWhite},
                  {"1) Doppelsteckdose (D-301)"},
                  {"2) belegt "},
                  {"3) Fehler: Ger\xE4t 'nur in Tesvar' in diesem Schalterprogramm nicht m\xF6glich "},
                  {"4) Fehler: Ger\xE4t 'Ger\xE4tetext nicht ermittelbar' in diesem Schalterprogramm nicht m\xF6glich "},
                  {"5) Fehler: Ger\xE4t 'Steckdose' wegen Ausrichtung oder Extras nicht m\xF6glich "},
                  {"   - mit Klappdeckel"},
              }));
    EXPECT_NEAR(price, 14.90 + 19.80, 1e-9);

    // With an empty second gang, the fifth line, after gang 1 and its text, reads "2) Leer " with
    // a trailing blank.
    Make({{101}, {}});
    EXPECT_EQ(Lines(TextForm::Stored)[4], Line{"2) Leer "});
}

// A device with its own frame replaces the frame line. When it does not span all gangs, its line
// is an error followed by a line about the boxes it takes. When it spans all gangs that line is
// absent, leaving four lines. Without a frame, the dialog form ends with "Ohne Rahmen!".
TEST_F(KombinationTextsTest, FrameLinesWithoutAFrameOfItsOwn)
{
    Make({{311}, {}, {101}});
    EXPECT_EQ(Lines(TextForm::Stored), (std::vector<Line>{
                                           {"Kombination 3-fach senkrecht", "Lemra", kWhite},
                                           {"Ger\xE4t mit integriertem Rahmen"},
                                           {"1) Fehler: Ger\xE4t 'Kombination mit Rahmen' "},
                                           {"   Belegt 2 Dosen!"},
                                           {"2) belegt "},
                                           {"3) Schalter (E-101, W-101)"},
                                           {"   Aus- oder Wechselschaltung"},
                                       }));

    Make({{311}, {}});
    EXPECT_EQ(Lines(TextForm::Stored)[2], Line{"1) Kombination mit Rahmen (K-311)"});
    EXPECT_EQ(lines.size(), 4u) << "no 'Belegt' line when the device spans all gangs";

    Make({{101}});
    kombination.SetWithFrame(false);
    kombination.Evaluate();
    EXPECT_EQ(Lines(TextForm::Dialog), (std::vector<Line>{
                                           {"1) Schalter (E-101, W-101)"},
                                           {"   Aus- oder Wechselschaltung"},
                                           {""},
                                           {"Ohne Rahmen!"},
                                       }));
}

// With a label field, the frame line lists both articles, and the frame's extras text follows
// without the three-blank indent.
TEST_F(KombinationTextsTest, FrameWithLabelField)
{
    Make({{201}});
    kombination.GetSegment(0)->ExtrasMask = 1;
    kombination.Evaluate();
    const std::vector<Line> texts = Lines(TextForm::Stored);
    EXPECT_EQ(texts[1], (Line{"Rahmen 1-fach senkrecht (R-RW-1, BF-1)", "Lemra", kWhite}));
    EXPECT_EQ(texts[2], Line{"- mit Beschriftungsfeld"});
}

// A complete device has a single headline with its orientation and article, then its texts. The
// dialog form keeps that headline without the details.
TEST_F(KombinationTextsTest, CompleteDevice)
{
    kombination.SetType(2);
    kombination.SetInsertProgramme(11);
    kombination.GetSegment(1)->DeviceId = 50011;
    kombination.Evaluate();
    EXPECT_EQ(Lines(TextForm::Stored), (std::vector<Line>{
                                           {"Komplettger\xE4t senkrecht: Bewegungsmelder (M-50011)", "Lemra", kWhite},
                                           {"Erfassungswinkel 180\xB0"},
                                       }));
    EXPECT_NEAR(price, 94.50, 1e-9);
    EXPECT_EQ(Lines(TextForm::Dialog)[0], Line{"Komplettger\xE4t senkrecht: Bewegungsmelder (M-50011)"});
}

// Orientation 0 leaves the orientation word empty in the headline, and three messages are shown.
TEST_F(KombinationTextsTest, AnUnknownOrientationIsAnInternalError)
{
    Make({{101}});
    kombination.SetOrientation(0);
    messages.Clear();
    EXPECT_EQ(Lines(TextForm::Stored)[0], (Line{"Kombination 1-fach ", "Lemra", kWhite}));
    EXPECT_EQ(messages.Shown().size(), 3u) << "once for the combination, once for each of its two segments";
}

// Check accepts the own-frame code, but BuildTexts cannot read a device text for it. The segment
// therefore turns Error there, the headline takes the error form and no parts are read.
TEST_F(KombinationTextsTest, AnOwnFrameCodeWithoutDeviceRecordIsAnErrorInItsText)
{
    CSegment segment;
    segment.DeviceId = 20009999;
    kombination.GetCheck().Check(segment, 11, Vertical);
    ASSERT_EQ(segment.Status, SegmentStatus::Ok);
    kombination.GetCheck().BuildTexts(segment, false);
    EXPECT_EQ(segment.Status, SegmentStatus::Error);
    EXPECT_EQ(kombination.GetCheck().GetTexts().Headline, "Fehler: Ger\xE4t 'Ger\xE4tetext nicht ermittelbar'");
    EXPECT_TRUE(kombination.GetCheck().GetTexts().Parts.empty());
}

// Erasing the 16 characters of that text record from the catalogue description and reopening it
// leaves the catalogue without that maker text. BuildSegmentTexts then fails, and BuildTexts
// yields no lines, no units and a price of 0.
TEST_F(KombinationTextsTest, NothingWithoutAMakerText)
{
    std::string description = kModelCatalogDescription;
    description.erase(description.find("Text | 2 | Orvex"), 16);
    ASSERT_EQ(catalog.OpenBytes(testcatalog::ProductsDat(description)), 1);
    kombination.SetType(2);
    kombination.SetInsertProgramme(11);
    kombination.GetSegment(1)->DeviceId = 50011;
    kombination.Evaluate();
    EXPECT_FALSE(kombination.BuildSegmentTexts(1, TextForm::Stored, price, lines, units));
    kombination.BuildTexts(TextForm::Stored, price, lines, units);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(price, 0);
}

} // namespace
