#pragma once

#include "edition/StartScreenConfig.h"

#include <QDialog>
#include <QImage>

#include <array>

class CStartScreenButton;
class CVitrineApp;
class IExternalLauncher;

// The start screen: the background with its texts, and the configured buttons. New project, open project
// and quit end it with 10, 11 and 12; the Cancel button and the Escape key with 2. The external buttons run
// their command and leave it open.
class CStartScreenDlg : public QDialog {
public:
    // Without a background picture the window has a plain surface of a fixed size.
    static constexpr QSize kPlainSize{480, 320};

    CStartScreenDlg(const CVitrineApp& app, const QImage& background, IExternalLauncher& launcher,
                    QWidget* parent = nullptr);

    void reject() override;

    // The background with the texts on it, drawn once.
    const QImage& Surface() const { return m_surface; }
    CStartScreenButton* Button(StartScreenSlot slot) const { return m_buttons[slot]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ConnectButton(StartScreenSlot slot, const CVitrineApp& app, IExternalLauncher& launcher);

    QImage m_surface;
    std::array<CStartScreenButton*, kStartScreenSlotCount> m_buttons{};
};
