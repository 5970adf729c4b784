/*
 * Builds the text of a GAEB file from export rows as fixed-width records. The digit width of each
 * outline level and of the position number is taken from the largest number in any row. Those
 * widths give the outline mask in the header and pad each row's outline number. GaebWriter then
 * appends numbered records in order and closes each title before the next one. It stops at the
 * first value that does not fit its field, or when the record numbers run out; its error text then
 * becomes the result's Error instead of any text.
 */
#include "output/gaeb/GaebFile.h"

#include "core/strings/FormatText.h"
#include "output/gaeb/GaebText.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Both the outline number and the mask are nine characters wide; a longer mask is cut to this
// width and reported through MaskCut.
constexpr std::size_t kOutlineWidth = 9;
// At most nine short-text records are written per position. The ninth is always the cut note, even
// when the text has exactly nine lines.
constexpr std::size_t kShortTextLines = 9;
constexpr std::size_t kLongTextWidth = 55;
constexpr const char* kShortTextCut = "---nicht komplett, siehe Langtext---";
constexpr int kLastRecordNumber = 999999;

int DigitCount(int value)
{
    int digits = 0;
    // Zero and negative values count no digits, so a level that only ever holds 0 gets width 0 and
    // drops out of the outline; 105 gives 3.
    for (long long rest = value; rest > 0; rest /= 10)
        ++digits;
    return digits;
}

// A text field: padded with blanks or cut to its width. A control character would break the record's line,
// so it becomes a blank.
std::string Field(std::string_view text, std::size_t width)
{
    // The text is cut before control characters are replaced: "ab\tc" at width 5 becomes "ab c ".
    std::string field(text.substr(0, width));
    for (char& c : field)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    field.resize(width, ' ');
    return field;
}

std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// A zero-padded decimal field.
std::string Digits(long long value, int width)
{
    char buffer[32];
    // Pads with zeros to the width: 42 at width 6 gives 000042.
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
    return buffer;
}

// value x scale rounded half away from zero, when it fits a zero-padded field of width digits.
std::optional<long long> ScaledField(double value, double scale, int width)
{
    // Example: a quantity of 2.5 times 1000 gives 2500, which fits 11 digits. Negative values,
    // NaN, infinity and anything at or above 10^width are refused.
    const double scaled = std::round(value * scale);
    const double limit = std::pow(10.0, width);
    if (!std::isfinite(scaled) || scaled < 0.0 || scaled >= limit)
        return std::nullopt;
    return static_cast<long long>(scaled);
}

std::string_view TrimmedNumber(std::string_view number)
{
    while (!number.empty() && number.back() == ' ')
        number.remove_suffix(1);
    return number;
}

class GaebWriter {
public:
    GaebWriter(GaebPhase phase, const GaebDigitWidths& widths) : m_phase(phase), m_widths(widths) {}

    bool Record(std::string_view type, const std::string& fields)
    {
        // The check comes before counting, so 999999 is the last record number ever written.
        if (m_number >= kLastRecordNumber) {
            m_error = FormatText(platform::AnsiFromUtf8("Fehler: Die GAEB-Datei hätte mehr als %d Datensätze!"),
                                 kLastRecordNumber);
            return false;
        }
        ++m_number;
        m_text.append(type);
        m_text.append(fields);
        // Every call passes 72 characters of fields, so each record is 80 characters before its CR
        // LF.
        m_text.append(Digits(m_number, 6));
        m_text.append("\r\n");
        return true;
    }

    bool Title(const ExportRow& row)
    {
        const std::string number = GaebOutlineNumber(row, m_widths);
        // Closing the open title first means titles never nest; the 31 record carries the closed
        // title's own number.
        if (!CloseTitle())
            return false;
        m_openTitle = number;
        return Record("11", number + "N" + Blanks(62)) && Record("12", Field(row.Text, 40) + Blanks(32));
    }

    bool CloseTitle()
    {
        if (m_openTitle.empty())
            return true;
        // std::exchange empties m_openTitle, so a second CloseTitle writes nothing.
        const std::string number = std::exchange(m_openTitle, {});
        return Record("31", number + Blanks(63));
    }

    bool Position(const ExportRow& row)
    {
        const std::string number = GaebOutlineNumber(row, m_widths);
        // Three decimals in 11 digits: the largest quantity is 99999999.999.
        const auto quantity = Scaled(number, row.Quantity, 1000.0, 11, "Die Menge", 3);
        if (!quantity)
            return false;
        if (!Record("21", number + "NNN" + Blanks(9) + Digits(*quantity, 11) + Field(row.UnitText, 4) + Blanks(36)))
            return false;
        // Only phase 82 carries prices: a unit price of 1234.5 becomes 0000123450 in 10 digits.
        if (m_phase == GaebPhase::CostEstimate) {
            const auto unitPrice = Scaled(number, row.UnitPrice, 100.0, 10, "Der Einheitspreis", 2);
            // The total is only scaled when the unit price fit, so the error holds the first
            // failure.
            const auto total = unitPrice ? Scaled(number, row.Total, 100.0, 12, "Der Gesamtpreis", 2) : std::nullopt;
            if (!total || !Record("22", number + " " + Digits(*unitPrice, 10) + Blanks(2) + Digits(*total, 12) +
                                            Blanks(38)))
                return false;
        }
        std::vector<std::string> lines = SplitAtBreaks(row.Text);
        for (std::size_t i = 0; i < lines.size() && i < kShortTextLines; ++i) {
            const std::string_view line = i + 1 == kShortTextLines ? std::string_view(kShortTextCut) : lines[i];
            if (!Record("25", Field(line, 70) + Blanks(2)))
                return false;
        }
        // The short text uses the lines as split; the long text uses the same lines wrapped to 55
        // characters.
        WrapLines(lines, kLongTextWidth);
        for (const std::string& line : lines)
            if (!Record("26", Blanks(3) + Field(line, kLongTextWidth) + Blanks(14)))
                return false;
        return true;
    }

