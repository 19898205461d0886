/*
 * Shows a file dialog by running zenity as a child process. Arguments builds its argument vector.
 * RunZenity spawns it with standard input from /dev/null and standard output on a pipe. ReadOutput
 * drains that pipe while calling the caller's wait hook, WaitForExit reaps the child, and the text
 * is split into paths at newlines. A failure at any step gives an unavailable answer.
 */
#include "platform/zenity_dialog.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace platform {

namespace {

constexpr int kWaitMilliseconds = 50;
constexpr size_t kMaxOutputBytes = size_t(1) << 20;

std::vector<std::string> Arguments(DialogKind kind, const FileFilter& filter)
{
    std::vector<std::string> arguments = {"zenity", "--file-selection", "--modal"};
    // The separator is a real newline character, so several paths arrive one per line, the same
    // shape as a single path. The one splitting loop in RunZenity then serves every kind.
    if (kind == DialogKind::kOpenMany) arguments.insert(arguments.end(), {"--multiple", "--separator=\n"});
    if (kind == DialogKind::kSave) arguments.insert(arguments.end(), {"--save", "--confirm-overwrite"});
    // For example, a filter named Images with patterns "*.png *.jpg" gives --file-filter=Images |
    // *.png *.jpg.
    arguments.push_back(std::string("--file-filter=") + filter.name + " | " + filter.patterns);
    return arguments;
}

bool HasDisplay()
{
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

class Pipe {
public:
    // O_CLOEXEC keeps both ends out of the child. Only the write end reaches it, through the dup2
    // onto its standard output, and dup2 does not carry the flag over.
    Pipe() { ok_ = pipe2(ends_, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool Ok() const { return ok_; }
    int Read() const { return ends_[0]; }
    int Write() const { return ends_[1]; }
    void CloseRead() { Close(ends_[0]); }
    void CloseWrite() { Close(ends_[1]); }

private:
    void Close(int& end)
    {
        // Closes only when pipe2 succeeded. Setting the end to -1 makes a second close, or the
        // destructor, do nothing.
        if (ok_ && end >= 0) close(end);
        end = -1;
    }

    int ends_[2] = {-1, -1};
    bool ok_ = false;
};

// zenity's standard output, read to its end while `wait` keeps the program alive; false when it grows
// beyond any list of paths.
bool ReadOutput(int fd, std::string& output, const std::function<void()>& wait)
{
    char chunk[4096];
    for (;;) {
        pollfd ready = {fd, POLLIN, 0};
        // The 50 ms timeout makes wait() run at least that often while zenity prints nothing.
        // wait() runs after every poll, whatever it returned.
        const int polled = poll(&ready, 1, kWaitMilliseconds);
        if (wait) wait();
        if (polled < 0 && errno != EINTR) return false;
        if (polled <= 0) continue;
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // A read of 0 is end of file, which happens once every writer has closed the pipe, and
        // counts as success. Any other read error fails.
        if (n <= 0) return n == 0;
        // The size is checked before appending, so the output never exceeds kMaxOutputBytes (1
        // MiB).
        if (output.size() + size_t(n) > kMaxOutputBytes) return false;
        output.append(chunk, size_t(n));
    }
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A child killed by a signal gives -1, as a failed wait does, and RunZenity treats both as
    // unavailable.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

DialogAnswer Unavailable()
{
    return {DialogOutcome::kUnavailable, {}};
}

}  // namespace

DialogAnswer RunZenity(DialogKind kind, const FileFilter& filter, const std::function<void()>& wait)
{
    if (!HasDisplay()) return Unavailable();
    Pipe output;
    if (!output.Ok()) return Unavailable();

    std::vector<std::string> arguments = Arguments(kind, filter);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.Write(), STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "zenity", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed right after spawning. Otherwise the parent would keep the
    // pipe open itself, and ReadOutput would never see end of file.
    output.CloseWrite();
    if (spawned != 0) return Unavailable();

    std::string text;
    const bool read = ReadOutput(output.Read(), text, wait);
    output.CloseRead();  // a zenity still writing gets a broken pipe
    // After a failed read, zenity is sent SIGTERM before it is reaped, so WaitForExit does not
    // wait on a dialog that is still open.
    if (!read) kill(pid, SIGTERM);
    const int code = WaitForExit(pid);
    if (!read || (code != 0 && code != 1)) return Unavailable();

    DialogAnswer answer;
    size_t start = 0;
    // For example, "a.png\nb.png\n" gives the paths a.png and b.png, and empty lines are skipped.
    // With exit code 1 the loop does not run, which gives kCancelled. Code 0 with no non-empty
    // line counts as cancelled too.
    while (code == 0 && start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) answer.paths.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    answer.outcome = answer.paths.empty() ? DialogOutcome::kCancelled : DialogOutcome::kChosen;
    return answer;
}

}  // namespace platform
