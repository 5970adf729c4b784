/*
 * Tests BuildListContent, which turns a project's positions into list rows: a row per description
 * line, bold titles and title sums, empty rows between sections, status pictures, a project light
 * colour, and price texts that follow a display mode. Positions come from the listtest blob
 * helpers, or in one case from a CPositionData record written to a stream. Layout reduces rows to
 * strings of position and description, with a star for bold and a dash for an empty row, so whole
 * layouts compare in one line. The scripted messages record what the list reports for a position
 * that does not read.
 */
#include "core/listview/ListLines.h"
#include "core/listview/PositionListRows.h"
#include "core/listview/tests/ListTestPlugIns.h"
#include "core/position/PositionData.h"
#include "core/prices/DiscountSettings.h"
#include "core/project/ProjectData.h"
#include "core/stream/MemStream.h"
#include "core/stream/tests/SharedCopy.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

using listtest::Blob;
using listtest::BlobFields;

CSharedBytes Lines(const std::vector<std::string>& lines, int status = 1)
{
    BlobFields fields;
    fields.Lines = lines;
    fields.Status = status;
    return Blob(fields);
}

class ListLinesTest : public ::testing::Test {
protected:
    // Mode 1 by default, which the price test shows writing list prices.
    ListContent Build(int mode = 1) { return BuildListContent(project, discounts, mode); }

    // Each row as its position (or "-" for an empty row) and description, for comparing layouts at a glance.
    std::vector<std::string> Layout(const ListContent& content)
    {
        std::vector<std::string> layout;
        for (const ListLine& line : content.Lines) {
            // Empty rows carry position -1.
            if (line.Position < 0)
                layout.push_back("-");
            else
                layout.push_back(std::to_string(line.Position) + (line.Bold ? "* " : " ") +
                                 line.Texts[ListColumnIndex::Description]);
        }
        return layout;
    }

    platform::ScriptedMessages messages;
    CProjectData project;
    CDiscountSettings discounts;
};

TEST_F(ListLinesTest, TitleAndTitleSumAreBoldAndSetApart)
{
    project.AppendPosition(listtest::Title("Küche"));
    project.AppendPosition(listtest::Free("Steckdose"));
    project.AppendPosition(Lines({"Rahmen", "Einsatz", "Wippe"}));
    project.AppendPosition(listtest::TitleSum());
    EXPECT_EQ(Layout(Build()),
              (std::vector<std::string>{"0* Küche", "1 Steckdose", "2 Rahmen", "2 Einsatz", "2 Wippe", "3* Summe"}));

    // The empty row after a title sum appears only with a position after it.
    project.AppendPosition(listtest::Free("Schalter"));
    EXPECT_EQ(Layout(Build()).back(), "4 Schalter");
    EXPECT_EQ(Layout(Build())[6], "-");
}

TEST_F(ListLinesTest, TitleSumFollowedByTitleGetsOneEmptyRow)
{
    project.AppendPosition(listtest::Free("Steckdose"));
    project.AppendPosition(listtest::TitleSum());
    project.AppendPosition(listtest::Title("Bad"));
    project.AppendPosition(listtest::Title("Flur"));
    // An empty row after the sum and another between the two titles; none between the free
    // position and the sum.
    EXPECT_EQ(Layout(Build()), (std::vector<std::string>{"0 Steckdose", "1* Summe", "-", "2* Bad", "-", "3* Flur"}));
}

TEST_F(ListLinesTest, FurtherDescriptionLinesTakeRowsOfTheirOwn)
{
    // Details go to the programme and colour columns.
    CPositionData record;
    record.SetHeader(1, 1, 1);
    record.SetData(0x01, 4, 0, 2.5, 2, 3, 0, 1, nullptr, {{"Rahmen", "Givo T4", "weiß"}, {"Einsatz", "", "alu"}},
                   nullptr, 0, "");
    CMemStream stream;
    record.WriteBlob(stream, nullptr);
    project.AppendPosition(SharedCopy(stream));

    // Two description lines give two rows, and only the first carries the numbers and the status
    // picture.
    const ListContent content = Build();
    ASSERT_EQ(content.Lines.size(), 2u);
    const ListLine& first = content.Lines[0];
    EXPECT_EQ(first.Picture, StatusPicture::Incomplete);
    EXPECT_EQ(first.Texts, (std::array<std::string, 7>{"3", "1", "Rahmen", "Givo T4", "weiß", "2.50", "7.50"}));
    const ListLine& second = content.Lines[1];
    EXPECT_EQ(second.Position, 0);
    EXPECT_EQ(second.Picture, StatusPicture::None);
    // The second row keeps its position index but shows only its line's text columns.
    EXPECT_EQ(second.Texts, (std::array<std::string, 7>{"", "", "Einsatz", "", "alu", "", ""}));
    EXPECT_EQ(content.TotalText, "7.50");
}

