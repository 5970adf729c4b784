/*
 * Feeds the picture index a mix of comment, dollar, repeated, short and padded lines and checks
 * what Find gives for each key.
 */
#include "plugins/combination/pictures/PictureIndex.h"

#include <gtest/gtest.h>

using combination::CPictureIndex;
using combination::PictureEntry;

TEST(PictureIndex, LinesSkippedReplacedAndReadWithMissingFields)
{
    CPictureIndex index;
    // Lines end in CRLF or LF, and the last one has no ending, yet all of them are read.
    index.Read("# Artikel;Bild;Abweichung\r\n"
               "#OX 1;kommentar.jpg;1\r\n"
               "$OX 2;dollar.jpg;1\r\n"
               "OX 3;alt.jpg;1\r\n"
               "OX 4;ohne-code.jpg\n"
               "OX 5;text.jpg;zwei\n"
               "OX 3;neu.png;3\r\n"
               "OX 6\r\n"
               " OX 7 ;a.jpg;2");
    struct Case {
        std::string key;
        bool found;
        std::string fileName;
        int code;
    };
    // OX 7 is stored with its blanks, so only the padded key finds it; a missing or non-numeric
    // code reads as 0.
    const std::vector<Case> cases = {
        {"#OX 1", false, "", 0}, {"OX 1", false, "", 0},         {"$OX 2", false, "", 0},
        {"OX 3", true, "neu.png", 3}, {"OX 4", true, "ohne-code.jpg", 0}, {"OX 5", true, "text.jpg", 0},
        {"OX 6", true, "", 0},   {" OX 7 ", true, "a.jpg", 2},   {"OX 7", false, "", 0},
        {"ox 3", false, "", 0},
    };
    for (const Case& c : cases) {
        const PictureEntry* entry = index.Find(c.key);
        ASSERT_EQ(entry != nullptr, c.found) << c.key;
        if (entry) {
            EXPECT_EQ(entry->FileName, c.fileName) << c.key;
            EXPECT_EQ(entry->DeviationCode, c.code) << c.key;
        }
    }
}
