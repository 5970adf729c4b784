/*
 * Reads numbers typed into dialog fields: the text, converted with ToAnsi, goes to
 * ParseTypedNumber or ParseTypedWholeNumber, and a failed parse calls Refuse, which warns in
 * German and puts the focus back.
 */
#include "platform/QtNumberField.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/QtText.h"

#include <QLineEdit>

#include <string>

namespace platform {
namespace {

// Asks for what the field takes and puts the user back into it.
void Refuse(QLineEdit& field, const QString& fieldName, std::string_view takes)
{
    // The message quotes the field's name and says what it takes, for example "eine Zahl wie
    // 12.50".
    ShowMessage("Bitte im Feld '" + ToAnsi(fieldName) + "' " + std::string(takes) + " eingeben.",
                MessageButtons::Ok, MessageIcon::Warning);
    field.setFocus();
    // With the whole text selected, the next keystroke replaces the refused text.
    field.selectAll();
}

} // namespace

std::optional<double> ReadNumberField(QLineEdit& field, const QString& fieldName)
{
    const std::optional<double> value = ParseTypedNumber(ToAnsi(field.text()));
    if (!value)
        Refuse(field, fieldName, "eine Zahl wie 12.50");
    return value;
}

std::optional<int> ReadWholeNumberField(QLineEdit& field, const QString& fieldName)
{
    const std::optional<int> value = ParseTypedWholeNumber(ToAnsi(field.text()));
    if (!value)
        Refuse(field, fieldName, "eine ganze Zahl wie 10");
    return value;
}

} // namespace platform
