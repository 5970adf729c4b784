/*
 * Routes every message through one process-wide handler, kept with the default caption behind a
 * mutex. ShowMessage fills an empty caption from the default, copies the handler under the lock
 * and calls it after releasing it, so a handler that waits on a dialog or installs another handler
 * holds no lock. Without a handler, the default shows a QMessageBox on the widget application's
 * thread and otherwise writes to stderr. ScriptedMessages installs a recording handler while it
 * lives and puts back the previous one when destroyed.
 */
#include "platform/Messages.h"

#include "platform/CodePage.h"
#include "platform/QtDialogParent.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <iostream>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct MessageState {
    std::mutex mutex;
    MessageHandler handler;
    std::string defaultCaption;
};

MessageState& State()
{
    // Constructed on first call, which the language makes thread-safe, so no order of static
    // initialisation matters.
    static MessageState state;
    return state;
}

MessageAnswer FirstButton(MessageButtons buttons)
{
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

QMessageBox::StandardButtons QtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // Ok and any value outside the enumeration fall through to a single Ok button.
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    // Ok, and any returned button not listed here, reads as Ok.
    default: return MessageAnswer::Ok;
    }
}

MessageAnswer ShowMessageBox(const MessageRequest& request)
{
    QMessageBox box(QtIcon(request.icon), FromAnsi(request.caption), FromAnsi(request.text),
                    QtButtons(request.buttons), DialogParent());
    // The first button of the set is the default, the same answer the stderr fallback gives.
    box.setDefaultButton(request.buttons == MessageButtons::Ok || request.buttons == MessageButtons::OkCancel
                             ? QMessageBox::Ok
                             : QMessageBox::Yes);
    return AnswerOf(box.exec());
}

// Message boxes need a widget application and its thread; anywhere else the text goes to stderr.
MessageAnswer DefaultHandler(const MessageRequest& request)
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application && QThread::currentThread() == application->thread())
        return ShowMessageBox(request);
    // Texts go out as UTF-8, and the answer is the first button, as if the default were accepted.
    std::cerr << Utf8FromAnsi(request.caption) << ": " << Utf8FromAnsi(request.text) << std::endl;
    return FirstButton(request.buttons);
}

} // namespace

MessageAnswer ShowMessage(std::string_view text, MessageButtons buttons, MessageIcon icon, std::string_view caption)
{
    MessageRequest request{std::string(text), std::string(caption), buttons, icon};
    MessageHandler handler;
    {
        std::lock_guard lock(State().mutex);
        if (request.caption.empty())
            request.caption = State().defaultCaption;
        handler = State().handler;
    }
    return handler ? handler(request) : DefaultHandler(request);
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    std::lock_guard lock(State().mutex);
    return std::exchange(State().handler, std::move(handler));
}

void SetDefaultCaption(std::string_view caption)
{
    std::lock_guard lock(State().mutex);
    State().defaultCaption = caption;
}

ScriptedMessages::ScriptedMessages()
{
    // The lambda captures this, so the object must stay installed only while it lives; each call
    // records the request, then answers from the front of the queue.
    m_previous = SetMessageHandler([this](const MessageRequest& request) {
        m_shown.push_back(request);
        if (m_answers.empty())
            return FirstButton(request.buttons);
        const MessageAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

ScriptedMessages::~ScriptedMessages()
{
    // Restores the handler found at construction, whatever is installed by then, so nested
    // instances must end in reverse order.
    SetMessageHandler(std::move(m_previous));
}

std::vector<std::string> ScriptedMessages::ShownTexts() const
{
    std::vector<std::string> texts;
    for (const MessageRequest& shown : m_shown)
        texts.push_back(shown.text);
    return texts;
}

} // namespace platform
