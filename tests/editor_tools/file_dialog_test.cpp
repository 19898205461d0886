// The file dialogs: scripted answers, the cancel backend, and zenity started as a program (a stand-in on
// PATH records its arguments and answers as told).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "tests/game/messages_during.h"
#include "tests/game_files/temporary_tree.h"

using platform::DialogAnswer;
using platform::DialogKind;
using platform::DialogOutcome;
using platform::FileDialog;

namespace {

const std::string kNoDialog =
    "No file dialog could be shown: the zenity program is missing or has no display to show it on.";

// Maps a DialogKind to the matching FileDialog call, always with the image filter, so the tables
// below can name a dialog by its kind; kSave leaves the switch and reaches the Save call after it,
// as would any value outside the three.
DialogAnswer Ask(FileDialog& dialog, DialogKind kind)
{
    switch (kind) {
        case DialogKind::kOpenOne:
            return dialog.OpenOne(platform::kImageFilter);
        case DialogKind::kOpenMany:
            return dialog.OpenMany(platform::kImageFilter);
        case DialogKind::kSave:
            break;
    }
    return dialog.Save(platform::kImageFilter);
}

// Sets an environment variable for one scope.
class ScopedVariable {
public:
    // Records whether the variable existed, and its old value, before setenv overwrites it, so the
    // destructor can put back exactly what was there.
    ScopedVariable(const char* name, const std::string& value) : name_(name)
    {
        // The comma operator sets both members in the one branch.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        // A variable that was absent before is unset again, so it is not left behind as an empty
        // one.
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Keeps the caller's pointer, not a copy, so the name passed in must outlive the object; every
    // caller here passes a literal.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

}  // namespace

// The blank script line is skipped rather than consumed: nine script lines answer nine calls, and
// the ninth call (kSave) finds the lines used up and is cancelled.
TEST(FileDialogScript, AnswersEachDialogWithItsLine)
{
    TemporaryTree tree;
    const std::string script = tree.Folder() + "dialogs.txt";
    // Line two shows that paths are split on tabs, that a trailing carriage return is dropped, and
    // that a space stays inside a path.
    WriteText(script,
              "open /a/one.png\n"
              "open /a/one.png\t/b/two words.bmp\r\n"
              "\n"
              "save /c/out.png\n"
              "cancel\n"
              "save /c/out.png\n"              // does not answer an open dialog
              "open /a/one.png\t/b/two.png\n"  // two paths for a dialog that takes one
              "open \n"                        // an empty path
              "draw /x.png\n");
    struct Step {
        DialogKind kind;
        DialogOutcome outcome;
        std::vector<std::string> paths;
    };
    const Step steps[] = {
        {DialogKind::kOpenOne, DialogOutcome::kChosen, {"/a/one.png"}},
        {DialogKind::kOpenMany, DialogOutcome::kChosen, {"/a/one.png", "/b/two words.bmp"}},
        {DialogKind::kSave, DialogOutcome::kChosen, {"/c/out.png"}},
        {DialogKind::kOpenOne, DialogOutcome::kCancelled, {}},
        {DialogKind::kOpenMany, DialogOutcome::kCancelled, {}},
        {DialogKind::kOpenOne, DialogOutcome::kCancelled, {}},
        {DialogKind::kOpenOne, DialogOutcome::kCancelled, {}},
        {DialogKind::kOpenOne, DialogOutcome::kCancelled, {}},
        {DialogKind::kSave, DialogOutcome::kCancelled, {}},  // the lines are used up
    };
    FileDialog dialog("script:" + script, nullptr);
    int line = 0;
    for (const Step& step : steps) {
        // Numbers the dialog calls 1 to 9, which are not the script's line numbers, because the
        // blank line is skipped.
        SCOPED_TRACE(++line);
        DialogAnswer answer;
        // A script line that does not fit its dialog cancels quietly: no message is expected for
        // any step.
        EXPECT_EQ(MessagesDuring([&] { answer = Ask(dialog, step.kind); }), std::vector<std::string>{});
        EXPECT_EQ(answer.outcome, step.outcome);
        EXPECT_EQ(answer.paths, step.paths);
    }
}

TEST(FileDialogScript, TheEnvironmentChoosesTheBackend)
{
    TemporaryTree tree;
    const std::string script = tree.Folder() + "dialogs.txt";
    WriteText(script, "open /a/one.png\n");
    struct Case {
        std::string backend;
        DialogOutcome outcome;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"script:" + script, DialogOutcome::kChosen, {}},
        {"cancel", DialogOutcome::kCancelled, {}},
        {"script:" + tree.Folder() + "missing.txt", DialogOutcome::kUnavailable, {kNoDialog}},
        {"script:" + tree.Folder(), DialogOutcome::kUnavailable, {kNoDialog}},  // a folder is no script
        {"kdialog", DialogOutcome::kUnavailable, {kNoDialog}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backend);
        // Reset on each pass, so every case starts with only its own backend set, and the old
        // value comes back when the loop ends.
        ScopedVariable backend("ZELKO_FILE_DIALOG", c.backend);
        // The default constructor takes its backend from ZELKO_FILE_DIALOG, which is set just
        // above.
        FileDialog dialog;
        DialogAnswer answer;
        EXPECT_EQ(MessagesDuring([&] { answer = dialog.OpenOne(platform::kImageFilter); }), c.messages);
        EXPECT_EQ(answer.outcome, c.outcome);
        // Chosen() must agree with whether any path came back, whatever the outcome.
        EXPECT_EQ(answer.Chosen(), !answer.paths.empty());
    }
}

// zenity is found on PATH and started with an argument vector; the stand-in writes its arguments, one per
// NUL, and prints ZENITY_OUTPUT with the exit code ZENITY_EXIT.
class Zenity : public testing::Test {
protected:
    void SetUp() override
    {
        bin_ = tree_.Folder("bin");
        // Each argument is followed by a NUL rather than a newline, so an argument that contains a
        // newline, such as "--separator=\n", comes back whole.
        WriteText(bin_ + "zenity",
                  "#!/bin/sh\n"
                  "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$ZENITY_ARGUMENTS\"\n"
                  "printf '%s' \"$ZENITY_OUTPUT\"\n"
                  "exit \"$ZENITY_EXIT\"\n");
        // Makes the script executable for its owner, which is needed for it to be found and run
        // through PATH.
        fs::permissions(bin_ + "zenity", fs::perms::owner_all);
        arguments_ = tree_.Folder() + "arguments";
    }

