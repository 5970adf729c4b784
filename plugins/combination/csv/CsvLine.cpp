#include "plugins/combination/csv/CsvLine.h"

#include "platform/Numbers.h"

namespace combination {

int CCsvLine::Parse(std::string_view line)
{
    m_fields.clear();
    m_cursor = 0;
    m_comment = !line.empty() && line.front() == '#';
    m_dollar = !line.empty() && line.front() == '$';
    for (;;) {
        const std::size_t separator = line.find(';');
        m_fields.emplace_back(line.substr(0, separator));
        if (separator == std::string_view::npos)
            return 1;
        line.remove_prefix(separator + 1);
    }
}

std::string CCsvLine::GetString(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_fields.size())
        return {};
    return m_fields[static_cast<std::size_t>(i)];
}

int CCsvLine::GetInt(int i) const
{
    return platform::ParseInt(GetString(i));
}

int CCsvLine::GetNextInt()
{
    return GetInt(m_cursor++);
}

} // namespace combination
