/*
 * Stands in for a print device in tests: it keeps each added font with its pixel height, remembers
 * the selected index, measures texts with fixed-width arithmetic and appends every DrawText,
 * DrawLine and DrawPicture call to public vectors that tests read back. Because a template unit
 * equals a pixel here, template rectangles show up unchanged in the records. ClearDrawn empties
 * the records between pages and keeps the fonts; ClearFonts empties the fonts but keeps the
 * selected index.
 */
#pragma once

#include "output/print/PrintSurface.h"
#include "templates/model/PrintTemplate.h"

#include <algorithm>
#include <string>
#include <vector>

// A surface with 254 pixels per inch, so one pixel is a tenth of a millimetre, and a monospaced font whose
// characters are half as wide as its pixel height and whose lines are as tall. It records what is drawn.
class FakeSurface : public PrintSurface {
public:
    struct Text {
        std::string text;
        DeviceRect rect;
        TextAlign align;
        bool wordBreak;
        // The font index selected when the text was drawn, so tests can check which font an
        // element used.
        std::size_t font;
    };
    struct Line {
        // width is the pen width in pixels.
        int left, right, y, width;
    };
    struct Picture {
        std::string path;
        DeviceRect rect;
    };

    int PixelsPerInchX() const override { return 254; }
    int PixelsPerInchY() const override { return 254; }
    void AddFont(const LogFont& font, int pixelHeight) override { fonts.push_back({font, pixelHeight}); }
    std::size_t FontCount() const override { return fonts.size(); }
    void SelectFont(std::size_t index) override { selected = index; }
    void ClearFonts() override { fonts.clear(); }

    TextExtent MeasureText(std::string_view text, int width, bool wordBreak) override
    {
        // at() throws std::out_of_range when no font has been added or the selected index is past
        // the last font, so measuring before fonts exist fails instead of guessing a size.
        const int height = fonts.at(selected).second;
        // Integer halving: a 35-pixel font has 17-pixel characters.
        const int charWidth = height / 2;
        TextExtent extent;
        for (const std::string& line : Lines(text, width, wordBreak, charWidth)) {
            // Width is the widest line, height one font height per line; an empty text still
            // counts one line. "\nHersteller" in a 35-pixel font is two lines, 170 wide and 70
            // high.
            extent.Width = std::max(extent.Width, static_cast<int>(line.size()) * charWidth);
            extent.Height += height;
        }
        return extent;
    }
    void DrawText(std::string_view text, const DeviceRect& rect, TextAlign align, bool wordBreak) override
    {
        // The rectangle is stored as given and no layout is done, so tests see the unbroken text.
        texts.push_back({std::string(text), rect, align, wordBreak, selected});
    }
    void DrawLine(int left, int right, int y, int width) override { lines.push_back({left, right, y, width}); }
    void DrawPicture(const std::string& path, const DeviceRect& rect) override { pictures.push_back({path, rect}); }

    // The drawn texts, in order.
    std::vector<std::string> TextsDrawn() const
    {
        std::vector<std::string> result;
        for (const Text& text : texts)
            result.push_back(text.text);
        return result;
    }
    void ClearDrawn()
    {
        texts.clear();
        lines.clear();
        pictures.clear();
    }

    std::vector<std::pair<LogFont, int>> fonts;
    std::size_t selected = 0;
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Picture> pictures;

private:
    // Lines broken at "\n" and, with wordBreak, greedily at blanks; a word never breaks.
    static std::vector<std::string> Lines(std::string_view text, int width, bool wordBreak, int charWidth)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            // For the last paragraph end is npos, and substr clamps the too large length to the
            // text's end.
            const std::string_view paragraph = text.substr(start, end - start);
            if (!wordBreak) {
                lines.emplace_back(paragraph);
            } else {
                std::string line;
                std::size_t at = 0;
                do {
                    const std::size_t blank = paragraph.find(' ', at);
                    // The same clamp takes the last word; two blanks in a row give an empty word.
                    const std::string word(paragraph.substr(at, blank - at));
                    const std::string longer = line.empty() ? word : line + " " + word;
                    // A word only starts a new line when the line already holds words, so a lone
                    // word wider than width stays on its own line. At width 1000 with 17-pixel
                    // characters, "Leitung" plus 50 "a" is 58 characters, 986 pixels, and fits;
                    // adding " und" makes 62, so "und" starts the next line.
                    if (!line.empty() && static_cast<int>(longer.size()) * charWidth > width) {
                        lines.push_back(line);
                        line = word;
                    } else {
                        line = longer;
                    }
                    // After the last word at moves past the paragraph's end to end the loop; an
                    // empty paragraph still runs once and gives one empty line.
                    at = blank == std::string_view::npos ? paragraph.size() + 1 : blank + 1;
                } while (at <= paragraph.size());
                lines.push_back(line);
            }
            if (end == std::string_view::npos)
                return lines;
            start = end + 1;
        }
    }
};
