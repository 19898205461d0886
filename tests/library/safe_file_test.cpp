// Whole-file reads that take regular files of bounded size only, and writes that replace a file
// only once the new one is complete.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "test_files.h"
#include "safe_file.h"

TEST(SafeFile, ReadsRegularFilesUpToTheLimitOnly)
{
    TemporaryFolder temp;
    WriteBytes("four", {1, 2, 3, 4});
    WriteBytes("empty", {});
    fs::create_directory("folder");
    // A FIFO has no writer here, so a reader that opened it like a file would block; it must be
    // refused instead.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    fs::create_symlink("four", "link");

    Bytes bytes;
    EXPECT_TRUE(files::ReadRegularFile("four", 4, bytes));
    EXPECT_EQ(bytes, (Bytes{1, 2, 3, 4}));
    // The link points at the regular file "four", and it is accepted, so links to regular files
    // are followed.
    EXPECT_TRUE(files::ReadRegularFile("link", 4, bytes));
    EXPECT_TRUE(files::ReadRegularFile("empty", 4, bytes));
    EXPECT_TRUE(bytes.empty());
    // The output is seeded with {7} so the refusals below can be shown to leave it untouched.
    bytes = {7};
    // /dev/zero is a character device that never ends, so it must be refused by kind rather than
    // by size, even with a 1 MiB limit.
    for (const char* refused : {"folder", "pipe", "/dev/zero", "missing"})
        EXPECT_FALSE(files::ReadRegularFile(refused, 1 << 20, bytes)) << refused;
    // A file one byte over the limit is refused outright, not cut to the limit.
    EXPECT_FALSE(files::ReadRegularFile("four", 3, bytes));
    EXPECT_EQ(bytes, Bytes{7});
}

// The start of a file of any length, and the file's whole length.
TEST(SafeFile, ReadsTheStartOfRegularFiles)
{
    TemporaryFolder temp;
    Bytes long_file(100000);
    for (size_t i = 0; i < long_file.size(); ++i) long_file[i] = uint8_t(i * 13);
    WriteBytes("long", long_file);
    WriteBytes("four", {1, 2, 3, 4});
    fs::create_directory("folder");

    struct Case {
        const char* path;
        size_t max_bytes;
        size_t read;
        uint64_t length;
    };
    // The bytes read are the smaller of the file's length and max_bytes, while length is always
    // the whole file: "long" with 16384 gives 16384 bytes and 100000, and "four" with 0 gives no
    // bytes and 4.
    const Case cases[] = {
        {"long", 16384, 16384, 100000},
        {"long", 100000, 100000, 100000},
        {"long", 1 << 20, 100000, 100000},
        {"four", 2, 2, 4},
        {"four", 0, 0, 4},
    };
    for (const Case& c : cases) {
        Bytes bytes;
        uint64_t length = 0;
        ASSERT_TRUE(files::ReadRegularFileStart(c.path, c.max_bytes, bytes, length)) << c.path << c.max_bytes;
        const Bytes& whole = std::string(c.path) == "long" ? long_file : Bytes{1, 2, 3, 4};
        EXPECT_EQ(bytes, Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(c.read)))
            << c.path << c.max_bytes;
        EXPECT_EQ(length, c.length);
    }
    // Both outputs are seeded, so the refusals can be shown to change neither.
    Bytes bytes = {7};
    uint64_t length = 9;
    for (const char* refused : {"folder", "/dev/zero", "missing"})
        EXPECT_FALSE(files::ReadRegularFileStart(refused, 16, bytes, length)) << refused;
    EXPECT_EQ(bytes, Bytes{7});
    EXPECT_EQ(length, 9u);
}

TEST(SafeFile, ReplacesOnlyOnCommit)
{
    TemporaryFolder temp;
    WriteBytes("target", {1});
    const uint8_t content[] = {2, 3};
    {
        // The pending file is destroyed here without a commit, so the target must keep {1}.
        files::PendingFile pending("target", content, sizeof content);
        EXPECT_TRUE(pending.Written());
    }
    EXPECT_EQ(ReadBytes("target"), Bytes{1});
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // nothing left over

    EXPECT_TRUE(files::ReplaceFile("target", content, sizeof content));
    EXPECT_EQ(ReadBytes("target"), (Bytes{2, 3}));
    // A missing parent folder makes the write fail, and it is not created.
    EXPECT_FALSE(files::ReplaceFile("missing/target", content, sizeof content));
    EXPECT_FALSE(fs::exists("missing"));
}
