/*
 * Runs a program directly with posix_spawn, without a shell, and sends its standard output and
 * error to two files in a new temporary folder. It then waits for the program and reads both files
 * back into a program_output. scratch_folder creates that folder with a unique name and removes it
 * and its contents when the object is destroyed, so the files last only for one call of
 * run_program. read_file and write_file are binary whole-file helpers that the tests also use for
 * their own inputs.
 */
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Passed to posix_spawn so that the child inherits this process's environment.
extern char** environ;

scratch_folder::scratch_folder()
{
    // mkdtemp overwrites the trailing XXXXXX of the buffer in place, so the string's own storage
    // is handed over and afterwards holds the created folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-disasm-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
    folder = pattern;
}

scratch_folder::~scratch_folder()
{
    // The error_code overload keeps the destructor from throwing when the folder is already gone
    // or cannot be fully removed.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string read_file(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as written, with no newline translation.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The program's output goes to files rather than pipes, so that a large output cannot block it.
program_output run_program(const std::vector<std::string>& argv)
{
    scratch_folder scratch;
    std::string out_path = (scratch.path() / "out").string();
    std::string err_path = (scratch.path() / "err").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens these files as descriptors 1 and 2 before the program starts, truncating any
    // earlier content and creating them readable only by the owner.
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> args;
    // exec-style argv wants char*, hence the const_cast; the strings stay alive because argv
    // outlives the spawn call, and the trailing null ends the list.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    program_output result;
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program.
    int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the spawn fails, the result keeps exit_code -1 and empty output.
    if (failed != 0) return result;
    int status = 0;
    // A child that ends by a signal leaves exit_code at -1, but its output is still collected.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    // The files are read only after waitpid, so they hold everything the program wrote; the
    // scratch folder is removed only when the function returns.
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}
