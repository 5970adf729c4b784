#pragma once

#include <string>
#include <vector>

// The size and the writing of a run of records, one after the other.
template <typename Record>
int RecordSizeOfAll(const std::vector<Record>& records)
{
    int size = 0;
    for (const Record& record : records)
        size += record.RecordSize();
    return size;
}

template <typename Record>
int WriteAll(const std::vector<Record>& records, std::string& out)
{
    int written = 0;
    for (const Record& record : records)
        written += record.Write(out);
    return written;
}
