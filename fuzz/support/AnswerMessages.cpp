/*
 * Installs a handler for the whole process that chooses its reply from the buttons offered. One
 * Yes/No answer therefore also settles OK/Cancel questions, and plain notices always get OK.
 */
#include "fuzz/support/AnswerMessages.h"

void AnswerMessagesWith(platform::MessageAnswer answer)
{
    platform::SetMessageHandler([answer](const platform::MessageRequest& request) {
        switch (request.buttons) {
        case platform::MessageButtons::Ok:
            return platform::MessageAnswer::Ok;
        case platform::MessageButtons::OkCancel:
            // Yes becomes OK; any other answer, such as No, becomes Cancel.
            return answer == platform::MessageAnswer::Yes ? platform::MessageAnswer::Ok
                                                          : platform::MessageAnswer::Cancel;
        default:
            return answer;
        }
    });
}
