#pragma once

#include "plugins/common/ui/PlugInDialog.h"

class CColorButton;
class CColorComboBox;
class QBoxLayout;
class QRadioButton;

namespace combination {

// What the dialogs of the bulk changes share: how to mark positions in the list, the choice between the
// marked and all positions of the project, and "Ausführen", which runs the change and leaves the dialog open,
// beside "Schließen".
class CBulkChangeDialog : public CPlugInDialog {
public:
    // BulkScope: 0 the marked positions (the default), 1 all positions.
    int Scope() const;

protected:
    // executeName names the "Ausführen" button after its control id.
    CBulkChangeDialog(const CColorScheme& scheme, const QString& title, const char* executeName, QWidget* parent);

    // The dialog's own controls go between the hint and the choice of positions; call once from the
    // constructor of the derived dialog.
    void Compose(QBoxLayout& content);
    CColorComboBox* NewCombo(const char* name);
    void SetExecuteEnabled(bool enabled);

    // "Ausführen".
    virtual void Execute() = 0;

private:
    const CColorScheme& m_scheme;
    QRadioButton* m_marked;
    QRadioButton* m_all;
    CColorButton* m_execute;
    CColorButton* m_close;
};

} // namespace combination
