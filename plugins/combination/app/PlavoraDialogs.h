#pragma once

#include "core/stream/ByteReader.h"

#include <string>

namespace combination {

// The main dialog's pages that a plug-in function opens first.
namespace MainDialogPage {
inline constexpr int Kombination = 0; // combinations and complete devices
inline constexpr int Einzelteile = 1; // catalogue single parts
inline constexpr int Einstellungen = 2; // the settings, never opened first
} // namespace MainDialogPage

// What the main dialog opens on: a new position, or a stored one loaded into its page.
struct MainDialogRequest {
    int InitialPage = MainDialogPage::Kombination;
    bool Editing = false;
    // The stored position: the KombinationData of kinds 1 and 2, read where it lies in the host's bytes, which
    // stay for the call; or the article number of a single part.
    const CByteReader* KombinationData = nullptr;
    std::string ArticleNr;
    double Amount = 0;
    int ManualNrFlag = 0;
    std::string ManualNr;
};

// The dialogs that the plug-in functions open, modally; replaced in tests. Their pages save through the
// plug-in's save context.
class IPlavoraDialogs {
public:
    virtual ~IPlavoraDialogs() = default;
    // The main dialog; false, without showing anything, when the stored position cannot be loaded into its
    // page.
    virtual bool RunMainDialog(const MainDialogRequest& request) = 0;
    virtual void RunChangeProgramColor() = 0;
    virtual void RunChangeFunctions() = 0;
    virtual void RunAcknowledgeChanges() = 0;
};

} // namespace combination
