#pragma once

#include "widgets/shell/CommandTarget.h"

class CPlavoraExeDoc;

// The commands that a project document carries: project information, parts list, price display and VAT, the
// exports and printing.
class DocumentCommands : public CommandTarget {
public:
    explicit DocumentCommands(CPlavoraExeDoc& document) : m_document(document) {}

    bool HandlesCommand(int id) const override;
    bool OnCommand(int id) override;

private:
    CPlavoraExeDoc& m_document;
};
