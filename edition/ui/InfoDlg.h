#pragma once

#include <QDialog>

#include <string>

// The info box: the program title, the edition's credits and the disclaimer; OK closes it.
class CInfoDlg : public QDialog {
public:
    // The title is the edition's program title (Windows-1252).
    explicit CInfoDlg(const std::string& programTitle, QWidget* parent = nullptr);
};
