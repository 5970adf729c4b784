#pragma once

#include <QHeaderView>

class CColorScheme;
class QTreeView;

// A horizontal list header drawn whole in the scheme's control colours (system colours without a scheme):
// each section's caption centred on one line and a line at its right edge. The scheme is not owned.
class CColorHeaderCtrl : public QHeaderView {
public:
    explicit CColorHeaderCtrl(QWidget* parent = nullptr);

    void SetColorScheme(const CColorScheme* scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CColorScheme* m_scheme = nullptr;
};

// Puts a coloured header in place of the list's standard one, with the standard one's settings; the list owns it.
CColorHeaderCtrl* AttachColorHeader(QTreeView& list);
