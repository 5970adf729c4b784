#pragma once

#include <string>
#include <string_view>

// One cell of a worksheet: empty (written as nothing), a number or a text (Windows-1252).
class CXlsCell {
public:
    enum Type { Empty = 0, Double = 2, Text = 3 };

    void SetDouble(double value);
    // An empty text leaves the cell empty.
    void SetString(std::string_view text);

    Type GetType() const { return m_type; }
    double DoubleValue() const { return m_double; }
    const std::string& TextValue() const { return m_text; }

private:
    Type m_type = Empty;
    double m_double = 0.0;
    std::string m_text;
};
