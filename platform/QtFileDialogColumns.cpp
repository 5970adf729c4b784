#include "platform/QtFileDialogColumns.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace platform {

namespace {

// The places on the left ("Computer", the home folder) never get narrower than their longest name. Measured
// from the items, not from the view's scroll range: the view may not be laid out yet when the dialog is shown.
void FitPlaces(QFileDialog& dialog)
{
    auto* splitter = dialog.findChild<QSplitter*>();
    auto* places = splitter ? qobject_cast<QListView*>(splitter->widget(0)) : nullptr;
    if (!places || splitter->count() < 2)
        return;
    const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth();
    places->setMinimumWidth(std::max(places->minimumWidth(), needed));
    QList<int> sizes = splitter->sizes();
    const int missing = needed - sizes[0];
    if (missing <= 0)
        return;
    sizes[0] += missing;
    sizes[1] -= missing;
    splitter->setSizes(sizes);
}

// Watches the application for file dialogs being shown; owned by the application.
class FileDialogColumnFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            for (QTreeView* details : dialog->findChildren<QTreeView*>())
                details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            FitPlaces(*dialog);
        }
        return false;
    }
};

} // namespace

void FitFileDialogColumnsToContents(QApplication& application)
{
    application.installEventFilter(new FileDialogColumnFitter(&application));
}

} // namespace platform
