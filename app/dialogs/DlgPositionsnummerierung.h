#pragma once

#include <QDialog>

#include <filesystem>

class CColorScheme;
class CNumberingScheme;
class DocumentOpener;
class QLineEdit;
class QPlainTextEdit;

// Dialog 174 "Positionsnummerierung": the project's numbering rules as text, one rule per line, and the step
// used after a typed-in position number. OK replaces the rules; "Hilfe" opens ItemNumbering.pdf of the
// program folder.
class CDlgPositionsnummerierung : public QDialog {
public:
    CDlgPositionsnummerierung(CNumberingScheme& numbering, const CColorScheme& scheme,
                              std::filesystem::path programFolder, DocumentOpener& opener, QWidget* parent);

    // True after OK changed the rules or the step.
    bool Changed() const { return m_changed; }

    void accept() override;

private:
    CNumberingScheme& m_numbering;
    std::filesystem::path m_programFolder;
    DocumentOpener& m_opener;
    QPlainTextEdit* m_rules;
    QLineEdit* m_manualStep;
    bool m_changed = false;
};
