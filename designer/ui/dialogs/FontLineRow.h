#pragma once

#include "templates/file/LogFont.h"

#include <QWidget>

class QLineEdit;

// A read-only line that shows a working font ("Arial 10,F") and the button that changes it through the
// standard font dialog.
class FontLineRow : public QWidget {
public:
    // The line and the button get the object names given.
    FontLineRow(LogFont& font, const char* utf8ButtonText, const QString& lineName, const QString& buttonName,
                QWidget* parent);
    // Shows the working font again after it was changed elsewhere.
    void Refresh();

private:
    LogFont& m_font;
    QLineEdit* m_line;
};
