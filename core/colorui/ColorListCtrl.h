#pragma once

#include <QTreeWidget>

class CColorHeaderCtrl;
class CColorScheme;

// A list of rows and columns whose header is a CColorHeaderCtrl when the scheme has control colours.
// Set the scheme before the columns are sized: the header is replaced at that moment. The scheme is not owned.
class CColorListCtrl : public QTreeWidget {
public:
    explicit CColorListCtrl(QWidget* parent = nullptr);

    void SetColorScheme(const CColorScheme* scheme);
    // The coloured header, or nullptr while the standard one is in place.
    CColorHeaderCtrl* ColorHeader() const { return m_colorHeader; }

private:
    void AttachColorHeader();

    const CColorScheme* m_scheme = nullptr;
    CColorHeaderCtrl* m_colorHeader = nullptr; // owned by the view once attached
};
