#include "safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr std::string_view kPendingMark = ".new-";

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0) close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }
    // Closes now, reporting whether the data reached the file system.
    bool Close()
    {
        int result = close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Reads a regular file: whole when `whole` (refusing one longer than max_bytes), else its first max_bytes.
bool ReadRegular(const std::string& path, size_t max_bytes, bool whole, std::vector<uint8_t>& bytes,
                 uint64_t& length)
{
    // Non-blocking, so that opening a pipe does not wait for a writer; the type is checked on the
    // open descriptor, so that the file cannot be swapped between the check and the read.
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) return false;
    struct stat info;
    if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return false;
    if (whole && uint64_t(info.st_size) > max_bytes) return false;

    // Read to the end or to the limit, whatever the size said: a whole file that grew past the limit
    // meanwhile is refused too.
    std::vector<uint8_t> content;
    content.reserve(size_t(std::min<uint64_t>(uint64_t(info.st_size), max_bytes)));
    uint8_t chunk[16384];
    while (whole || content.size() < max_bytes) {
        const size_t wanted = whole ? sizeof chunk : std::min(sizeof chunk, max_bytes - content.size());
        ssize_t n = read(file.get(), chunk, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        if (size_t(n) > max_bytes - content.size()) return false;
        content.insert(content.end(), chunk, chunk + n);
    }
    bytes = std::move(content);
    length = std::max(uint64_t(info.st_size), uint64_t(bytes.size()));
    return true;
}

}  // namespace

bool ReadRegularFile(const std::string& path, size_t max_bytes, std::vector<uint8_t>& bytes)
{
    uint64_t length = 0;
    return ReadRegular(path, max_bytes, true, bytes, length);
}

bool ReadRegularFileStart(const std::string& path, size_t max_bytes, std::vector<uint8_t>& bytes,
                          uint64_t& length)
{
    return ReadRegular(path, max_bytes, false, bytes, length);
}

PendingFile::PendingFile(const std::string& path, const uint8_t* data, size_t size) : target(path)
{
    // O_EXCL: a fresh file of our own, never an existing file or a link someone placed there.
    for (int attempt = 0; attempt < 100 && temporary.empty(); ++attempt) {
        std::string name =
            path + std::string(kPendingMark) + std::to_string(getpid()) + "-" + std::to_string(attempt);
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return;
        }
        temporary = name;
        Descriptor file(fd);
        written = WriteAll(fd, data, size) && fsync(fd) == 0 && file.Close();
    }
}

PendingFile::~PendingFile()
{
    if (!temporary.empty()) unlink(temporary.c_str());
}

bool PendingFile::Commit()
{
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) return false;
    temporary.clear();
    return true;
}

bool IsPendingName(std::string_view name, std::string_view target)
{
    if (!name.starts_with(target)) return false;
    name.remove_prefix(target.size());
    if (!name.starts_with(kPendingMark)) return false;
    name.remove_prefix(kPendingMark.size());
    // Takes one run of decimal digits off the front; false when there is none.
    auto number = [&name] {
        const size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
        name.remove_prefix(digits);
        return digits > 0;
    };
    if (!number() || !name.starts_with('-')) return false;
    name.remove_prefix(1);
    return number() && name.empty();
}

bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size)
{
    PendingFile file(path, data, size);
    return file.Commit();
}

}  // namespace files
