#pragma once

#include <QPushButton>

class CColorScheme;

// A push button drawn in the colour scheme's control colours when the scheme has them; otherwise it keeps
// the standard look. The scheme is not owned.
class CColorButton : public QPushButton {
public:
    explicit CColorButton(QWidget* parent = nullptr);
    CColorButton(const QString& text, QWidget* parent = nullptr);

    void SetColorScheme(const CColorScheme* scheme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawItem(QPainter& painter) const;
    void DrawCaption(QPainter& painter, const QRect& face, const QColor& textColour) const;

    const CColorScheme* m_scheme = nullptr;
};