    // Runs one dialog with the stand-in answering `output` and `exit`.
    DialogAnswer Run(DialogKind kind, const std::string& output, int exit, std::vector<std::string>& messages)
    {
        ScopedVariable path("PATH", bin_ + ":/usr/bin:/bin");
        ScopedVariable display("DISPLAY", ":99");
        ScopedVariable argumentsFile("ZENITY_ARGUMENTS", arguments_);
        ScopedVariable answer("ZENITY_OUTPUT", output);
        ScopedVariable code("ZENITY_EXIT", std::to_string(exit));
        FileDialog dialog("zenity", nullptr);
        DialogAnswer result;
        // All five variables are still set while the dialog runs and are restored in reverse order
        // when Run returns.
        messages = MessagesDuring([&] { result = Ask(dialog, kind); });
        return result;
    }

    std::vector<std::string> Arguments() const
    {
        const Bytes bytes = ReadBytes(arguments_);
        std::vector<std::string> arguments;
        std::string current;
        for (uint8_t byte : bytes) {
            if (byte == 0) {
                arguments.push_back(current);
                current.clear();
            } else {
                current += char(byte);
            }
        }
        return arguments;
    }

    TemporaryTree tree_;
    std::string bin_;
    std::string arguments_;
};

TEST_F(Zenity, IsAskedForTheKindOfDialogWithTheImageFilter)
{
    const std::string filter = "--file-filter=Images (png, bmp, psd) | *.png *.PNG *.bmp *.BMP *.psd *.PSD";
    struct Case {
        DialogKind kind;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {DialogKind::kOpenOne, {"--file-selection", "--modal", filter}},
        {DialogKind::kOpenMany, {"--file-selection", "--modal", "--multiple", "--separator=\n", filter}},
        {DialogKind::kSave, {"--file-selection", "--modal", "--save", "--confirm-overwrite", filter}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> messages;
        // Only the argument vector is checked here, so the answer and the messages are ignored.
        Run(c.kind, "/x.png\n", 0, messages);
        EXPECT_EQ(Arguments(), c.arguments);
    }
}

TEST_F(Zenity, ItsOutputAndExitCodeGiveTheAnswer)
{
    struct Case {
        const char* name;
        DialogKind kind;
        std::string output;
        int exit;
        DialogOutcome outcome;
        std::vector<std::string> paths;
        bool message;
    };
    // A trailing newline is dropped and each further line is one more path; two lines for a
    // one-path dialog, no output, or exit code 1 each cancel with no message, while exit 255 gives
    // kUnavailable and the message even though a path was printed.
    const Case cases[] = {
        {"one path, taken as it is",
         DialogKind::kOpenOne,
         "/a/$(touch x) b;.png\n",
         0,
         DialogOutcome::kChosen,
         {"/a/$(touch x) b;.png"},
         false},
        {"several paths",
         DialogKind::kOpenMany,
         "/a/1.png\n/b/2.bmp\n",
         0,
         DialogOutcome::kChosen,
         {"/a/1.png", "/b/2.bmp"},
         false},
        {"a save path", DialogKind::kSave, "/c/out.png\n", 0, DialogOutcome::kChosen, {"/c/out.png"}, false},
        {"two paths for one",
         DialogKind::kOpenOne,
         "/a/1.png\n/b/2.bmp\n",
         0,
         DialogOutcome::kCancelled,
         {},
         false},
        {"nothing printed", DialogKind::kOpenOne, "", 0, DialogOutcome::kCancelled, {}, false},
        {"cancelled", DialogKind::kOpenMany, "", 1, DialogOutcome::kCancelled, {}, false},
        {"failed", DialogKind::kOpenOne, "/a/1.png\n", 255, DialogOutcome::kUnavailable, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        const DialogAnswer answer = Run(c.kind, c.output, c.exit, messages);
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(answer.paths, c.paths);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{kNoDialog} : std::vector<std::string>{});
    }
}

TEST_F(Zenity, WithoutTheProgramOrADisplayNoDialogIsShownAndAMessageSaysSo)
{
    std::vector<std::string> messages;
    {
        // An empty folder as PATH means no zenity can be found, even with a display named.
        ScopedVariable path("PATH", tree_.Folder("empty"));
        ScopedVariable display("DISPLAY", ":99");
        FileDialog dialog("zenity", nullptr);
        messages = MessagesDuring([&] { EXPECT_FALSE(dialog.OpenOne(platform::kImageFilter).Chosen()); });
    }
    EXPECT_EQ(messages, std::vector<std::string>{kNoDialog});

    ScopedVariable path("PATH", bin_);
    unsetenv("WAYLAND_DISPLAY");
    const char* display = std::getenv("DISPLAY");
    const std::string oldDisplay = display ? display : "";
    unsetenv("DISPLAY");
    FileDialog dialog("zenity", nullptr);
    DialogAnswer answer;
    messages = MessagesDuring([&] { answer = dialog.Save(platform::kImageFilter); });
    // DISPLAY is put back by hand only if it held a non-empty value.
    if (!oldDisplay.empty()) setenv("DISPLAY", oldDisplay.c_str(), 1);
    EXPECT_EQ(answer.outcome, DialogOutcome::kUnavailable);
    EXPECT_EQ(messages, std::vector<std::string>{kNoDialog});
    EXPECT_FALSE(fs::exists(arguments_));  // the stand-in never ran
}
