/*
 * Asks whether to save a modified document and turns the answer into whether closing may go on.
 */
#include "widgets/shell/SaveChangesQuestion.h"

#include "core/strings/MainStrings.h"
#include "platform/Messages.h"

namespace {

constexpr int MsgSaveChanges = 61699;

} // namespace

bool AskToSaveChanges(const std::string& documentName, const std::function<bool()>& save)
{
    std::string question = LoadMainString(MsgSaveChanges);
    // Only the first "%1" is replaced; without one the question shows no name.
    if (const std::size_t at = question.find("%1"); at != std::string::npos)
        question.replace(at, 2, documentName);
    switch (platform::ShowMessage(question, platform::MessageButtons::YesNoCancel, platform::MessageIcon::Warning)) {
    case platform::MessageAnswer::Yes:
        // The result of save decides, so a failed save keeps the document open.
        return save();
    case platform::MessageAnswer::No:
        return true;
    // Cancel and any other answer stop the closing.
    default:
        return false;
    }
}
