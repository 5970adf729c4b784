#pragma once

#include <functional>
#include <string>

// The question before a modified document is closed, "Änderungen in %1 speichern?" with the document's name
// (Windows-1252): Yes saves through save, No goes on without saving, Cancel stops. True when the document may
// be closed.
bool AskToSaveChanges(const std::string& documentName, const std::function<bool()>& save);
