#pragma once

#include "designer/document/DesignerRecords.h"

#include <QDialog>

class QLineEdit;

// Dialog 140, the image file of a picture field; a typed path is taken as it stands.
class CDlgBild : public QDialog {
public:
    CDlgBild(SiteObject& field, QWidget* parent);

    void accept() override;

private:
    void Browse();

    SiteObject& m_field;
    QLineEdit* m_path;
};
