#pragma once

#include "core/ui/ProjectView.h"

#include <QListWidget>

class CPlavoraExeDoc;

// A plain list of the project's positions, one row each with its number and first description line, until
// the position list view takes its place.
class PositionListPlaceholder : public QListWidget, public ProjectView {
public:
    PositionListPlaceholder(CPlavoraExeDoc& document, QWidget* parent = nullptr);
    ~PositionListPlaceholder() override;

    void RebuildList() override;
    QWidget* Widget() override { return this; }
    void CollectSelectedPositions(std::vector<int>& positions) const override;
    bool HandlesCommand(int) const override { return false; }
    bool OnCommand(int) override { return false; }

private:
    CPlavoraExeDoc& m_document;
};
