#pragma once

#include <QComboBox>

class CColorScheme;

// A combo box whose drop button is drawn flat in the scheme's control colours over the standard painting,
// when the scheme has control colours. The scheme is not owned.
class CColorComboBox : public QComboBox {
public:
    explicit CColorComboBox(QWidget* parent = nullptr);

    void SetColorScheme(const CColorScheme* scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CColorScheme* m_scheme = nullptr;
    int m_scrollBarWidth;
    int m_edgeWidth;
    int m_edgeHeight;
};
