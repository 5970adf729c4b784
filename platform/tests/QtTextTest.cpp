/*
 * Checks the conversions between QStrings, Windows-1252 byte strings and filesystem paths. Code
 * page 1252 is converted both ways, with a question mark for any character it lacks. Paths keep
 * every character as UTF-8 bytes. A QString made from 1252 text names the same path as the core's
 * own conversion of that text.
 */
#include "platform/QtText.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(QtText, FromAnsi)
{
    EXPECT_EQ(QString::fromUtf8("€ äöüß „x“"), FromAnsi("\x80 \xE4\xF6\xFC\xDF \x84x\x93"));
    // An empty byte string gives a null QString, which compares equal to any empty QString.
    EXPECT_EQ(QString(), FromAnsi(""));
}

TEST(QtText, ToAnsiWithQuestionMarksForWhat1252Lacks)
{
    EXPECT_EQ("\x80 \xC4\xD6\xDC Stra\xDF" "e", ToAnsi(QString::fromUtf8("€ ÄÖÜ Straße")));
    // Each character outside code page 1252 becomes exactly one question mark, even the emoji that
    // takes two UTF-16 units.
    EXPECT_EQ("?-?", ToAnsi(QString::fromUtf8("ł-😀")));
}

TEST(QtText, PathsAndQStringsKeepEveryCharacterInUtf8)
{
    const struct {
        const char* name; // UTF-8
        const char* bytes;
    } cases[] = {
        {"", ""},
        {"/tmp/Projekte/Angebot 1.pro", "/tmp/Projekte/Angebot 1.pro"},
        {"Küche €.pro", "K\xC3\xBC" "che \xE2\x82\xAC.pro"},
        {"ł/😀.tp1", "\xC5\x82/\xF0\x9F\x98\x80.tp1"},
    };
    for (const auto& c : cases) {
        // Both directions are checked on every case, the empty name included, so the conversion
        // must round-trip without loss.
        EXPECT_EQ(c.bytes, PathFromQString(QString::fromUtf8(c.name)).native()) << c.name;
        EXPECT_EQ(QString::fromUtf8(c.name), QStringFromPath(std::filesystem::path(c.bytes))) << c.name;
    }
}

TEST(QtText, PathFromQStringNamesTheFileThatTheCoresNameNames)
{
    const std::string ansi = "Gr\xFC\xDF" "e \x80\x84.pro";
    EXPECT_EQ(PathFromAnsi(ansi), PathFromQString(FromAnsi(ansi)));
}

} // namespace
