#pragma once

#include "platform/Messages.h"

// Installs a message handler for the whole process that shows nothing and answers every question with the
// answer (Yes or No; OK/Cancel questions with OK or Cancel), every notice with OK.
void AnswerMessagesWith(platform::MessageAnswer answer);
