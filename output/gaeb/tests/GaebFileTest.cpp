/*
 * Tests BuildGaebFile and its outline helpers against record strings assembled field by field: B
 * gives blanks, Pad fills a text field to its width, and Title, Position and Other build the
 * ExportRows. Each built file also goes through CheckGaebLines, which checks the record structure
 * apart from the writer. The cases cover a whole cost estimate record by record, the bill of
 * quantities header, outline masks and their cut, short and long text limits, field widths,
 * rounding and refused values.
 */
#include "output/gaeb/GaebFile.h"

#include "output/gaeb/tests/GaebLineChecker.h"

#include <gtest/gtest.h>

namespace {

std::string B(std::size_t count)
{
    return std::string(count, ' ');
}

// A text field of the record table: the text and blanks up to the field's width.
std::string Pad(const std::string& text, std::size_t width)
{
    // Callers pass texts no longer than width; a longer text would make the unsigned subtraction
    // wrap around.
    return text + B(width - text.size());
}

ExportRow Title(const std::string& text, int level1, int level2 = 0)
{
    ExportRow row;
    row.Type = ExportRow::Title;
    row.Text = text;
    row.LevelNumbers = {level1, level2, 0, 0};
    return row;
}

ExportRow Position(const std::string& text, double quantity, const std::string& unit, double price, double total,
                   std::array<int, 4> levels, int number)
{
    ExportRow row;
    row.Type = ExportRow::Position;
    row.Text = text;
    row.Quantity = quantity;
    row.UnitText = unit;
    row.UnitPrice = price;
    row.Total = total;
    row.LevelNumbers = levels;
    row.PositionNumber = number;
    return row;
}

// A row that is neither title nor position, filled with text, total and level so that the tests
// show such rows still give no record.
ExportRow Other(int type)
{
    ExportRow row;
    row.Type = type;
    row.Text = "Summe";
    row.Total = 54.99;
    row.LevelNumbers = {1, 0, 0, 0};
    return row;
}

// Split into two literals so that "\xfc" is not read together with the following "d" as one longer
// hex escape.
const GaebProjectInfo kProject{"B\xfcrogeb\xe4ude S\xfc" "d", "P-2024-017"};

// Two rooms: two positions under the first title, a title sum, a text line and one position under the second.
std::vector<ExportRow> TwoRooms()
{
    // The text line comes straight after the second title, so it must give nothing for the "11"
    // and "12" of that title to stay adjacent.
    return {Title("Erdgeschoss", 1),
            Position("Kombination 1-fach#BR#Rahmen (reinwei\xdf)", 2.0, "Stk.", 12.50, 25.00, {1, 0, 0, 0}, 1),
            Position("Kabel", 1.5, "m", 19.99, 29.99, {1, 0, 0, 0}, 2),
            Other(ExportRow::Other),
            Title("Obergeschoss", 2),
            Other(ExportRow::TextLine),
            Position("Montage", 10.0, "Std.", 45.0, 450.0, {2, 0, 0, 0}, 1)};
}

std::string Lines(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records)
        text += record + "\r\n";
    return text;
}

