#pragma once

#include "plugins/combination/messages/PlavoraMessages.h"
#include "widgets/color/ColorButton.h"
#include "widgets/color/ColorComboBox.h"

#include <QCheckBox>

#include <functional>
#include <source_location>
#include <string_view>

namespace combination {

// Makes a dialog's controls that call a handler of the dialog's logic. A failure inside a handler is
// reported as an internal error with the dialog's source file and the line that wired the control; the
// dialog stays open.
template <typename Controller>
class CControllerControls {
public:
    using Handler = void (Controller::*)();

    // The controller may still be under construction: it is only called later.
    CControllerControls(QWidget& owner, const CColorScheme& scheme, Controller& controller)
        : m_owner(owner), m_scheme(scheme), m_controller(controller)
    {
    }

    CColorButton* Button(const QString& text, const char* name, Handler handler,
                         std::source_location where = std::source_location::current()) const
    {
        auto* button = new CColorButton(text, &m_owner);
        button->setObjectName(QString::fromLatin1(name));
        button->SetColorScheme(&m_scheme);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &m_owner, Call(handler, where));
        return button;
    }

    CColorComboBox* Combo(const char* name, Handler handler,
                          std::source_location where = std::source_location::current()) const
    {
        auto* combo = new CColorComboBox(&m_owner);
        combo->setObjectName(QString::fromLatin1(name));
        combo->SetColorScheme(&m_scheme);
        QObject::connect(combo, &QComboBox::activated, &m_owner, Call(handler, where));
        return combo;
    }

    QCheckBox* Check(const QString& text, const char* name, Handler handler,
                     std::source_location where = std::source_location::current()) const
    {
        auto* check = new QCheckBox(text, &m_owner);
        check->setObjectName(QString::fromLatin1(name));
        QObject::connect(check, &QCheckBox::clicked, &m_owner, Call(handler, where));
        return check;
    }

    // Runs a piece of the dialog's logic with the same report on failure.
    static void Guarded(const std::function<void()>& run, std::source_location where = std::source_location::current())
    {
        try {
            run();
        } catch (...) {
            const std::string_view file = where.file_name();
            PlavoraError(file.substr(file.find_last_of('/') + 1), static_cast<int>(where.line()));
        }
    }

private:
    std::function<void()> Call(Handler handler, std::source_location where) const
    {
        Controller& controller = m_controller;
        return [&controller, handler, where] { Guarded([&] { (controller.*handler)(); }, where); };
    }

    QWidget& m_owner;
    const CColorScheme& m_scheme;
    Controller& m_controller;
};

} // namespace combination
