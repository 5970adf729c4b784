#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class QDialog;

// Plays the user in front of the plug-ins' modal dialogs: each dialog that opens gets the next step of the
// script (fill in fields, press a button), also a dialog that a step opens. A dialog that opens with no step
// left is cancelled.
class DialogScript {
public:
    using Step = std::function<void(QDialog& dialog)>;

    DialogScript();
    void Then(Step step) { m_steps.push_back(std::move(step)); }
    bool Done() const { return m_steps.empty(); }
    int Unscripted() const { return m_unscripted; }

    // Steps for the usual moves.
    static void SetText(QDialog& dialog, const char* name, const QString& text);
    static void Click(QDialog& dialog, const char* name);

private:
    void Poll();

    QTimer m_timer;
    std::deque<Step> m_steps;
    int m_unscripted = 0;
};
