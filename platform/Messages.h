#pragma once

#include "platform/Export.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Message boxes through one replaceable handler, shared by the main program and every plug-in.
namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Error };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string text;    // Windows-1252
    std::string caption; // Windows-1252; the application title when empty
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

using MessageHandler = std::function<MessageAnswer(const MessageRequest&)>;

// The default handler shows a QMessageBox; without a QApplication it writes the text to stderr and
// answers with the first button (Ok or Yes).
PLATFORM_API MessageAnswer ShowMessage(std::string_view text, MessageButtons buttons = MessageButtons::Ok,
                                       MessageIcon icon = MessageIcon::None, std::string_view caption = {});
// Installs a handler and returns the previous one; an empty handler restores the default.
PLATFORM_API MessageHandler SetMessageHandler(MessageHandler handler);
// The caption used when a message names none (the application title).
PLATFORM_API void SetDefaultCaption(std::string_view caption);

// For tests: installed while it lives; records every message and answers from a queue
// (the first button when the queue is empty).
class PLATFORM_API ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void QueueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    const std::vector<MessageRequest>& Shown() const { return m_shown; }
    // The texts of the messages shown so far, in order.
    std::vector<std::string> ShownTexts() const;
    void Clear() { m_shown.clear(); }

private:
    MessageHandler m_previous;
    std::deque<MessageAnswer> m_answers;
    std::vector<MessageRequest> m_shown;
};

} // namespace platform
