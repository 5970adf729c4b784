#pragma once

#include "platform/Export.h"

#include <QString>

#include <optional>

class QLineEdit;

// Number fields of dialogs, for ui code.
namespace platform {

// The number typed into the field (ParseTypedNumber: "," or "." as the decimal point). A text that is no
// number is refused: a German message names the field as its label reads, and the field gets the focus with
// its text selected, so that the dialog can stay open.
PLATFORM_API std::optional<double> ReadNumberField(QLineEdit& field, const QString& fieldName);
// The same for a field that holds a whole number (ParseTypedWholeNumber).
PLATFORM_API std::optional<int> ReadWholeNumberField(QLineEdit& field, const QString& fieldName);

} // namespace platform
