#pragma once

#include <QDialog>

// Dialog 100, "Info über Layoutor".
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};
