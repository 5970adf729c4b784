/*
 * Answers modal dialogs in tests. A 5 ms timer polls for the active modal dialog and hands each
 * new one to the next queued step, or rejects it when the queue is empty.
 */
#include "plugins/simple/loading/tests/DialogScript.h"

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
    // The property marks a dialog as handled, so repeated polls while it stays open don't run a
    // second step on it.
    if (dialog == nullptr || dialog->property("scripted").toBool())
        return;
    dialog->setProperty("scripted", true);
    if (m_steps.empty()) {
        // Rejecting keeps the test from hanging, and the count lets the test assert that no dialog
        // came unexpected.
        ++m_unscripted;
        dialog->reject();
        return;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(*dialog);
}

void DialogScript::SetText(QDialog& dialog, const char* name, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (edit == nullptr) {
        ADD_FAILURE() << "no field " << name;
        // Rejecting ends the modal loop, so a wrong name fails the test instead of blocking it.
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
