/*
 * Tests the two text helpers on small cases: SplitAtBreaks with empty text, trailing and doubled
 * breaks, line feeds and near-miss placeholders, and WrapLines with a line over twice the width,
 * one a character over, one exactly at it and an empty one.
 */
#include "output/gaeb/GaebText.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(SplitAtBreaks, BreaksAtThePlaceholderAndAtLineFeeds)
{
    const std::pair<const char*, Lines> cases[] = {
        {"", {""}},
        {"Rahmen (wei\xdf)#BR#Einsatz", {"Rahmen (wei\xdf)", "Einsatz"}},
        {"Rahmen#BR#", {"Rahmen"}},
        {"Rahmen#BR##BR#Einsatz", {"Rahmen", "", "Einsatz"}},
        {"Zeile 1\nZeile 2", {"Zeile 1", "Zeile 2"}},
        {"#br# bleibt", {"#br# bleibt"}},
        {"#BR", {"#BR"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(lines, SplitAtBreaks(text)) << text;
}

TEST(WrapLines, CutsLongLinesAtTheWidthAndWrapsTheRestAgain)
{
    const std::string line120 = std::string(55, 'a') + std::string(55, 'b') + std::string(10, 'c');
    Lines lines{line120, "kurz", std::string(56, 'd'), ""};
    WrapLines(lines, 55);
    EXPECT_EQ((Lines{std::string(55, 'a'), std::string(55, 'b'), std::string(10, 'c'), "kurz", std::string(55, 'd'),
                     "d", ""}),
              lines);

    Lines exact{std::string(55, 'x')};
    WrapLines(exact, 55);
    EXPECT_EQ(1u, exact.size());
}

} // namespace
