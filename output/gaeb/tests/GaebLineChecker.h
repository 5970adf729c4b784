#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Checks a GAEB DA1990 file without the writer's code: every line 80 characters and a CRLF, record numbers
// 1, 2, 3, ... in columns 75 to 80, only known record types, "00", "01", "02" first, "12" after each "11",
// every "11" closed by a "31" of the same outline number before the next "11" and at the end, a "22" after
// each "21" exactly in phase 82, short texts of at most nine lines. Returns the faults found, one text each.
inline std::vector<std::string> CheckGaebLines(const std::string& file, int phase)
{
    std::vector<std::string> faults;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = file.find("\r\n", start);
        if (end == std::string::npos) {
            faults.push_back("no CRLF after the last line");
            lines.push_back(file.substr(start));
            break;
        }
        lines.push_back(file.substr(start, end - start));
        start = end + 2;
    }
    const std::string known = " 00 01 02 11 12 21 22 25 26 31 ";
    std::string openTitle;
    std::string previous;
    int shortLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        if (line.size() != 80) {
            faults.push_back(where + "length " + std::to_string(line.size()));
            continue;
        }
        if (line.find_first_of("\r\n") != std::string::npos)
            faults.push_back(where + "line break inside");
        char number[24];
        std::snprintf(number, sizeof number, "%06zu", i + 1);
        if (line.substr(74) != number)
            faults.push_back(where + "record number " + line.substr(74));
        const std::string type = line.substr(0, 2);
        if (known.find(" " + type + " ") == std::string::npos)
            faults.push_back(where + "unknown type " + type);
        if (i < 3 && type != std::string("0") + char('0' + i))
            faults.push_back(where + "header record expected");
        if (i >= 3 && type.front() == '0')
            faults.push_back(where + "header record in the body");
        if (type == "12" && previous != "11")
            faults.push_back(where + "12 without 11");
        if (previous == "11" && type != "12")
            faults.push_back(where + "11 without 12");
        if (type == "11") {
            if (!openTitle.empty())
                faults.push_back(where + "11 while a title is open");
            openTitle = line.substr(2, 9);
        }
        if (type == "31") {
            if (line.substr(2, 9) != openTitle)
                faults.push_back(where + "31 does not close the open title");
            openTitle.clear();
        }
        const bool needsPrices = phase == 82 && previous == "21";
        if (needsPrices != (type == "22"))
            faults.push_back(where + (needsPrices ? "22 missing" : "22 out of place"));
        if (type == "22" && line.substr(2, 9) != lines[i - 1].substr(2, 9))
            faults.push_back(where + "22 with another outline number than its 21");
        shortLines = type == "25" ? shortLines + 1 : 0;
        if (shortLines > 9)
            faults.push_back(where + "more than nine short-text lines");
        previous = type;
    }
    if (!openTitle.empty())
        faults.push_back("a title is still open at the end");
    return faults;
}
