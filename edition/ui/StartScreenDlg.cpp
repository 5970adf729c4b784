/*
 * Builds the frameless start screen. The configured texts are drawn once into m_surface, over the
 * background or a plain surface of kPlainSize in the window colour. That surface sets the window
 * size and is painted on every repaint. One CStartScreenButton per slot is then created,
 * configured and wired: the first four slots end the dialog, and the others run their external
 * command and leave it open.
 */
#include "edition/ui/StartScreenDlg.h"

#include "edition/ExternalLauncher.h"
#include "edition/VitrineApp.h"
#include "edition/ui/StartScreenButton.h"
#include "edition/ui/StartScreenPainter.h"

#include <QLabel>
#include <QPainter>

namespace {

// Indexed by slot number, so the order must follow StartScreenSlot; the names let each button be
// found by its object name.
constexpr const char* kButtonNames[kStartScreenSlotCount] = {
    "ProjectNew", "ProjectOpen", "Quit", "Cancel", "Extern1", "Extern2", "Extern3", "Extern4", "Extern5",
};

QImage PlainSurface(const QPalette& palette)
{
    QImage surface(CStartScreenDlg::kPlainSize, QImage::Format_RGB32);
    surface.fill(palette.color(QPalette::Window));
    return surface;
}

} // namespace

CStartScreenDlg::CStartScreenDlg(const CVitrineApp& app, const QImage& background, IExternalLauncher& launcher,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    m_surface = ComposeStartScreen(background.isNull() ? PlainSurface(palette()) : background, app.StartScreen(),
                                   font());
    // The window size is fixed to the surface, so a background picture sets the size of the
    // window.
    setFixedSize(m_surface.size());
    // The template's static 6007 takes no room and shows nothing.
    auto* hidden = new QLabel(this);
    hidden->setObjectName(QStringLiteral("Static6007"));
    hidden->setFixedSize(0, 0);
    for (int slot = 0; slot < kStartScreenSlotCount; ++slot) {
        auto* button = new CStartScreenButton(this);
        button->setObjectName(QString::fromLatin1(kButtonNames[slot]));
        button->Configure(app.StartScreen().Buttons[static_cast<std::size_t>(slot)], app.StartScreenFolder());
        // The button is stored before ConnectButton is called, because ConnectButton reads it back
        // from m_buttons[slot].
        m_buttons[static_cast<std::size_t>(slot)] = button;
        ConnectButton(static_cast<StartScreenSlot>(slot), app, launcher);
    }
}

void CStartScreenDlg::ConnectButton(StartScreenSlot slot, const CVitrineApp& app, IExternalLauncher& launcher)
{
    CStartScreenButton* button = m_buttons[slot];
    switch (slot) {
    case kSlotProjectNew:
        connect(button, &QAbstractButton::clicked, this, [this] { done(kAnswerProjectNew); });
        break;
    case kSlotProjectOpen:
        connect(button, &QAbstractButton::clicked, this, [this] { done(kAnswerProjectOpen); });
        break;
    case kSlotQuit:
        connect(button, &QAbstractButton::clicked, this, [this] { done(kAnswerQuit); });
        break;
    case kSlotCancel:
        // Going through reject makes the Cancel button give the same answer as the Escape key.
        connect(button, &QAbstractButton::clicked, this, [this] { reject(); });
        break;
    default:
        connect(button, &QAbstractButton::clicked, this,
                [config = app.StartScreen().Buttons[slot], folder = app.BaseFolder(), &launcher] {
                    RunButtonCommand(config, folder, launcher);
                });
        break;
    }
}

void CStartScreenDlg::reject()
{
    // Escape and the Cancel button both call reject, so overriding it makes both end with
    // kAnswerCancel instead of QDialog's own rejection code.
    done(kAnswerCancel);
}

void CStartScreenDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}
