#pragma once

#include <QDialog>

class CColorScheme;
class QBoxLayout;

// The look that every dialog of a position plug-in shares: the background of the plug-in's colour scheme
// with black text when the scheme has one, and OK and "Abbrechen" as colour buttons in the scheme.
class CPlugInDialog : public QDialog {
public:
    CPlugInDialog(const CColorScheme& scheme, const QString& title, QWidget* parent);

protected:
    // Adds the row of OK (accept) and "Abbrechen" (reject) to the layout.
    void AddOkCancel(QBoxLayout& layout);
    // The same row with other captions, such as "Ja" and "Nein".
    void AddAcceptReject(QBoxLayout& layout, const QString& acceptText, const QString& rejectText);

private:
    const CColorScheme& m_scheme;
};

// The scheme's background with black text on a dialog or on a page that a dialog holds; nothing without one.
void ApplyDialogBackground(QWidget& widget, const CColorScheme& scheme);

// The parent for a plug-in's modal dialog, on which it is centred: the host's open dialog or window.
QWidget* PlugInDialogParent();
