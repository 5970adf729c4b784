/*
 * Checks that ErrorMessage shows exactly one message, with the error icon, whose text names the
 * file and line in the wording of text 4028.
 */
#include "core/strings/ErrorMessage.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

TEST(ErrorMessage, NamesFileAndLineWithErrorIcon)
{
    platform::ScriptedMessages messages;
    ErrorMessage("PlavoraExeDoc", 1234);
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Programmfehler: Datei:PlavoraExeDoc, Zeile:1234", messages.Shown()[0].text);
    EXPECT_EQ(platform::MessageIcon::Error, messages.Shown()[0].icon);
}
