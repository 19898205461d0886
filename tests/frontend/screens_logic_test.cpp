// Screen manager state machine with fake screens, and the layout picker's catalog on temporary trees.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/screens/layout_catalog.h"
#include "frontend/screens/scroll_paging.h"
#include "frontend/settings/confine_folder.h"
#include "frontend/screens/screen_switcher.h"
#include "program_runner.h"

namespace {

// ---- Screen switcher ----

struct Journal {
    // Each entry reads "<event> <id>", so a test compares the whole ordered sequence of create,
    // initialize, frame, shutdown and delete calls across all screens.
    std::vector<std::string> events;
};

// What a fake screen does inside its Frame: nothing, or ask the switcher for a state.
using FrameAction = std::function<void()>;

// Logs each lifecycle call into the shared Journal under its id, so the switcher's call order
// becomes visible; Frame runs the injected action, which may call back into the switcher, before
// returning the configured result.
class FakeScreen : public Screen {
public:
    // The journal is held by reference and must outlive the screen, because the destructor still
    // logs into it.
    FakeScreen(Journal& journal, int id, bool initializes, int frameResult, FrameAction action)
        : journal_(journal), id_(id), initializes_(initializes), frameResult_(frameResult), action_(action)
    {
    }
    // Logging on destruction shows exactly when the switcher releases its pointer, as "delete 2"
    // right after "shutdown 2".
    ~FakeScreen() override { Log("delete"); }
    bool Initialize(platform::Window*, float, float) override
    {
        Log("initialize");
        // A false result makes the switcher discard this screen; the factory gives false only to
        // failingState.
        return initializes_;
    }
    int Frame(float) override
    {
        Log("frame");
        // The action may call SetState or RequestEnd while this screen is still inside Frame; the
        // deferral tested below keeps this object alive until Frame returns.
        if (action_) action_();
        ++frames_;  // a screen deleted during its own Frame would write freed memory here
        return frameResult_;
    }
    bool Render(DeviceContext*) override { return true; }
    void Shutdown() override { Log("shutdown"); }

private:
    void Log(const char* what) { journal_.events.push_back(std::string(what) + " " + std::to_string(id_)); }
    Journal& journal_;
    int id_;
    bool initializes_;
    int frameResult_;
    FrameAction action_;
    int frames_ = 0;
};

class FakeFactory : public ScreenFactory {
public:
    explicit FakeFactory(Journal& journal) : journal_(journal) {}
    std::unique_ptr<Screen> CreateScreen(uint8_t state) override
    {
        // Logged before the screen exists, so the journal shows the new screen made before the old
        // one is shut down.
        journal_.events.push_back("create " + std::to_string(state));
        // The result and action are copied into the screen now, so a test changes them before the
        // switch they should affect; actions[state] inserts an empty function for an unscripted
        // state, which Frame skips.
        return std::make_unique<FakeScreen>(journal_, state, state != failingState, frameResult,
                                            actions[state]);
    }
    // A uint8_t state is never -1, so by default every screen initializes.
    int failingState = -1;
    // Any non-zero result keeps the loop going; 0 makes Frame report a failure.
    int frameResult = 1;
    std::map<int, FrameAction> actions;

private:
    Journal& journal_;
};

class Switcher : public testing::Test {
protected:
    // Set in every test before any switch is tried; the failure tests then read the error text
    // from stderr.
    void SetUp() override { setenv("ZELKO_NO_MESSAGEBOX", "1", 1); }
    // Declaration order matters: the factory holds the journal by reference and the switcher holds
    // the factory, and members are built in that order.
    Journal journal;
    FakeFactory factory{journal};
    ScreenSwitcher switcher{factory, nullptr, 1280, 800};
};

TEST_F(Switcher, CreatesTheNewScreenBeforeDestroyingTheOld)
{
    ASSERT_TRUE(switcher.SetState(2));
    journal.events.clear();
    // The new screen is created and initialized before screen 2 is shut down, so a failure can
    // still fall back to 2.
    ASSERT_TRUE(switcher.SetState(3));
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"create 3", "initialize 3", "shutdown 2", "delete 2"}));
    EXPECT_EQ(switcher.State(), 3);
}

