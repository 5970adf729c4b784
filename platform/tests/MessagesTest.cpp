/*
 * Tests the replaceable handler behind ShowMessage. ScriptedMessages installs itself for its
 * lifetime, records each request and answers from a queue. In the cases here, once the queue is
 * empty it answers with the first button of the set. SetMessageHandler swaps handlers directly and
 * returns the one it replaced. Without an application object, the default handler writes to
 * stderr.
 */
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScriptedMessages, RecordsEachMessageAndAnswersFromTheQueue)
{
    ScriptedMessages messages;
    messages.QueueAnswer(MessageAnswer::No);
    messages.QueueAnswer(MessageAnswer::Cancel);
    // The two queued answers are used in order; from the third call on the queue is empty, so
    // YesNo gives Yes and both OkCancel and Ok give Ok.
    EXPECT_EQ(MessageAnswer::No, ShowMessage("Speichern?", MessageButtons::YesNoCancel, MessageIcon::Question));
    EXPECT_EQ(MessageAnswer::Cancel, ShowMessage("Nochmal?", MessageButtons::YesNoCancel));
    EXPECT_EQ(MessageAnswer::Yes, ShowMessage("Weiter?", MessageButtons::YesNo));
    EXPECT_EQ(MessageAnswer::Ok, ShowMessage("Abbrechen?", MessageButtons::OkCancel));
    EXPECT_EQ(MessageAnswer::Ok, ShowMessage("Fertig", MessageButtons::Ok, MessageIcon::Information, "Titel"));

    ASSERT_EQ(5u, messages.Shown().size());
    EXPECT_EQ("Speichern?", messages.Shown()[0].text);
    EXPECT_EQ(MessageButtons::YesNoCancel, messages.Shown()[0].buttons);
    EXPECT_EQ(MessageIcon::Question, messages.Shown()[0].icon);
    EXPECT_EQ("Titel", messages.Shown()[4].caption);
    messages.Clear();
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(ScriptedMessages, MessagesWithoutCaptionGetTheDefaultCaption)
{
    ScriptedMessages messages;
    SetDefaultCaption("Plavora");
    // No caption is passed, so the default set just before is what gets recorded.
    ShowMessage("Text");
    // Resetting the default to empty keeps it from carrying into later tests.
    SetDefaultCaption("");
    ASSERT_EQ(1u, messages.Shown().size());
    EXPECT_EQ("Plavora", messages.Shown()[0].caption);
}

TEST(ScriptedMessages, RestoresThePreviousHandler)
{
    ScriptedMessages outer;
    {
        ScriptedMessages inner;
        ShowMessage("inner");
        EXPECT_EQ(1u, inner.Shown().size());
    }
    ShowMessage("outer");
    ASSERT_EQ(1u, outer.Shown().size());
    EXPECT_EQ("outer", outer.Shown()[0].text);
}

TEST(SetMessageHandler, ReturnsThePreviousHandler)
{
    int calls = 0;
    const MessageHandler previous = SetMessageHandler([&](const MessageRequest&) {
        ++calls;
        return MessageAnswer::No;
    });
    EXPECT_EQ(MessageAnswer::No, ShowMessage("x", MessageButtons::YesNo));
    EXPECT_EQ(1, calls);
    // This reinstates the previous handler for later tests; the handler it replaces is the lambda
    // installed above, so it converts to true.
    const MessageHandler mine = SetMessageHandler(previous);
    EXPECT_TRUE(static_cast<bool>(mine));
}

TEST(DefaultMessageHandler, WithoutApplicationWritesToStderrAndGivesTheFirstButton)
{
    testing::internal::CaptureStderr();
    // With no application object here, no box can show, so the text is printed and the first
    // button of the set is the answer.
    EXPECT_EQ(MessageAnswer::Yes, ShowMessage("L\xF6schen?", MessageButtons::YesNoCancel, MessageIcon::None, "Frage"));
    EXPECT_EQ(MessageAnswer::Ok, ShowMessage("Hinweis", MessageButtons::OkCancel));
    const std::string output = testing::internal::GetCapturedStderr();
    // The caption, a colon and a space come before the text, and the text's bytes are converted
    // rather than written as passed.
    EXPECT_NE(std::string::npos, output.find("Frage: L\xC3\xB6schen?"));
    EXPECT_NE(std::string::npos, output.find("Hinweis"));
}

} // namespace
