/*
 * The setters replace both the type and the value; an empty text makes the cell Empty.
 */
#include "xls/workbook/XlsCell.h"

void CXlsCell::SetDouble(double value)
{
    m_type = Double;
    m_double = value;
    m_text.clear();
}

void CXlsCell::SetString(std::string_view text)
{
    m_type = text.empty() ? Empty : Text;
    m_text = text;
}
