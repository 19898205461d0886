/*
 * Text helpers for scripted runs: they fill a folder into a script, write the script to a
 * temporary file and pick the logged error lines out of captured standard error.
 */
#include "program_script.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "program_runner.h"

std::string InFolder(std::string script, const std::string& folder)
{
    const std::string mark = "{dir}";
    // The search resumes after the inserted folder, so a folder that itself contains "{dir}" is
    // not replaced again.
    for (size_t at = 0; (at = script.find(mark, at)) != std::string::npos; at += folder.size())
        script.replace(at, mark.size(), folder);
    return script;
}

std::string WriteScript(const std::string& text)
{
    const std::string path = MakeTemporaryFolder() + "/script.txt";
    std::ofstream(path) << text;
    return path;
}

std::vector<std::string> LoggedMessages(const std::string& errorOutput)
{
    std::vector<std::string> lines;
    std::istringstream logged(errorOutput);
    std::string line;
    while (std::getline(logged, line))
        if (line.rfind("Error: ", 0) == 0 || line.rfind("Zelko - Error!: ", 0) == 0) lines.push_back(line);
    return lines;
}
