/*
 * Checks the display settings reader and the key-value file it reads from. A table of file texts
 * goes through KeyValueFile::SetText and ReadDisplaySettings, and each row lists the six fields
 * expected afterwards, with defaults where the text sets nothing. Other tests pin ParseNumber to
 * strtol-like clamping. They also show that Open accepts only a regular file within the size
 * limit, and that keys, parts and values are read in order.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <fstream>

#include "frontend/settings/display_settings.h"
#include "frontend/settings/key_value_file.h"
#include "frontend/settings/text_file.h"
#include "program_runner.h"

namespace {

// One table row: name doubles as the test's name, and the six ints are the expected fullscreen,
// scaling, filter type, filter modifier, width and height.
struct SettingsCase {
    const char* name;
    const char* text;
    int fullscreen, scaling, filterType, filterModifier, width, height;
};

// Defaults: windowed, scaling 1, filter 1, anisotropy 1, 1280 x 800.
const SettingsCase kCases[] = {
    {"CompleteFile",
     "FULLSCREEN:0;\nSCALING:1;\nFILTERTYPE:4;\nFILTERMODIFIER:16;\nSCREENSIZE:1920:1080;\nEND:\n", 0, 1, 4,
     16, 1920, 1080},
    {"BlankAfterColon", "FULLSCREEN: 1;", 1, 1, 1, 1, 1280, 800},
    {"BlankBeforeKeyIsUnknown", " FULLSCREEN:1;", 0, 1, 1, 1, 1280, 800},
    {"ByteKeepsLowBits", "FILTERMODIFIER:300;", 0, 1, 1, 44, 1280, 800},
    {"ValueOverLines", "SCALING:\n1;", 0, 1, 1, 1, 1280, 800},
    {"ValueOverCrLfLines", "SCALING:\r\n7;", 0, 7, 1, 1, 1280, 800},
    {"NothingAfterEnd", "FILTERTYPE:2;\nEND:\nFULLSCREEN:1;\n", 0, 1, 2, 1, 1280, 800},
    {"CrLfLines", "FULLSCREEN:1;\r\nSCREENSIZE:800:600;\r\nEND:\r\n", 1, 1, 1, 1, 800, 600},
    {"LoneCrLines", "FULLSCREEN:1;\rFILTERTYPE:2;\r", 1, 1, 2, 1, 1280, 800},
    {"EndOfFileWithoutEnd", "FILTERTYPE:2;\nSCREENSIZE:1024:768;", 0, 1, 2, 1, 1024, 768},
    {"EndOfFileInsideKey", "FILTERTYPE:2;\nFULLSCREEN", 0, 1, 2, 1, 1280, 800},
    {"EndOfFileInsideValue", "FULLSCREEN:1", 1, 1, 1, 1, 1280, 800},
    {"EndOfFileBetweenParts", "SCREENSIZE:1024", 0, 1, 1, 1, 1280, 800},
    {"NoDigits", "FILTERTYPE:abc;SCALING:;", 0, 0, 0, 1, 1280, 800},
    {"Overflow", "SCREENSIZE:99999999999:-99999999999;", 0, 1, 1, 1, 65535, 200},
    {"TooSmallScreenRaised", "SCREENSIZE:0:0;", 0, 1, 1, 1, 320, 200},
    {"WidthOnlyTooSmall", "SCREENSIZE:100:700;", 0, 1, 1, 1, 320, 700},
    {"EmptyFile", "", 0, 1, 1, 1, 1280, 800},
    {"EndPrimaryIgnored", "ENDPRIMARY:FULLSCREEN:1;", 1, 1, 1, 1, 1280, 800},
    {"UnknownKeySkipped", "NAME:a:b\nc;FULLSCREEN:1;", 1, 1, 1, 1, 1280, 800},
    {"KeysAreCaseSensitive", "fullscreen:1;", 0, 1, 1, 1, 1280, 800},
    {"TextAfterDigitsIgnored", "FILTERTYPE:3 points;", 0, 1, 3, 1, 1280, 800},
};

// Lets gtest print a failing row by its name rather than as raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsTable : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsTable, ReadsFields)
{
    const SettingsCase& c = GetParam();
    // SetText hands the parser a string directly, so no file on disk is needed.
    KeyValueFile file;
    file.SetText(c.text);
    DisplaySettings settings;
    ReadDisplaySettings(file, settings);
    EXPECT_EQ(settings.fullscreen, c.fullscreen);
    EXPECT_EQ(settings.scaling, c.scaling);
    EXPECT_EQ(settings.filterType, c.filterType);
    // The modifier keeps only its low byte: 300 is 256 + 44, so the ByteKeepsLowBits row expects
    // 44.
    EXPECT_EQ(settings.filterModifier, c.filterModifier);
    // The Overflow row expects width 65535 and height 200, the same height the
    // TooSmallScreenRaised row reaches from 0.
    EXPECT_EQ(settings.screenWidth, c.width);
    EXPECT_EQ(settings.screenHeight, c.height);
}

// Each instance is named after its row, so row names must stay unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Config, SettingsTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

// Out-of-range values clamp to INT32_MAX or INT32_MIN instead of wrapping, leading whitespace and
// a sign are accepted, and reading stops at the first non-digit.
TEST(ParseNumber, ReadsLikeStrtol)
{
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"42", 42},
        {"  \n\t-7", -7},
        {"+5x", 5},
        {"", 0},
        {"x5", 0},
        {"-", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"1.5", 1},
        {"0012", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

// Only a regular file opens: a folder or a pipe of that name must neither throw nor wait for a writer.
TEST(KeyValueFile, OnlyARegularFileOpens)
{
    const std::string folder = MakeTemporaryFolder();
    ASSERT_EQ(mkdir((folder + "/Config.txt").c_str(), 0755), 0);
    // A fifo opened for reading would block until a writer appears, so this case shows Open
    // returning false without hanging.
    ASSERT_EQ(mkfifo((folder + "/pipe.mlf").c_str(), 0644), 0);
    // The temporary stream closes at the end of the statement, so the file is complete before Open
    // runs; it is one byte over kMaxTextFileBytes.
    std::ofstream(folder + "/big.mlf") << std::string(kMaxTextFileBytes + 1, ';');
    std::ofstream(folder + "/ok.mlf") << "NAME:ok;";
    for (const char* name : {"missing.txt", "Config.txt", "pipe.mlf", "big.mlf"}) {
        KeyValueFile file;
        EXPECT_FALSE(file.Open(folder + "/" + name)) << name;
    }
    KeyValueFile file;
    EXPECT_TRUE(file.Open(folder + "/ok.mlf"));
}

TEST(KeyValueFile, PartsValuesAndNull)
{
    KeyValueFile file;
    // The CRLF inside NAME's value comes back as a single newline.
    file.SetText("ROM:NULL:b.p2;\r\nNAME:Line one\r\nline two;");
    std::string key, part, value;
    ASSERT_TRUE(file.ReadKey(key));
    EXPECT_EQ(key, "ROM");
    ASSERT_TRUE(file.ReadPart(part));
    EXPECT_TRUE(KeyValueFile::IsNull(part));
    ASSERT_TRUE(file.ReadValue(value));
    EXPECT_EQ(value, "b.p2");
    ASSERT_TRUE(file.ReadKey(key));
    EXPECT_EQ(key, "NAME");
    ASSERT_TRUE(file.ReadValue(value));
    EXPECT_EQ(value, "Line one\nline two");
    // After the last value nothing remains, so ReadKey reports false.
    EXPECT_FALSE(file.ReadKey(key));
}

}  // namespace
