#pragma once

#include <vector>

class CFunctionRegistry;
class HostDocument;
class PositionClipboard;

// Copy, cut and paste of whole positions through the position clipboard. No plug-in takes part: the
// positions' bytes travel as they are stored, and pasted positions are renumbered and rebuilt like new ones.
// Each command takes the positions of the list's selected rows (each once, in row order).
class CPositionClipboardCommands {
public:
    CPositionClipboardCommands(HostDocument& document, const CFunctionRegistry& registry, PositionClipboard& clipboard);

    // Message 4038 without a selection.
    void OnEditCopy(const std::vector<int>& selected);
    // Copies, then removes the positions; the project is marked modified and renumbered so that sums that
    // covered them are rebuilt. Message 4038 without a selection.
    void OnEditCut(const std::vector<int>& selected);
    // Asks where to paste (4040 with a selection, 4039 without), then inserts or appends the clipboard's
    // positions in their order. A payload that does not read whole is reported and changes nothing.
    void OnEditPaste(const std::vector<int>& selected);
    bool CanPaste() const;

    // The payload of the positions, in the given order, onto the clipboard; false (reported) when the
    // clipboard refused it.
    bool CopyPositionsToClipboard(const std::vector<int>& positions);

private:
    HostDocument& m_document;
    const CFunctionRegistry& m_registry;
    PositionClipboard& m_clipboard;
};