    std::string& Text() { return m_text; }
    const std::string& Error() const { return m_error; }

private:
    // The value in a field of width digits after scaling; none, with the error set, when it does not fit.
    std::optional<long long> Scaled(const std::string& number, double value, double scale, int width,
                                    const char* what, int decimals)
    {
        const auto field = ScaledField(value, scale, width);
        if (!field) {
            // The largest allowed value is (10^width - 1) / scale, e.g. 9999999999 / 100 =
            // 99999999.99 for a unit price.
            const std::string largest = platform::FormatFixed((std::pow(10.0, width) - 1.0) / scale, decimals);
            m_error = FormatText("Fehler: %s %s der Position '%s' kann in GAEB nicht geschrieben werden "
                                 "(erlaubt sind 0 bis %s)!",
                                 what, platform::FormatFixed(value, decimals), TrimmedNumber(number), largest);
        }
        return field;
    }

    GaebPhase m_phase;
    GaebDigitWidths m_widths;
    std::string m_text;
    std::string m_openTitle;
    std::string m_error;
    int m_number = 0;
};

} // namespace

GaebDigitWidths GaebDigitWidthsOf(const std::vector<ExportRow>& rows)
{
    GaebDigitWidths widths{};
    for (const ExportRow& row : rows) {
        for (std::size_t level = 0; level < row.LevelNumbers.size(); ++level)
            widths[level] = std::max(widths[level], DigitCount(row.LevelNumbers[level]));
        // Index 4 holds the position number's width; the lower indexes hold the title levels.
        widths[4] = std::max(widths[4], DigitCount(row.PositionNumber));
    }
    return widths;
}

std::string GaebOutlineMask(const GaebDigitWidths& widths)
{
    constexpr char kSigns[] = {'1', '2', '3', '4', 'P'};
    std::string mask;
    for (std::size_t i = 0; i < widths.size(); ++i)
        mask.append(static_cast<std::size_t>(widths[i]), kSigns[i]);
    // Widths 2,1,0,0,3 give "112PPP", padded to "112PPP000". A mask longer than nine characters is
    // left long so that BuildGaebFile can detect it.
    if (mask.size() < kOutlineWidth)
        mask.resize(kOutlineWidth, '0');
    return mask;
}

std::string GaebOutlineNumber(const ExportRow& row, const GaebDigitWidths& widths)
{
    std::string number;
    for (std::size_t level = 0; level < row.LevelNumbers.size(); ++level)
        if (widths[level] > 0)
            number += Digits(std::max(row.LevelNumbers[level], 0), widths[level]);
    if (row.Type != ExportRow::Title && widths[4] > 0)
        number += Digits(std::max(row.PositionNumber, 0), widths[4]);
    number.resize(kOutlineWidth, ' ');
    return number;
}

GaebFileResult BuildGaebFile(GaebPhase phase, const GaebProjectInfo& project, const std::vector<ExportRow>& rows)
{
    const GaebDigitWidths widths = GaebDigitWidthsOf(rows);
    std::string mask = GaebOutlineMask(widths);
    GaebFileResult result;
    // The mask is measured before it is cut to the header's nine characters.
    result.MaskCut = mask.size() > kOutlineWidth;
    mask.resize(kOutlineWidth);

    GaebWriter writer(phase, widths);
    writer.Text().reserve(rows.size() * 4 * (GaebRecordLength + 2));
    const std::string phaseText = phase == GaebPhase::CostEstimate ? "82" : "81";
    const std::string title = phase == GaebPhase::CostEstimate ? std::string("Kostenanschlag")
                                                               : project.Description + " " + project.Number;
    // Header records 00, 01 and 02 come first; in phase 81 the title is the description followed
    // by the number.
    bool written = writer.Record("00", Blanks(8) + phaseText + "L" + Blanks(49) + mask + "90 ") &&
                   writer.Record("01", Field(title, 40) + "01.01.90" + Blanks(24)) &&
                   writer.Record("02", Field(project.Description, 60) + Blanks(12));
    for (auto row = rows.begin(); written && row != rows.end(); ++row) {
        // Rows of any other type write nothing.
        if (row->Type == ExportRow::Title)
            written = writer.Title(*row);
        else if (row->Type == ExportRow::Position)
            written = writer.Position(*row);
    }
    // The last title is still open after the loop, so it is closed here.
    if (written && writer.CloseTitle()) {
        result.Text = std::move(writer.Text());
        return result;
    }
    // On failure Text stays empty, and Error holds the writer's message.
    result.Error = writer.Error();
    return result;
}
