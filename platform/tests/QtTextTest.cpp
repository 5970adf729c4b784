#include "platform/QtText.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(QtText, FromAnsi)
{
    EXPECT_EQ(QString::fromUtf8("€ äöüß „x“"), FromAnsi("\x80 \xE4\xF6\xFC\xDF \x84x\x93"));
    EXPECT_EQ(QString(), FromAnsi(""));
}

TEST(QtText, ToAnsiWithQuestionMarksForWhat1252Lacks)
{
    EXPECT_EQ("\x80 \xC4\xD6\xDC Stra\xDF" "e", ToAnsi(QString::fromUtf8("€ ÄÖÜ Straße")));
    EXPECT_EQ("?-?", ToAnsi(QString::fromUtf8("ł-😀")));
}

} // namespace
