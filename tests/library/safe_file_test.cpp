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
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    fs::create_symlink("four", "link");

    Bytes bytes;
    EXPECT_TRUE(files::ReadRegularFile("four", 4, bytes));
    EXPECT_EQ(bytes, (Bytes{1, 2, 3, 4}));
    EXPECT_TRUE(files::ReadRegularFile("link", 4, bytes));
    EXPECT_TRUE(files::ReadRegularFile("empty", 4, bytes));
    EXPECT_TRUE(bytes.empty());
    bytes = {7};
    for (const char* refused : {"folder", "pipe", "/dev/zero", "missing"})
        EXPECT_FALSE(files::ReadRegularFile(refused, 1 << 20, bytes)) << refused;
    EXPECT_FALSE(files::ReadRegularFile("four", 3, bytes));
    EXPECT_EQ(bytes, Bytes{7});
}

TEST(SafeFile, ReplacesOnlyOnCommit)
{
    TemporaryFolder temp;
    WriteBytes("target", {1});
    const uint8_t content[] = {2, 3};
    {
        files::PendingFile pending("target", content, sizeof content);
        EXPECT_TRUE(pending.Written());
    }
    EXPECT_EQ(ReadBytes("target"), Bytes{1});
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // nothing left over

    EXPECT_TRUE(files::ReplaceFile("target", content, sizeof content));
    EXPECT_EQ(ReadBytes("target"), (Bytes{2, 3}));
    EXPECT_FALSE(files::ReplaceFile("missing/target", content, sizeof content));
    EXPECT_FALSE(fs::exists("missing"));
}
