#pragma once

#include "designer/document/DesignerRecords.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One line of the row-type list: the key's name and "X" when the template defines a row for it.
struct RowTypeLine {
    std::string name;
    std::string defined;
};

// One line of the element list: "Typ", "von", "bis", "Inhalt", "Parameter" (Windows-1252).
struct ElementLine {
    std::string type;
    std::string from;
    std::string to;
    std::string content;
    std::string parameter;
};

// The rows page of the work-area dialog. It builds a working row (texts, lines and the distances before and
// after it) from the element editor and saves it as the row definition of the selected row type in the
// document's rows, which it edits in place. The editor's fields are the texts of its controls (Windows-1252):
// the dialog writes them before each operation and shows them after it.
class RowsPage {
public:
    enum ElementKind { TextElement = 0, LineElement = 1 };

    RowsPage(std::vector<RowDefinition>& rows, const LogFont& defaultFont);

    const std::vector<RowTypeLine>& RowTypeLines() const { return m_rowTypeLines; }
    // The selected row type; while AutoRead is set its definition (or an empty row) becomes the working row.
    void SelectRowType(std::optional<std::size_t> index);

    // The working row's elements: its texts, then its lines.
    std::vector<ElementLine> ElementLines() const;
    // Resets the editor, then loads the selected element into it.
    void SelectElement(std::optional<std::size_t> index);
    // The editor's element appended to the working row's texts or lines.
    void AddElement();
    // The selected element replaced by the editor's: in place when of the same kind, else removed and the new
    // element appended to its own kind.
    void ReplaceElement();
    void DeleteElement();
    // The working row saved for the selected row type, or that type's definition removed while NotDefined is
    // set.
    void SaveRowDefinition();

    // The editor.
    int Kind = TextElement;
    std::string From;          // first column, 1 to 100
    std::string To;            // last column, 1 to 100
    std::string Text;          // a text element's content; its line breaks are kept as "#BR#"
    int Adjust = 0;            // 0 "links", 1 "rechts"
    std::string LineWidth;     // a line's width in pixels
    std::string UpperDistance; // a line's distance from the top of the row, 0.1 mm
    LogFont WorkingFont;       // a text element's font
    std::string Before;        // the working row's distances, whole mm
    std::string After;
    bool AutoRead = true;
    bool NotDefined = false;

    const std::vector<RowText>& WorkingTexts() const { return m_texts; }
    const std::vector<RowLine>& WorkingLines() const { return m_lines; }
    std::optional<std::size_t> SelectedElement() const { return m_selectedElement; }

private:
    struct EditorValues {
        int from = 0;
        int to = 0;
        int lineWidth = 0;
        int upperDistance = 0;
        int before = 0; // 0.1 mm
        int after = 0;
    };
    // Every number field of the page; none, after the messages, when one is refused: columns lie from 1 to
    // 100, and a field without a number, which the dialog names first, gets "Fehler".
    std::optional<EditorValues> ReadControls() const;
    void ResetEditor();
    void RemoveSelectedElement();
    void AppendElement(const EditorValues& values);
    void BuildRowTypeLines();
    RowDefinition* FindDefinition(std::size_t rowType);

    std::vector<RowDefinition>& m_rows;
    std::vector<RowTypeLine> m_rowTypeLines;
    std::optional<std::size_t> m_selectedRowType;
    std::optional<std::size_t> m_selectedElement;
    std::vector<RowText> m_texts;
    std::vector<RowLine> m_lines;
};
