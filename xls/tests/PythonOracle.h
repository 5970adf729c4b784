#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Runs one of the tests' Python scripts with Debian's interpreter, which has the independent readers of
// compound files and workbooks (python3-olefile, python3-xlrd). The script's output, error output included.
struct PythonResult {
    int ExitCode = -1;
    std::string Output;
};

inline PythonResult RunPythonScript(const std::filesystem::path& script, const std::vector<std::string>& arguments)
{
    std::string command = "/usr/bin/python3 '" + script.string() + "'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'"; // the tests pass paths of their own temporary folders
    command += " 2>&1";
    PythonResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.Output.append(buffer, count);
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
