#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

// Pieces that the designer's dialogs share. Controls are named after their dialog control ids ("Edit1007",
// "Button1055", "IDOK") so that tests can find them.

QString Utf8(const char* text);
QPushButton* MakeButton(const char* utf8Text, const QString& name, QWidget* parent);
// A row of OK (accept) and "Abbrechen" (reject) at the right, added to the layout.
void AddOkCancel(QDialog& dialog, QBoxLayout& layout);