TEST_F(Switcher, AFailingScreenIsDiscardedAndTheOldOneKept)
{
    ASSERT_TRUE(switcher.SetState(2));
    factory.failingState = 3;
    journal.events.clear();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(switcher.SetState(3));
    const std::string errors = testing::internal::GetCapturedStderr();
    // The failed screen 3 is still shut down and deleted, and the switcher stays on 2.
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"create 3", "initialize 3", "shutdown 3", "delete 3"}));
    EXPECT_EQ(switcher.State(), 2);
    EXPECT_NE(errors.find("Could not initialize the Offline Menu Class object."), std::string::npos)
        << errors;
    journal.events.clear();
    factory.failingState = -1;
    // Nothing of the failed attempt is kept: the retry calls the factory again.
    ASSERT_TRUE(switcher.SetState(3));  // a second try makes a fresh screen
    EXPECT_EQ(journal.events.front(), "create 3");
}

TEST_F(Switcher, SameStateDoesNothingAndStatesWithoutScreensHaveNone)
{
    ASSERT_TRUE(switcher.SetState(2));
    journal.events.clear();
    EXPECT_TRUE(switcher.SetState(2));
    EXPECT_TRUE(journal.events.empty());
    // State 5 produces no create call at all, so the switcher itself knows which states have
    // screens; the old screen is still shut down and deleted, and Frame with no screen goes on.
    EXPECT_TRUE(switcher.SetState(5));
    EXPECT_EQ(journal.events, (std::vector<std::string>{"shutdown 2", "delete 2"}));
    EXPECT_EQ(switcher.Current(), nullptr);
    EXPECT_EQ(switcher.Frame(16), FrameOutcome::GoOn);
}

TEST_F(Switcher, AnyNonZeroFrameResultGoesOnAndZeroIsAFailure)
{
    // Set before SetState because the factory copies it into the screen it creates; 127 and 254
    // both count as going on.
    factory.frameResult = 127;
    ASSERT_TRUE(switcher.SetState(254));
    EXPECT_EQ(switcher.Frame(16), FrameOutcome::GoOn);
    factory.frameResult = 0;
    ASSERT_TRUE(switcher.SetState(2));
    EXPECT_EQ(switcher.Frame(16), FrameOutcome::Failed);
}

TEST_F(Switcher, ASwitchAskedForInsideFrameWaitsUntilFrameHasReturned)
{
    // Both SetState calls return true inside Frame, yet State stays 254; the journal below has no
    // "create 3", so only the last request is carried out after Frame returns.
    factory.actions[254] = [&] {
        EXPECT_TRUE(switcher.SetState(3));
        EXPECT_TRUE(switcher.SetState(2));  // the last request counts
        EXPECT_EQ(switcher.State(), 254);
    };
    ASSERT_TRUE(switcher.SetState(254));
    journal.events.clear();
    EXPECT_EQ(switcher.Frame(16), FrameOutcome::GoOn);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"frame 254", "create 2", "initialize 2",
                                                        "shutdown 254", "delete 254"}));
    EXPECT_EQ(switcher.State(), 2);
    journal.events.clear();
    EXPECT_EQ(switcher.Frame(16), FrameOutcome::GoOn);
    EXPECT_EQ(journal.events, std::vector<std::string>{"frame 2"});  // the old screen is not called again
}

TEST_F(Switcher, AFailedSwitchInsideFrameKeepsTheScreenThatAsked)
{
    factory.failingState = 3;
    // The deferred switch to 3 fails to initialize, yet Frame still reports GoOn and screen 2
    // stays current.
    factory.actions[2] = [&] { switcher.SetState(3); };
    ASSERT_TRUE(switcher.SetState(2));
    testing::internal::CaptureStderr();
    EXPECT_EQ(switcher.Frame(16), FrameOutcome::GoOn);
    // Only ends the capture; the error text is not checked here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(switcher.State(), 2);
    factory.actions[2] = nullptr;
}

TEST_F(Switcher, AnEndAskedForInsideFrameEndsTheLoopAsTheUsersChoice)
{
    // RequestEnd inside Frame makes that same Frame call return Ended and leaves the state as it
    // was.
    factory.actions[2] = [&] { switcher.RequestEnd(); };
    ASSERT_TRUE(switcher.SetState(2));
    EXPECT_EQ(switcher.Frame(16), FrameOutcome::Ended);
    EXPECT_EQ(switcher.State(), 2);
}

