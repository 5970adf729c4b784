#pragma once

#include "edition/StartScreenConfig.h"

#include <QAbstractButton>
#include <QPixmap>

#include <filesystem>

// A start-screen button drawn by its pictures: the pushed one while it is pressed, the focus one while it
// has the focus, else the normal one (a state without a picture shows the normal one). It takes the size of
// its normal picture, and the hand cursor.
class CStartScreenButton : public QAbstractButton {
public:
    explicit CStartScreenButton(QWidget* parent);

    // Hides the button when its slot is unused; otherwise loads its pictures from the folder and places it.
    void Configure(const StartScreenButtonConfig& config, const std::filesystem::path& pictureFolder);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_pushed;
    QPixmap m_focus;
};
