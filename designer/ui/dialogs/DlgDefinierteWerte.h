#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QListWidget;
class QPlainTextEdit;

// Dialog 139, the placeholder picker: "Übernehmen" takes the selected line's placeholder (empty for headings
// and empty lines) and closes; without a selection it does nothing.
class CDlgDefinierteWerte : public QDialog {
public:
    explicit CDlgDefinierteWerte(QWidget* parent);

    // The placeholder taken; none when cancelled.
    const std::optional<std::string>& Placeholder() const { return m_placeholder; }

    // Opens the picker and appends its answer at the end of the edit's text.
    static void AppendPickTo(QPlainTextEdit& edit);

private:
    void Take();

    QListWidget* m_list;
    std::optional<std::string> m_placeholder;
};
