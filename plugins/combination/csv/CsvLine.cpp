/*
 * Parse re-splits the line, resets the GetNextInt cursor to field 0 and sets both flags from the
 * first character; the getters forward to the splitter.
 */
#include "plugins/combination/csv/CsvLine.h"

namespace combination {

int CCsvLine::Parse(std::string_view line)
{
    m_fields.Split(line);
    m_cursor = 0;
    m_comment = !line.empty() && line.front() == '#';
    m_dollar = !line.empty() && line.front() == '$';
    return 1;
}

std::string CCsvLine::GetString(int i) const
{
    return m_fields.GetString(i);
}

int CCsvLine::GetInt(int i) const
{
    return m_fields.GetNumber(i);
}

int CCsvLine::GetNextInt()
{
    return GetInt(m_cursor++);
}

} // namespace combination
