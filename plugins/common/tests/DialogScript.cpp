#include "plugins/common/tests/DialogScript.h"

#include "plugins/common/tests/QtTestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

DialogScript::DialogScript()
{
    EnsureQApplication(); // the timer needs the application's event loop
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(5);
}

void DialogScript::Poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->property("scripted").toBool())
        return;
    dialog->setProperty("scripted", true);
    if (m_steps.empty()) {
        ++m_unscripted;
        dialog->reject();
        return;
    }
    // The step runs from a timer of its own: a step that opens a further dialog waits in that dialog's loop,
    // and the polling timer must stay free to script it.
    QTimer::singleShot(0, dialog, [dialog, step = std::move(m_steps.front())] { step(*dialog); });
    m_steps.pop_front();
}

void DialogScript::SetText(QDialog& dialog, const char* name, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (edit == nullptr) {
        ADD_FAILURE() << "no field " << name;
        dialog.reject();
        return;
    }
    edit->setText(text);
}

void DialogScript::Click(QDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr) {
        ADD_FAILURE() << "no button " << name;
        dialog.reject();
        return;
    }
    button->click();
}
