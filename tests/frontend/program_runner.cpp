/*
 * Starts the program, or any command, as a child process and reports how it ended; it also makes
 * temporary folders and run-tree copies and reads screenshots. RunZelko and RunZelkoIn build the
 * command line (optional words from ZELKO_TEST_WRAPPER, then ZELKO_PROGRAM) and pass it to
 * RunCommand. RunCommand forks, sends the child's standard error into a file in a fresh temporary
 * folder, changes directory and execs; the parent waits and reads that file back. ProgramEnding
 * turns the wait status into an exit code or a signal number. ReadImage converts any file
 * FreeImage can read into top-row-first RGBA bytes, and ImageSize reuses it.
 */
#include "program_runner.h"

#include <FreeImage.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/library/test_files.h"

// The tests' own environment, copied first into every child's environment; the fixed and extra
// entries are appended after it.
extern char** environ;

ProgramResult RunZelko(const std::vector<std::string>& extraEnvironment)
{
    return RunZelkoIn(ZELKO_RUNTREE_BIN, extraEnvironment);
}

std::string CopyRunTree(const std::vector<std::string>& remove)
{
    namespace fs = std::filesystem;
    // The copy sits in a temporary folder registered with RemoveAtExit. The whole parent of the
    // program's folder is copied, so paths in `remove` are relative to the tree, and the returned
    // path is the tree's Zelko folder.
    const fs::path tree = fs::path(MakeTemporaryFolder()) / "runtree";
    fs::copy(fs::path(ZELKO_RUNTREE_BIN).parent_path(), tree, fs::copy_options::recursive);
    for (const std::string& path : remove) fs::remove_all(tree / path);
    return (tree / "Zelko").string();
}

ProgramEnding ProgramEnding::FromWaitStatus(int status)
{
    ProgramEnding ending;
    // A stopped or continued status sets neither flag, so Describe then says "not run", just as a
    // default ending does.
    ending.run_ = WIFEXITED(status) || WIFSIGNALED(status);
    ending.exited_ = WIFEXITED(status);
    // After `kill -SEGV $$`, WIFSIGNALED holds and WTERMSIG is 11, so code_ is 11; operator== with
    // 11 is still false because exited_ is false.
    ending.code_ = ending.exited_ ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ending;
}

std::string ProgramEnding::Describe() const
{
    if (!run_) return "not run";
    if (exited_) return "exit code " + std::to_string(code_);
    // glibc's sigabbrev_np gives the name without "SIG" ("SEGV" for 11), or null for an unknown
    // number, which is then printed bare.
    const char* name = sigabbrev_np(code_);
    return "ended by signal " + (name != nullptr ? "SIG" + std::string(name) : std::to_string(code_));
}

ProgramResult RunZelkoIn(const std::string& workingDirectory,
                         const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> command;
    // The wrapper is split on whitespace only, with no quoting: "valgrind --error-exitcode=99"
    // becomes two words placed before the program.
    if (const char* wrapper = std::getenv("ZELKO_TEST_WRAPPER")) {
        std::istringstream words(wrapper);
        for (std::string word; words >> word;) command.push_back(word);
    }
    command.emplace_back(ZELKO_PROGRAM);
    return RunCommand(command, workingDirectory, extraEnvironment);
}

ProgramResult RunCommand(const std::vector<std::string>& command, const std::string& workingDirectory,
                         const std::vector<std::string>& extraEnvironment)
{
    // Each run gets its own folder, so one run's captured standard error never mixes with
    // another's.
    const std::string errorPath = MakeTemporaryFolder() + "/stderr.txt";
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
    environment.insert(environment.end(), {"SDL_VIDEODRIVER=offscreen", "ZELKO_NO_MESSAGEBOX=1"});
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    // envp and argv point into the strings of `environment` and `arguments`, which must stay alive
    // and unchanged until execvpe. `arguments` is a copy because data() on a const string gives no
    // writable char*.
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    ProgramResult result;
    // An empty command leaves argv holding only the terminating null, so nothing is forked and the
    // ending stays "not run".
    const pid_t child = argv.size() > 1 ? fork() : -1;
    if (child == 0) {
        const int errorFile = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // In the child, standard error goes to the truncated file before the directory changes. A
        // failure in any of these steps, or an exec that returns, ends the child with 127, the
        // code the runner test expects for a command that cannot start.
        if (errorFile < 0 || dup2(errorFile, 2) < 0 || chdir(workingDirectory.c_str()) != 0) _exit(127);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    // If fork or waitpid fails, the ending stays "not run".
    if (child > 0 && waitpid(child, &status, 0) == child)
        result.exitCode = ProgramEnding::FromWaitStatus(status);
    // The file is read even when nothing ran; a missing file yields empty output.
    std::ifstream errors(errorPath);
    result.errorOutput.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return result;
}

std::string MakeTemporaryFolder()
{
    std::string pattern = "/tmp/zelko-test-XXXXXX";
    // When mkdtemp fails, /tmp itself is returned and nothing is registered for removal.
    if (mkdtemp(pattern.data()) == nullptr) return "/tmp";
    RemoveAtExit(pattern);
    return pattern;
}

void ImageSize(const std::string& path, int& width, int& height)
{
    std::vector<uint8_t> rgba;
    if (!ReadImage(path, rgba, width, height)) width = height = 0;
}

bool ReadImage(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height)
{
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN) return false;
    FIBITMAP* loaded = FreeImage_Load(format, path.c_str(), 0);
    if (loaded == nullptr) return false;
    // Every format is converted to 32 bits so that the per-pixel copy below can step 4 bytes at a
    // time.
    FIBITMAP* image = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    if (image == nullptr) return false;
    width = static_cast<int>(FreeImage_GetWidth(image));
    height = static_cast<int>(FreeImage_GetHeight(image));
    rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // FreeImage stores scan lines bottom-up, so output row y reads scan line height - 1 - y.
        const BYTE* row = FreeImage_GetScanLine(image, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            // The FI_RGBA_* offsets depend on the platform's byte order; reading through them
            // writes the bytes in R, G, B, A order.
            out[0] = row[x * 4 + FI_RGBA_RED];
            out[1] = row[x * 4 + FI_RGBA_GREEN];
            out[2] = row[x * 4 + FI_RGBA_BLUE];
            out[3] = row[x * 4 + FI_RGBA_ALPHA];
        }
    }
    FreeImage_Unload(image);
    return true;
}
