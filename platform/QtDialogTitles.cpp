#include "platform/QtDialogTitles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QVariant>

#include <algorithm>

namespace platform {

namespace {

// The window's icon and its minimize, maximize and close buttons, and once more that room for the bar's edges and
// the gaps between them.
constexpr int kTitleBarPlaces = 5;
// A place is about as wide as the title bar is high: the title's line and a little room above and below.
constexpr int kTitleBarPadding = 8;

// The minimum width that a dialog sets on itself, and the one that the fitter set last, as properties of the
// dialog.
constexpr const char* kOwnMinimumWidth = "plavoraOwnMinimumWidth";
constexpr const char* kFittedMinimumWidth = "plavoraFittedMinimumWidth";

// The minimum width that the dialog itself asks for: the value it holds when the fitter has not set it, unless
// that is only what its contents need.
int OwnMinimumWidth(QDialog& dialog, int contents)
{
    const QVariant fitted = dialog.property(kFittedMinimumWidth);
    if (!fitted.isValid() || fitted.toInt() != dialog.minimumWidth())
        dialog.setProperty(kOwnMinimumWidth, dialog.minimumWidth() > contents ? dialog.minimumWidth() : 0);
    return dialog.property(kOwnMinimumWidth).toInt();
}

// Keeps each dialog's minimum width at the largest of its title bar's need, what its layout needs and what it set
// itself, which an explicit minimum width would otherwise override; owned by the application.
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
        const int contents = dialog->layout() ? dialog->layout()->totalMinimumSize().width() : 0;
        const int width = std::max({title, contents, OwnMinimumWidth(*dialog, contents)});
        dialog->setProperty(kFittedMinimumWidth, width);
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
    // Window managers draw the title bold, as a rule.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width =
        metrics.horizontalAdvance(window.windowTitle()) + kTitleBarPlaces * (metrics.height() + kTitleBarPadding);
    const QScreen* screen = window.screen();
    return screen ? std::min(width, screen->availableGeometry().width()) : width;
}

void FitDialogsToTheirTitles(QApplication& application)
{
    application.installEventFilter(new DialogTitleFitter(&application));
}

} // namespace platform
