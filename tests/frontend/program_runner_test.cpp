// The whole-program runner tells how a program ended: an exit code, or the signal that ended it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "program_runner.h"

namespace {

struct EndingCase {
    const char* script;
    const char* described;
    std::optional<int> exitCode;  // none after a signal: the ending equals no exit code
};

TEST(ProgramRunner, TellsAnExitCodeFromASignal)
{
    const std::vector<EndingCase> cases = {
        {"exit 0", "exit code 0", 0},
        {"exit 3", "exit code 3", 3},
        {"kill -SEGV $$", "ended by signal SIGSEGV", std::nullopt},
        {"kill -ABRT $$", "ended by signal SIGABRT", std::nullopt},
    };
    for (const EndingCase& c : cases) {
        const ProgramResult result = RunCommand({"/bin/sh", "-c", c.script}, "/", {});
        EXPECT_EQ(testing::PrintToString(result.exitCode), c.described) << c.script;
        for (const int code : {0, 3, -1, 6, 11})
            EXPECT_EQ(result.exitCode == code, c.exitCode == code) << c.script << " against " << code;
    }
}

TEST(ProgramRunner, ACommandThatCannotStartEndsWithCode127)
{
    const ProgramResult result = RunCommand({"/nonexistent/program"}, "/", {});
    EXPECT_EQ(testing::PrintToString(result.exitCode), "exit code 127");
}

}  // namespace
