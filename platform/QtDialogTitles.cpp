#include "platform/QtDialogTitles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {

// The window's icon on the left and the close button, with room for a help or maximize button, on the right.
constexpr int kTitleBarFurniture = 120;

// Keeps each dialog's minimum width at its title bar's need, and at what its layout needs, which an explicit
// minimum width would otherwise override; owned by the application.
class DialogTitleFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange && type != QEvent::LayoutRequest)
            return false;
        // A dialog's title and frame are settled once it is shown.
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || (type != QEvent::Show && !dialog->isVisible()))
            return false;
        const int title = TitleBarWidth(*dialog);
        if (title == 0)
            return false;
        const int contents = dialog->layout() ? dialog->layout()->totalMinimumSize().width() : dialog->minimumWidth();
        const int width = std::max(title, contents);
        if (width != dialog->minimumWidth())
            dialog->setMinimumWidth(width);
        return false;
    }
};

} // namespace

int TitleBarWidth(const QWidget& window)
{
    if (!window.isWindow() || window.windowTitle().isEmpty() || (window.windowFlags() & Qt::FramelessWindowHint) ||
        qobject_cast<const QMessageBox*>(&window))
        return 0;
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int width = metrics.horizontalAdvance(window.windowTitle()) + kTitleBarFurniture;
    const QScreen* screen = window.screen();
    return screen ? std::min(width, screen->availableGeometry().width()) : width;
}

void FitDialogsToTheirTitles(QApplication& application)
{
    application.installEventFilter(new DialogTitleFitter(&application));
}

} // namespace platform