// The end asked for while the next screen opens (a window closed during a long load) ends the loop once the
// switch is done.
class EndingFactory : public ScreenFactory {
public:
    // Wraps FakeFactory so an end can be requested while a switch to 254 is creating its screen.
    explicit EndingFactory(FakeFactory& inner) : inner_(inner) {}
    std::unique_ptr<Screen> CreateScreen(uint8_t state) override
    {
        // switcher must be assigned before state 254 is asked for, since it is dereferenced here
        // without a check.
        if (state == 254) switcher->RequestEnd();
        return inner_.CreateScreen(state);
    }
    ScreenSwitcher* switcher = nullptr;

private:
    FakeFactory& inner_;
};

TEST_F(Switcher, AnEndAskedForWhileTheNextScreenOpensEndsTheLoopAfterTheSwitch)
{
    EndingFactory ending(factory);
    ScreenSwitcher loading(ending, nullptr, 1280, 800);
    ending.switcher = &loading;
    // Requested during screen 2's Frame, so the switch runs after Frame returns and the end raised
    // while creating 254 is reported by that same Frame call.
    factory.actions[2] = [&] { loading.SetState(254); };
    ASSERT_TRUE(loading.SetState(2));
    EXPECT_EQ(loading.Frame(16), FrameOutcome::Ended);
    EXPECT_EQ(loading.State(), 254) << "the switch is made first";
}

// ---- Layout catalog ----

void WriteFile(const std::string& path, const std::string& text)
{
    // Creates missing parent folders so a nested layout path can be written in one call.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before Scan
    // reads it.
    std::ofstream(path) << text;
}

// The NAME after ENDPRIMARY: must never show up in a record, showing that only the header section
// is read.
std::string Header(const std::string& name, const std::string& extra = "")
{
    return "NAME:" + name + ";\nTECH:IMPACT;\nYEAR:1999;\nAUTHOR:a;\nMANUFACTURER:m;\n" + extra +
           "ENDPRIMARY:\nNAME:not read;\nEND:\n";
}

TEST(LayoutCatalog, ScansOneLevelAndReadsHeaders)
{
    const std::string root = MakeTemporaryFolder() + "/Layouts/";
    WriteFile(root + "Alpha/alpha.mlf", Header("Alpha", "CABINET:Upright;\n"));
    WriteFile(root + "Beta/beta.MLF", Header("not a layout: the name must contain .mlf"));
    WriteFile(root + "Beta/beta.mlf.bak", Header("Beta backup"));
    WriteFile(root + "Gamma.d/gamma.mlf", Header("in a folder with a dot: not searched"));
    WriteFile(root + "Delta/Deeper/delta.mlf", Header("two levels down: not searched"));
    WriteFile(root + "top.mlf", Header("Top"));
    WriteFile(root + "Epsilon/eps.mlf", "NAME:Cut short;\nTECH:IMP");  // ends inside a value
    LayoutCatalog catalog;
    ASSERT_TRUE(catalog.Scan(root));
    // Four of the seven count: alpha.mlf, beta.mlf.bak, top.mlf and eps.mlf; the uppercase .MLF,
    // the dotted folder and the deeper folder are left out.
    ASSERT_EQ(catalog.Count(), 4u);
    // Folders from the last listed back to the root: Epsilon, Delta, Beta, Alpha, then the root itself.
    EXPECT_EQ(catalog.Record(0).name, "Cut short");
    EXPECT_EQ(catalog.Record(0).tech, "IMP");  // what was read up to the end of the file
    EXPECT_EQ(catalog.Record(1).name, "Beta backup");
    EXPECT_EQ(catalog.Record(1).file, "beta.mlf.bak");
    EXPECT_EQ(catalog.Record(2).name, "Alpha");
    EXPECT_EQ(catalog.Record(2).cabinet, "Upright");
    EXPECT_EQ(catalog.Record(2).folder, root + "Alpha/");
    // Path joins the record's folder and file name.
    EXPECT_EQ(catalog.Path(2), root + "Alpha/alpha.mlf");
    EXPECT_EQ(catalog.Record(3).name, "Top");
    EXPECT_EQ(catalog.Record(3).folder, root);
}

TEST(LayoutCatalog, MissingRootGivesAnEmptyTable)
{
    LayoutCatalog catalog;
    // A missing root is not an error: Scan succeeds with an empty table.
    EXPECT_TRUE(catalog.Scan(MakeTemporaryFolder() + "/NoLayouts/"));
    EXPECT_EQ(catalog.Count(), 0u);
}