TEST_F(ListLinesTest, StatusPicturesAndTheProjectLight)
{
    struct Case {
        std::vector<int> statuses;
        std::vector<int> pictures;
        ColorRef light;
    };
    // Status 0 has no picture, 1 is correct, 4 incomplete and 2 an error; the light is green with
    // no incomplete or error position, yellow with an incomplete one, and red once any has an
    // error.
    const Case cases[] = {
        {{}, {}, ProjectLightColour::Green},
        {{0, 1}, {StatusPicture::None, StatusPicture::Correct}, ProjectLightColour::Green},
        {{1, 4}, {StatusPicture::Correct, StatusPicture::Incomplete}, ProjectLightColour::Yellow},
        {{4, 2, 4}, {StatusPicture::Incomplete, StatusPicture::Error, StatusPicture::Incomplete},
         ProjectLightColour::Red},
    };
    for (const Case& c : cases) {
        project.RemoveAllPositions();
        for (const int status : c.statuses)
            project.AppendPosition(Lines({"P"}, status));
        const ListContent content = Build();
        std::vector<int> pictures;
        for (const ListLine& line : content.Lines)
            pictures.push_back(line.Picture);
        EXPECT_EQ(pictures, c.pictures);
        EXPECT_EQ(content.ProjectLight, c.light);
    }
}

TEST_F(ListLinesTest, PricesAndPicturesFollowThePriceDisplayMode)
{
    project.AppendPosition(listtest::Free("Steckdose", 4.2));
    struct Case {
        int mode;
        const char* total;
        PricePicture picture;
        bool vat;
    };
    // Bits 1, 2 and 4 pick the list, purchase or selling price, 1 winning over 4 when both are
    // set; 8 sets WithVat; without a price bit no price texts are written.
    const Case cases[] = {
        {0, "", PricePicture::None, false},        {8, "", PricePicture::None, true},
        {1, "4.20", PricePicture::List, false},    {2 + 8, "4.20", PricePicture::Purchase, true},
        {4, "4.20", PricePicture::Selling, false}, {1 + 4, "4.20", PricePicture::List, false},
    };
    for (const Case& c : cases) {
        const ListContent content = Build(c.mode);
        EXPECT_EQ(content.TotalText, c.total) << c.mode;
        EXPECT_EQ(content.Lines[0].Texts[ListColumnIndex::UnitPrice], c.total) << c.mode;
        EXPECT_EQ(content.Lines[0].Texts[ListColumnIndex::Total], c.total) << c.mode;
        EXPECT_EQ(content.Price, c.picture) << c.mode;
        EXPECT_EQ(content.WithVat, c.vat) << c.mode;
    }
}

TEST_F(ListLinesTest, PositionWithoutDescriptionKeepsOneRow)
{
    // No description lines still yields one row for the position, and no message.
    project.AppendPosition(Lines({}));
    const ListContent content = Build();
    ASSERT_EQ(content.Lines.size(), 1u);
    EXPECT_EQ(content.Lines[0].Position, 0);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ListLinesTest, UnreadablePositionIsReportedAndStillListed)
{
    project.AppendPosition(listtest::Free("vorher"));
    CSharedBytes damaged;
    // Eight bytes the position reader refuses, placed between two good positions.
    const unsigned char bytes[] = {1, 0, 0, 0, 3, 0, 0, 0};
    damaged.CopyFrom(bytes, sizeof bytes);
    project.AppendPosition(damaged);
    project.AppendPosition(listtest::Free("nachher"));

    // The damaged position gets a row with the unreadable marker, and its neighbours keep their
    // places.
    EXPECT_EQ(Layout(Build()),
              (std::vector<std::string>{"0 vorher", std::string("1 ") + UnreadablePositionText, "2 nachher"}));
    bool reportedByTheList = false;
    // The report is recognised by the list view's name in its text.
    for (const auto& message : messages.Shown())
        reportedByTheList |= message.text.find("PlavoraExeView") != std::string::npos;
    EXPECT_TRUE(reportedByTheList);
}

} // namespace
