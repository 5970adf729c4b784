#include "plugins/combination/csv/CsvLine.h"

#include "platform/Numbers.h"

int CCsvLine::Parse(std::string_view line)
{
    m_fields.clear();
    m_cursor = 0;
    m_comment = !line.empty() && line.front() == '#';
    m_dollar = !line.empty() && line.front() == '$';
    std::size_t start = 0;
    for (std::size_t separator = line.find(';'); separator != std::string_view::npos;
         separator = line.find(';', start)) {
        m_fields.emplace_back(line.substr(start, separator - start));
        start = separator + 1;
    }
    m_fields.emplace_back(line.substr(start));
    return 1;
}

std::string CCsvLine::GetString(std::size_t i) const
{
    return i < m_fields.size() ? m_fields[i] : std::string();
}

int CCsvLine::GetInt(std::size_t i) const
{
    return i < m_fields.size() ? platform::ParseInt(m_fields[i]) : 0;
}

int CCsvLine::GetNextInt()
{
    return GetInt(m_cursor++);
}