void ExpectValid(const std::string& file, int phase)
{
    const std::vector<std::string> faults = CheckGaebLines(file, phase);
    // faults.front() is only evaluated when the expectation fails, that is when faults is not
    // empty.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(GaebFile, CostEstimateRecordByRecord)
{
    const GaebFileResult result = BuildGaebFile(GaebPhase::CostEstimate, kProject, TwoRooms());
    ASSERT_EQ("", result.Error);
    EXPECT_FALSE(result.MaskCut);
    // Widths {1,0,0,0,1} give the mask "1P0000000" and outline numbers such as "11" for level 1,
    // position 1. Quantities carry three decimals (2.0 as 00000002000), prices two (12.50 as
    // 0000001250, 25.00 as 000000002500). Units fill four characters ("m" as "m   "). The "#BR#"
    // splits both texts into two lines. The "Summe" and text rows give no record, and each title
    // is closed by "31" before the next "11".
    EXPECT_EQ(Lines({
                  "00" + B(8) + "82" + "L" + B(49) + "1P0000000" + "90" + " " + "000001",
                  "01" + Pad("Kostenanschlag", 40) + "01.01.90" + B(24) + "000002",
                  "02" + Pad("B\xfcrogeb\xe4ude S\xfc" "d", 60) + B(12) + "000003",
                  "11" + Pad("1", 9) + "N" + B(62) + "000004",
                  "12" + Pad("Erdgeschoss", 40) + B(32) + "000005",
                  "21" + Pad("11", 9) + "NNN" + B(9) + "00000002000" + "Stk." + B(36) + "000006",
                  "22" + Pad("11", 9) + " " + "0000001250" + B(2) + "000000002500" + B(38) + "000007",
                  "25" + Pad("Kombination 1-fach", 70) + B(2) + "000008",
                  "25" + Pad("Rahmen (reinwei\xdf)", 70) + B(2) + "000009",
                  "26" + B(3) + Pad("Kombination 1-fach", 55) + B(14) + "000010",
                  "26" + B(3) + Pad("Rahmen (reinwei\xdf)", 55) + B(14) + "000011",
                  "21" + Pad("12", 9) + "NNN" + B(9) + "00000001500" + "m   " + B(36) + "000012",
                  "22" + Pad("12", 9) + " " + "0000001999" + B(2) + "000000002999" + B(38) + "000013",
                  "25" + Pad("Kabel", 70) + B(2) + "000014",
                  "26" + B(3) + Pad("Kabel", 55) + B(14) + "000015",
                  "31" + Pad("1", 9) + B(63) + "000016",
                  "11" + Pad("2", 9) + "N" + B(62) + "000017",
                  "12" + Pad("Obergeschoss", 40) + B(32) + "000018",
                  "21" + Pad("21", 9) + "NNN" + B(9) + "00000010000" + "Std." + B(36) + "000019",
                  "22" + Pad("21", 9) + " " + "0000004500" + B(2) + "000000045000" + B(38) + "000020",
                  "25" + Pad("Montage", 70) + B(2) + "000021",
                  "26" + B(3) + Pad("Montage", 55) + B(14) + "000022",
                  "31" + Pad("2", 9) + B(63) + "000023",
              }),
              result.Text);
    ExpectValid(result.Text, 82);
}

TEST(GaebFile, BillOfQuantitiesHasNoPricesAndTheProjectAsTitle)
{
    const GaebFileResult result = BuildGaebFile(GaebPhase::BillOfQuantities, kProject, TwoRooms());
    ASSERT_EQ("", result.Error);
    // In phase 81 the "01" record holds the project description and number joined by a blank,
    // where the cost estimate has its own title.
    EXPECT_EQ(0u, result.Text.find(Lines({
                  "00" + B(8) + "81" + "L" + B(49) + "1P0000000" + "90" + " " + "000001",
                  "01" + Pad("B\xfcrogeb\xe4ude S\xfc" "d P-2024-017", 40) + "01.01.90" + B(24) + "000002",
              })));
    EXPECT_EQ(std::string::npos, result.Text.find("\r\n22"));
    EXPECT_EQ(20u * 82, result.Text.size()); // the 23 records of the cost estimate without its three "22"
    ExpectValid(result.Text, 81);
}

TEST(GaebFile, MaskAndOutlineNumbersFollowTheLargestNumbers)
{
    const std::vector<ExportRow> rows{Title("A", 12, 5), Position("p", 1, "", 0, 0, {1, 3, 0, 0}, 7),
                                      Position("q", 1, "", 0, 0, {1, 1, 0, 0}, 25)};
    // Each width is the digit count of the largest value: level 1 up to 12 gives 2, level 2 up to
    // 5 gives 1, levels 3 and 4 give 0, positions up to 25 give 2.
    const GaebDigitWidths widths = GaebDigitWidthsOf(rows);
    EXPECT_EQ((GaebDigitWidths{2, 1, 0, 0, 2}), widths);
    EXPECT_EQ("112PP0000", GaebOutlineMask(widths));
    // Position at levels 1 and 3 with number 7: "01" + "3" + "07" is padded with blanks to nine.
    EXPECT_EQ("01307    ", GaebOutlineNumber(rows[1], widths));
    EXPECT_EQ("125      ", GaebOutlineNumber(rows[0], widths)); // a title has no position number
}

TEST(GaebFile, TooManyDigitsCutTheMaskAndTheNumbers)
{
    // Widths 3, 3, 0, 0, 4: a mask of ten characters is cut to nine, and so is every outline number.
    const std::vector<ExportRow> rows{Title("A", 100, 100), Position("p", 1, "", 0, 0, {100, 100, 0, 0}, 1000)};
    const GaebDigitWidths widths = GaebDigitWidthsOf(rows);
    EXPECT_EQ((GaebDigitWidths{3, 3, 0, 0, 4}), widths);
    EXPECT_EQ("111222PPPP", GaebOutlineMask(widths));
    const GaebFileResult result = BuildGaebFile(GaebPhase::BillOfQuantities, kProject, rows);
    EXPECT_TRUE(result.MaskCut);
    // The header keeps the first nine mask characters before "90", and the position's "100" +
    // "100" + "1000" is cut to "100100100".
    EXPECT_NE(std::string::npos, result.Text.find("111222PPP90 000001\r\n"));
    EXPECT_NE(std::string::npos, result.Text.find("\r\n21100100100NNN"));
    ExpectValid(result.Text, 81);
}

TEST(GaebFile, ShortTextOfNineLinesAtMostAndLongTextInLinesOf55)
{
    // Twelve lines of short text; the last line also carries 120 more characters, so it is 128
    // long.
    std::string text = "Zeile 1";
    for (int i = 2; i <= 12; ++i)
        text += "#BR#Zeile " + std::to_string(i);
    text += std::string(120, 'x');
    const GaebFileResult result = BuildGaebFile(GaebPhase::BillOfQuantities, kProject,
                                                {Position(text, 1, "Stk.", 0, 0, {0, 0, 0, 0}, 1)});
    ExpectValid(result.Text, 81);
    const std::string note = "25" + Pad("---nicht komplett, siehe Langtext---", 70) + B(2) + "000013\r\n";
    // Records 1 to 3 are the header and 4 is the "21"; "Zeile 1" to "Zeile 8" fill records 5 to 12
    // and the note takes the ninth short-text place at 13.
    EXPECT_NE(std::string::npos, result.Text.find("25" + Pad("Zeile 8", 70) + B(2) + "000012\r\n" + note));
    // Twelve lines, the last 8 + 120 characters long, make 14 long-text lines: 55, 55 and 18 characters.
    EXPECT_NE(std::string::npos, result.Text.find(B(3) + "Zeile 12" + std::string(47, 'x') + B(14) + "000025"));
    EXPECT_NE(std::string::npos, result.Text.find(B(3) + std::string(55, 'x') + B(14) + "000026"));
    EXPECT_NE(std::string::npos, result.Text.find(B(3) + Pad(std::string(18, 'x'), 55) + B(14) + "000027\r\n"));
    // 27 records, each of 80 characters plus CRLF.
    EXPECT_EQ(27u * 82, result.Text.size());

    std::string nine = "1#BR#2#BR#3#BR#4#BR#5#BR#6#BR#7#BR#8#BR#9";
    const GaebFileResult exact = BuildGaebFile(GaebPhase::BillOfQuantities, kProject,
                                               {Position(nine, 1, "", 0, 0, {0, 0, 0, 0}, 1)});
    // The test expects the note also for a text of exactly nine lines.
    EXPECT_NE(std::string::npos, exact.Text.find("25---nicht komplett"));
}

TEST(GaebFile, EveryRecordStays80ColumnsWide)
{
    // The description and number are longer than their fields, the title holds a CRLF, the
    // position text a tab and an 80-character run, and the unit is longer than four; the checker
    // must still see 80 columns and no break inside each record.
    const GaebProjectInfo longProject{std::string(60, 'D') + "zu lang", std::string(50, 'N')};
    const std::vector<ExportRow> rows{
        Title(std::string(70, 'T') + "\r\nzweite Zeile", 1),
        Position(std::string(80, 'K') + "\tTab", 1, "Packung", 1, 1, {1, 0, 0, 0}, 1)};
    for (const GaebPhase phase : {GaebPhase::BillOfQuantities, GaebPhase::CostEstimate}) {
        const GaebFileResult result = BuildGaebFile(phase, longProject, rows);
        ASSERT_EQ("", result.Error);
        ExpectValid(result.Text, static_cast<int>(phase));
        // "Packung" is cut to its four-character unit field, followed by the 36 blanks of the "21"
        // record.
        EXPECT_NE(std::string::npos, result.Text.find("Pack" + B(36)));
    }
}

TEST(GaebFile, AmountsArePricesRoundedNeverTruncated)
{
    // 0.1 + 0.2 is not exactly 0.3 in binary, and 5.997 x 100 = 599.7 would truncate to 599; the
    // expected 300 thousandths and 000000000600 show that both values are rounded.
    const GaebFileResult result = BuildGaebFile(
        GaebPhase::CostEstimate, kProject, {Position("p", 0.1 + 0.2, "m", 19.99, 5.997, {0, 0, 0, 0}, 1)});
    ASSERT_EQ("", result.Error);
    EXPECT_NE(std::string::npos, result.Text.find("00000000300m"));
    EXPECT_NE(std::string::npos, result.Text.find(" 0000001999  000000000600 "));
}

TEST(GaebFile, ValuesOutsideTheFieldsAreRefused)
{
    struct Case {
        double quantity, price, total;
        const char* expected;
    };
    // Each case puts one value just outside its field: a negative or nine-digit quantity, a unit
    // price of 100000000.00 or -0.01, a total of 1e10. The error names the position by its outline
    // number '1', and the text stays empty.
    const Case cases[] = {
        {-1.0, 0.0, 0.0, "Die Menge -1.000 der Position '1' kann in GAEB nicht geschrieben werden "
                         "(erlaubt sind 0 bis 99999999.999)!"},
        {100000000.0, 0.0, 0.0, "Die Menge 100000000.000"},
        {1.0, 100000000.0, 0.0, "Der Einheitspreis 100000000.00 der Position '1'"},
        {1.0, 0.0, 1e10, "Der Gesamtpreis 10000000000.00 der Position '1' kann in GAEB nicht geschrieben werden "
                         "(erlaubt sind 0 bis 9999999999.99)!"},
        {1.0, -0.01, 0.0, "Der Einheitspreis -0.01"},
    };
    for (const Case& c : cases) {
        const GaebFileResult result = BuildGaebFile(
            GaebPhase::CostEstimate, kProject, {Position("p", c.quantity, "", c.price, c.total, {0, 0, 0, 0}, 1)});
        EXPECT_NE(std::string::npos, result.Error.find(c.expected)) << result.Error;
        EXPECT_EQ("", result.Text);
    }
    // Without prices, only the quantity must fit.
    EXPECT_EQ("", BuildGaebFile(GaebPhase::BillOfQuantities, kProject,
                                {Position("p", 1, "", -5, 1e12, {0, 0, 0, 0}, 1)})
                      .Error);
}

} // namespace