TEST(LayoutCatalog, AnUnreadableLayoutStopsTheScan)
{
    const std::string root = MakeTemporaryFolder() + "/Layouts/";
    WriteFile(root + "A/a.mlf", Header("A"));
    WriteFile(root + "B/b.mlf", Header("B"));
    // A link to a missing target still has an .mlf name, so it is listed but cannot be read.
    std::filesystem::create_symlink(root + "nowhere", root + "B/broken.mlf");
    LayoutCatalog catalog;
    // Scan reports failure, but every entry already listed stays counted; entries after the
    // unreadable one keep empty fields.
    EXPECT_FALSE(catalog.Scan(root));
    ASSERT_EQ(catalog.Count(), 3u);  // B/b.mlf, B/broken.mlf, A/a.mlf
    EXPECT_EQ(catalog.Record(0).name, "B");
    EXPECT_EQ(catalog.Record(2).name, "");  // not read any more
}

TEST(LayoutCatalog, FoldersPipesAndDevicesNamedLikeLayoutsAreSkipped)
{
    const std::string root = MakeTemporaryFolder() + "/Layouts/";
    WriteFile(root + "A/a.mlf", Header("A"));
    std::filesystem::create_directories(root + "A/folder.mlf");
    // A named pipe with an .mlf name; opening it for reading could block, and it must not be
    // listed.
    ASSERT_EQ(mkfifo((root + "A/pipe.mlf").c_str(), 0644), 0);
    // A link to a character device, listed neither as layout nor as content.
    std::filesystem::create_symlink("/dev/zero", root + "A/device.mlf");
    std::filesystem::create_directories(root + "X.mlf");  // a folder with a dot is no layout folder either
    LayoutCatalog catalog;
    EXPECT_TRUE(catalog.Scan(root));
    ASSERT_EQ(catalog.Count(), 1u);
    EXPECT_EQ(catalog.Record(0).name, "A");
}

TEST(LayoutCatalog, StopsAddingAtItsCapacity)
{
    const std::string root = MakeTemporaryFolder() + "/Layouts/";
    std::filesystem::create_directories(root);
    // Each file holds only a NAME and END, enough to be read as a layout.
    for (int i = 0; i < 1005; ++i) std::ofstream(root + "m" + std::to_string(i) + ".mlf") << "NAME:x;END:";
    for (int i = 0; i < 1005; ++i) std::filesystem::create_directory(root + "f" + std::to_string(i));
    LayoutCatalog catalog;
    ASSERT_TRUE(catalog.Scan(root));
    // Both the layout table and the folder list stop at 1000 while Scan still succeeds.
    EXPECT_EQ(catalog.Count(), 1000u);
    EXPECT_EQ(catalog.FolderCount(), 1000u);
}

TEST(LayoutCatalog, FolderKeyIsConfinedToTheLayoutsFolder)
{
    const std::string root = "../Layouts/";
    const std::string found = "../Layouts/Found/";
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"../Layouts/Demo/", "../Layouts/Demo/"},
        {"../Layouts/Demo", "../Layouts/Demo/"},
        {"..\\Layouts\\Demo\\", "../Layouts/Demo/"},
        {"../Layouts/./Demo//Sub/../", "../Layouts/Demo/"},
        {"../Layouts/", "../Layouts/"},
        {"../Layouts/../ROMs/", "../Layouts/Found/"},
        {"../Layouts/Demo/../../../etc/", "../Layouts/Found/"},
        {"/etc/", "../Layouts/Found/"},
        {"Demo/", "../Layouts/Found/"},
        {"../LayoutsX/", "../Layouts/Found/"},
        {"", "../Layouts/Found/"},
    };
    // Streaming the value names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(ConfineFolder(c.value, found, root), c.expected) << c.value;

    const std::string tree = MakeTemporaryFolder() + "/Layouts/";
    // This FOLDER value leaves the tree, so the record keeps its own folder; Moved's value stays
    // inside and is used even though Other/ does not exist.
    WriteFile(tree + "Escape/escape.mlf", Header("Escape", "FOLDER:" + tree + "../ROMs/;\n"));
    WriteFile(tree + "Moved/moved.mlf", Header("Moved", "FOLDER:" + tree + "Other/;\n"));
    LayoutCatalog catalog;
    ASSERT_TRUE(catalog.Scan(tree));
    ASSERT_EQ(catalog.Count(), 2u);
    EXPECT_EQ(catalog.Record(0).folder, tree + "Other/");
    EXPECT_EQ(catalog.Record(1).folder, tree + "Escape/");
}

std::vector<std::string> OrderedNames(const LayoutCatalog& catalog)
{
    std::vector<std::string> names;
    // Reads through Ordered, the sorted view, rather than Record, which keeps the scan order.
    for (uint32_t i = 0; i < catalog.Count(); ++i) names.push_back(catalog.Ordered(i).name);
    return names;
}

TEST(LayoutCatalog, SortingTogglesAndKeepsEqualKeysInOrder)
{
    const std::string root = MakeTemporaryFolder() + "/Layouts/";
    // Listed (and so scanned) folders in this order: a, b, c, d, e; the scan takes them from the last.
    WriteFile(root + "a/x.mlf", "NAME:Bar;TECH:MPU4;END:");
    WriteFile(root + "b/x.mlf", "NAME:Ba;TECH:IMPACT;END:");
    WriteFile(root + "c/x.mlf", "NAME:bar;TECH:IMPACT;END:");
    WriteFile(root + "d/x.mlf", "NAME:\xc3\x89t\xc3\xa9;TECH:EPOCH;END:");
    WriteFile(root + "e/x.mlf", "NAME:Bar;TECH:IMPACT;END:");
    LayoutCatalog catalog;
    ASSERT_TRUE(catalog.Scan(root));
    // Unsorted, the view follows the scan order e, d, c, b, a.
    EXPECT_EQ(OrderedNames(catalog),
              (std::vector<std::string>{"Bar", "\xc3\x89t\xc3\xa9", "bar", "Ba", "Bar"}));
    catalog.SortBy(0);  // first call: descending; bytes above 127 sort before ASCII
    EXPECT_FALSE(catalog.SortAscending());
    // Descending by bytes: "bar" first as lowercase b is above B, then both "Bar", then the
    // shorter "Ba", and the name starting with byte 0xC3 last.
    EXPECT_EQ(OrderedNames(catalog),
              (std::vector<std::string>{"bar", "Bar", "Bar", "Ba", "\xc3\x89t\xc3\xa9"}));
    EXPECT_EQ(catalog.Ordered(1).folder, root + "e/");  // equal keys keep the scan order
    catalog.SortBy(0);
    // A second SortBy on the same column flips to ascending; the two "Bar" still keep e before a.
    EXPECT_EQ(OrderedNames(catalog),
              (std::vector<std::string>{"\xc3\x89t\xc3\xa9", "Ba", "Bar", "Bar", "bar"}));
    EXPECT_EQ(catalog.Ordered(2).folder, root + "e/");
    catalog.SortBy(1);  // another column flips again: descending by TECH
    // Descending by TECH: MPU4, then the three IMPACT, then EPOCH.
    EXPECT_EQ(catalog.Ordered(0).tech, "MPU4");
    EXPECT_EQ(catalog.Ordered(4).tech, "EPOCH");
}

TEST(Paging, TwentyFiveLayoutsWithTheDisabledButtons)
{
    uint32_t position = 0;
    uint8_t down = 0, up = 0;
    // Each click moves ten entries, 0 to 10 to 20; the third finds 20 past 25 minus 10, pulls back
    // to 15 and marks the down button with 4.
    ScrollDown(position, down, up, 25);
    EXPECT_EQ(position, 10u);
    ScrollDown(position, down, up, 25);
    EXPECT_EQ(position, 20u);  // entries 20 to 24 in the first five rows
    EXPECT_EQ(down, 0);
    ScrollDown(position, down, up, 25);
    EXPECT_EQ(position, 15u);  // entries 15 to 24, and no further
    EXPECT_EQ(down, 4);
    EXPECT_EQ(up, 0);
    // From 15, ten back gives 5, and the next click stops at 0.
    ScrollUp(position, down, up, 25);
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(down, 4);  // scrolling up does not enable it again...
    ScrollUp(position, down, up, 25);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(down, 4);
    ScrollUp(position, down, up, 25);  // ...until a scroll-up click at the top
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(up, 4);
    EXPECT_EQ(down, 0);
}

TEST(Paging, ShortListsDisableBoth)
{
    uint32_t position = 0;
    uint8_t down = 0, up = 0;
    // Three entries fit in one page, so the position stays 0 and the down button is marked at
    // once.
    ScrollDown(position, down, up, 3);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(down, 4);
    ScrollUp(position, down, up, 3);
    EXPECT_EQ(up, 4);
    // Unlike the 25-entry list, the scroll-up click at the top leaves down marked here.
    EXPECT_EQ(down, 4);
    position = 0;
    down = 0;
    // An empty list behaves like a short one.
    ScrollDown(position, down, up, 0);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(down, 4);
}

}  // namespace
