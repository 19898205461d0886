#include <gtest/gtest.h>

#include "case_name.h"

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files/safe_file.h"
#include "frontend/game/layout_package.h"
#include "seed_walker.h"
#include "temporary_tree.h"

namespace {

using case_name::PrintTo;

class LayoutFilesTest : public testing::Test {
protected:
    LayoutFileResult LoadInto(LayoutRecords& records, RecordingCore& core, uint8_t coreType = kCoreImpact)
    {
        LayoutLoadHooks hooks;
        hooks.step = [this] { ++steps; };
        return LoadLayoutData(folder, coreType, 1600.0f, records, core, hooks);
    }

    // A core given the layout folder, as the game screen gives it, whose RAM image starts with `ram`.
    RecordingCore CoreOfTheLayout(const std::string& ram = "") const
    {
        RecordingCore core;
        core.ram = ram;
        core.SetCFolder(folder.c_str());
        return core;
    }

    TemporaryTree tree;
    std::string folder = tree.Folder("layout");
    int steps = 0;
};

// The RAM image a RecordingCore saves for `start`.
Bytes RamImage(const std::string& start)
{
    Bytes image(start.begin(), start.end());
    image.resize(RecordingCore().ramBytes);
    return image;
}

TEST_F(LayoutFilesTest, SaveWritesStreamAndPackageBetweenRamAndState)
{
    LayoutRecords records;
    RecordingCore core = CoreOfTheLayout("machine ram");
    Seed(5, records, core);
    const LayoutFileResult result = SaveLayout(folder, records, core);
    EXPECT_TRUE(result.Ok()) << result.Message();
    EXPECT_EQ(core.calls, (std::vector<std::string>{"SaveRAM(" + folder + "RAM.saved)", "SaveState()"}));
    EXPECT_EQ(ReadBytes(folder + "TestSave.tst"), Save(records, core));
    EXPECT_EQ(ReadBytes(folder + "RAM"), RamImage("machine ram"));
    EXPECT_FALSE(fs::exists(folder + "RAM.saved"));

    // The package holds both files: extracted elsewhere they come back.
    const std::string other = tree.Folder("other");
    EXPECT_TRUE(LayoutPackage().Extract(other, folder + "TestCmp2.tst").complete);
    EXPECT_EQ(ReadBytes(other + "TestSave.tst"), ReadBytes(folder + "TestSave.tst"));
    EXPECT_EQ(ReadBytes(other + "RAM"), ReadBytes(folder + "RAM"));
}

TEST_F(LayoutFilesTest, LoadRestoresSaveInTwentySevenSteps)
{
    LayoutRecords saved;
    RecordingCore savedCore = CoreOfTheLayout();
    Seed(6, saved, savedCore);
    saved.viewRect.h = 800.0f;
    saved.scaling = 1;
    ASSERT_TRUE(SaveLayout(folder, saved, savedCore).Ok());

    LayoutRecords loaded;
    loaded.scaling = 1;
    RecordingCore core;
    EXPECT_TRUE(LoadInto(loaded, core).Ok());
    EXPECT_EQ(steps, 27);
    EXPECT_EQ(Save(loaded, core), Save(saved, savedCore));
    EXPECT_EQ(loaded.view.scale, 2.0f);
    EXPECT_EQ(core.calls.back(), "LoadRAM(" + folder + "RAM)");
}

TEST_F(LayoutFilesTest, PackageReplacesFolderCopiesBeforeReading)
{
    LayoutRecords saved;
    RecordingCore savedCore = CoreOfTheLayout();
    saved.lamps[0].shown = 1;
    ASSERT_TRUE(SaveLayout(folder, saved, savedCore).Ok());
    WriteText(folder + "TestSave.tst", "changed since the save");

    LayoutRecords loaded;
    RecordingCore core;
    EXPECT_TRUE(LoadInto(loaded, core).Ok());
    EXPECT_EQ(loaded.lamps[0].shown, 1);
    EXPECT_EQ(ReadBytes(folder + "TestSave.tst"), Save(saved, savedCore));
}

TEST_F(LayoutFilesTest, MissingStreamChangesNothing)
{
    LayoutRecords loaded;
    loaded.lamps[3].x = 12.0f;
    loaded.viewRect.h = 400.0f;
    loaded.scaling = 1;
    RecordingCore core;
    EXPECT_TRUE(LoadInto(loaded, core).Ok());
    EXPECT_EQ(steps, 27);
    EXPECT_EQ(loaded.lamps[3].x, 12.0f);
    EXPECT_EQ(loaded.view.scale, 4.0f);
    EXPECT_EQ(core.calls, (std::vector<std::string>{"LoadRAM(" + folder + "RAM)"}));
}

// A limit on the size of the files this process writes stands in for a full disk: a write past it fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    sighandler_t previousSignal_;
};

Bytes Incompressible(size_t size)
{
    std::mt19937 random(3);
    Bytes bytes(size);
    for (uint8_t& b : bytes) b = uint8_t(random());
    return bytes;
}

// The disk fills while a save writes the package: the stream and RAM just saved are what the next opening
// gets, since the older package, which would bring back the older ones, is gone; the message says so.
TEST_F(LayoutFilesTest, AFullDiskLeavesNoOlderPackageToUndoTheSave)
{
    WriteBytes(folder + "LampsOff.png", Incompressible(200000));
    LayoutRecords older;
    RecordingCore olderCore = CoreOfTheLayout("older ram");
    older.lamps[0].x = 1.0f;
    ASSERT_TRUE(SaveLayout(folder, older, olderCore).Ok());

    LayoutRecords newer = older;
    newer.lamps[0].x = 2.0f;
    RecordingCore core = CoreOfTheLayout("newer ram");
    LayoutFileResult saved;
    {
        const FileSizeLimit full(100000);  // room for the stream, not for the package
        saved = SaveLayout(folder, newer, core);
    }
    EXPECT_EQ(saved.problems,
              (std::vector<std::string>{
                  "Could not write " + folder + "TestCmp2.tst",
                  "The older " + folder +
                      "TestCmp2.tst was removed, so that the next opening does not bring back "
                      "older files.",
                  "Saved: " + folder + "RAM, " + folder + "TestSave.tst, " + folder + "STATE",
              }));
    EXPECT_FALSE(fs::exists(folder + "TestCmp2.tst"));

    LayoutRecords loaded;
    RecordingCore loadCore;
    EXPECT_TRUE(LoadInto(loaded, loadCore).Ok());
    EXPECT_EQ(loaded.lamps[0].x, 2.0f);
    EXPECT_EQ(ReadBytes(folder + "RAM"), RamImage("newer ram"));
}

TEST_F(LayoutFilesTest, FailedWritesAreReported)
{
    // A stream that cannot be written, nor the package, which would pack it. The older package holds a RAM
    // that the folder does not: it is removed.
    const std::string source = tree.Folder("source");
    WriteBytes(source + "RAM", RamImage("ram"));
    ASSERT_TRUE(LayoutPackage().Write(source, folder + "TestCmp2.tst"));
    fs::create_directory(folder + "TestSave.tst");  // no file can replace it
    LayoutRecords records;
    RecordingCore core = CoreOfTheLayout("newer ram");
    const LayoutFileResult saved = SaveLayout(folder, records, core);
    EXPECT_EQ(saved.Message(),
              "Could not write " + folder + "TestSave.tst\nCould not write " + folder +
                  "TestCmp2.tst\nThe older " + folder +
                  "TestCmp2.tst was removed, so that the next opening does not bring back older "
                  "files.\nSaved: " +
                  folder + "RAM, " + folder + "STATE");
    EXPECT_FALSE(fs::exists(folder + "TestCmp2.tst"));
    EXPECT_EQ(core.calls.back(), "SaveState()");

    // An older package that holds what the folder holds changes nothing at the next opening: it stays.
    core.ram = "ram";
    ASSERT_TRUE(LayoutPackage().Write(source, folder + "TestCmp2.tst"));
    EXPECT_EQ(SaveLayout(folder, records, core).problems,
              (std::vector<std::string>{"Could not write " + folder + "TestSave.tst",
                                        "Could not write " + folder + "TestCmp2.tst",
                                        "Saved: " + folder + "RAM, " + folder + "STATE"}));
    EXPECT_TRUE(fs::exists(folder + "TestCmp2.tst"));

    // A package in the way that is no file: nothing older to remove.
    fs::remove(folder + "TestSave.tst");
    fs::remove(folder + "TestCmp2.tst");
    fs::create_directory(folder + "TestCmp2.tst");
    EXPECT_EQ(SaveLayout(folder, records, core).problems,
              (std::vector<std::string>{
                  "Could not write " + folder + "TestCmp2.tst",
                  "Saved: " + folder + "RAM, " + folder + "TestSave.tst, " + folder + "STATE"}));
}

// What an opening reports about the package and the stream, and what it reads.
struct LoadCase {
    const char* name;
    void (*arrange)(const std::string& folder,
                    const std::string& package);  // `package`: a whole package's bytes
    const char* message;                          // "{}" stands for the folder; empty: nothing reported
    bool restored;                                // the records are the saved ones
};

void PutPackage(const std::string& folder, Bytes package)
{
    WriteBytes(folder + "TestCmp2.tst", package);
}

// Where a package's RAM record starts: after the stream's record and the absent machine file's.
size_t RamRecord(const Bytes& package)
{
    size_t packed = 0;
    for (int i = 3; i >= 0; --i) packed = packed << 8 | package[9 + size_t(i)];
    return 21 + packed + 21;
}

// The stream's first 300 bytes, as a file cut short.
void CutStream(const std::string& folder)
{
    Bytes stream = ReadBytes(folder + "TestSave.tst");
    stream.resize(300);
    WriteBytes(folder + "TestSave.tst", stream);
}

const LoadCase kLoads[] = {
    {"IntactPackage", [](const std::string&, const std::string&) {}, "", true},
    {"StreamCutShort",
     [](const std::string& folder, const std::string&) {
         fs::remove(folder + "TestCmp2.tst");
         CutStream(folder);
     },
     "The layout file {}TestSave.tst is damaged: the layout was read only as far as it is whole.", false},
    {"StreamCutShortWithIntactPackage",
     [](const std::string& folder, const std::string&) { CutStream(folder); }, "", true},
    {"StreamEmpty",
     [](const std::string& folder, const std::string&) {
         fs::remove(folder + "TestCmp2.tst");
         WriteBytes(folder + "TestSave.tst", {});
     },
     "The layout file {}TestSave.tst is damaged: the layout was read only as far as it is whole.", false},
    {"StreamAFolder",
     [](const std::string& folder, const std::string&) {
         fs::remove(folder + "TestCmp2.tst");
         fs::remove(folder + "TestSave.tst");
         fs::create_directory(folder + "TestSave.tst");
     },
     "The layout file {}TestSave.tst could not be read.", false},
    {"PackageAFolder",
     [](const std::string& folder, const std::string&) {
         fs::remove(folder + "TestCmp2.tst");
         fs::create_directory(folder + "TestCmp2.tst");
     },
     "The layout package {}TestCmp2.tst could not be read: nothing was extracted.", true},
    {"PackageCutInItsRam",
     [](const std::string& folder, const std::string&) {
         Bytes package = ReadBytes(folder + "TestCmp2.tst");
         package.resize(RamRecord(package) + 25);
         PutPackage(folder, package);
         CutStream(folder);
     },
     "The layout package {}TestCmp2.tst is damaged: RAM and the entries after it were not extracted.", true},
    {"RamDoesNotUnpack",
     [](const std::string& folder, const std::string&) {
         Bytes package = ReadBytes(folder + "TestCmp2.tst");
         // Its announced size (the RAM image's 0x4000 bytes), a byte less than its stream gives.
         const size_t size = RamRecord(package) + 1;
         package[size] = 0xFF;
         package[size + 1] -= 1;
         PutPackage(folder, package);
         CutStream(folder);
     },
     "Not extracted from {}TestCmp2.tst, as they are damaged or larger than a layout file can be: RAM.",
     true},
    {"RamNotWritable",
     [](const std::string& folder, const std::string&) {
         fs::remove(folder + "RAM");
         fs::create_directory(folder + "RAM");
     },
     "Could not write {}RAM", true},
};

class LayoutLoad : public LayoutFilesTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LayoutLoad, ReportsWhatItCouldNotRead)
{
    LayoutRecords saved;
    RecordingCore savedCore = CoreOfTheLayout("ram");
    Seed(4, saved, savedCore);
    ASSERT_TRUE(SaveLayout(folder, saved, savedCore).Ok());
    GetParam().arrange(folder, folder + "TestCmp2.tst");

    LayoutRecords loaded;
    RecordingCore core;
    const LayoutFileResult result = LoadInto(loaded, core);
    std::string expected = GetParam().message;
    if (const size_t at = expected.find("{}"); at != std::string::npos) expected.replace(at, 2, folder);
    EXPECT_EQ(result.Message(), expected);
    EXPECT_EQ(Save(loaded, core) == Save(saved, savedCore), GetParam().restored);
    EXPECT_EQ(steps, 27);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutLoad, testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving after a save: the RAM the core saves then is what the next opening starts from, and the rest of the
// layout still comes from the package.
TEST_F(LayoutFilesTest, RamSavedAtLeavingSurvivesTheNextOpening)
{
    LayoutRecords saved;
    RecordingCore core = CoreOfTheLayout("credits 20");
    saved.lamps[0].x = 5.0f;
    ASSERT_TRUE(SaveLayout(folder, saved, core).Ok());
    core.ram = "credits 120";
    core.calls.clear();
    EXPECT_TRUE(SaveRamAtLeaving(folder, core).Ok());
    EXPECT_EQ(core.calls, std::vector<std::string>{"SaveRAM(" + folder + "RAM.saved)"});
    WriteText(folder + "TestSave.tst", "changed since the save");

    LayoutRecords loaded;
    RecordingCore loadCore;
    EXPECT_TRUE(LoadInto(loaded, loadCore).Ok());
    EXPECT_EQ(loaded.lamps[0].x, 5.0f);
    EXPECT_EQ(ReadBytes(folder + "RAM"), RamImage("credits 120"));
}

// Leaving when the package cannot be rewritten says what the next opening will do.
TEST_F(LayoutFilesTest, RamThatCannotBeKeptInThePackageIsReported)
{
    WriteBytes(folder + "LampsOff.png", Incompressible(200000));
    LayoutRecords saved;
    RecordingCore core = CoreOfTheLayout("credits 20");
    ASSERT_TRUE(SaveLayout(folder, saved, core).Ok());
    const Bytes package = ReadBytes(folder + "TestCmp2.tst");
    core.ram = "credits 120";
    LayoutFileResult left;
    {
        const FileSizeLimit full(100000);
        left = SaveRamAtLeaving(folder, core);
    }
    EXPECT_EQ(left.Message(), "Could not keep the machine's RAM in " + folder +
                                  "TestCmp2.tst: the next opening restores the RAM of the last save.");
    EXPECT_EQ(ReadBytes(folder + "TestCmp2.tst"), package);
    EXPECT_EQ(ReadBytes(folder + "RAM"), RamImage("credits 20")) << "no newer file the opening would undo";
    EXPECT_FALSE(fs::exists(folder + "RAM.saved"));
}

// A RAM that cannot be saved at leaving is reported: the core's save gives no result, so what it wrote is
// checked.
struct LeavingCase {
    const char* name;
    void (*arrange)(const std::string& folder, RecordingCore& core);
};

const LeavingCase kUnsavedRams[] = {
    {"RamIsAFolder",
     [](const std::string& folder, RecordingCore&) {
         fs::remove(folder + "RAM");
         fs::create_directory(folder + "RAM");
     }},
    {"CoreCreatesNoFile", [](const std::string&, RecordingCore& core) { core.savesRam = false; }},
    {"CoreSavesAnEmptyFile", [](const std::string&, RecordingCore& core) { core.ramBytes = 0; }},
    {"SavedRamNameTaken",
     [](const std::string& folder, RecordingCore&) { fs::create_directory(folder + "RAM.saved"); }},
};

class UnsavedRamAtLeaving : public LayoutFilesTest, public testing::WithParamInterface<LeavingCase> {};

TEST_P(UnsavedRamAtLeaving, IsReported)
{
    RecordingCore core = CoreOfTheLayout("credits 20");
    LayoutRecords records;
    ASSERT_TRUE(SaveLayout(folder, records, core).Ok());
    core.ram = "credits 120";
    GetParam().arrange(folder, core);
    EXPECT_EQ(SaveRamAtLeaving(folder, core).Message(),
              "Could not write " + folder +
                  "RAM: the next opening does not have the machine's RAM as it was left.");
    EXPECT_FALSE(fs::is_regular_file(folder + "RAM.saved"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsavedRamAtLeaving, testing::ValuesIn(kUnsavedRams),
                         [](const auto& info) { return std::string(info.param.name); });

// The process may end between any two of the leaving's writes. Wherever it does, the next opening gives the
// newest RAM that the folder's "RAM" or the package holds: an older package never undoes a newer "RAM".
TEST_F(LayoutFilesTest, AnOpeningAfterALeavingCutOffGivesTheNewestRam)
{
    RecordingCore core = CoreOfTheLayout("credits 20");
    LayoutRecords records;
    ASSERT_TRUE(SaveLayout(folder, records, core).Ok());
    const Bytes older = RamImage("credits 20"), newer = RamImage("credits 120");
    core.ram = "credits 120";
    std::vector<std::string> instants;  // the folder as each write left it
    const auto keep = [&] {
        const std::string instant = tree.Folder("instant" + std::to_string(instants.size()));
        fs::copy(folder, instant);
        instants.push_back(instant);
    };
    EXPECT_TRUE(SaveRamAtLeaving(folder, core, keep).Ok());
    ASSERT_GE(instants.size(), 2u);
    for (const std::string& instant : instants) {
        const std::string packed =
            tree.Folder("packed/" + fs::path(instant).parent_path().filename().string());
        (void)LayoutPackage().Extract(packed, instant + "TestCmp2.tst");
        const bool newerHeld = ReadBytes(instant + "RAM") == newer || ReadBytes(packed + "RAM") == newer;
        LayoutRecords loaded;
        RecordingCore loadCore;
        EXPECT_TRUE(LoadLayoutData(instant, kCoreImpact, 1600.0f, loaded, loadCore, {}).Ok()) << instant;
        EXPECT_EQ(ReadBytes(instant + "RAM"), newerHeld ? newer : older) << instant;
        EXPECT_FALSE(fs::exists(instant + "RAM.saved")) << instant;
    }
    EXPECT_EQ(ReadBytes(instants.back() + "RAM"), newer);
}

// A write cut off by the end of its process leaves its temporary file beside the file it was to replace. The
// next opening removes those of the files the layout writes, and nothing else.
TEST_F(LayoutFilesTest, TheOpeningRemovesWhatCutOffWritesLeft)
{
    // One left as a write leaves it: its process ends before the write is committed.
    const pid_t child = fork();
    if (child == 0) {
        const uint8_t bytes[] = {1, 2, 3};
        files::PendingFile pending(folder + "TestCmp2.tst", bytes, sizeof bytes);
        _exit(pending.Written() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> leftovers = {
        "TestCmp2.tst.new-" + std::to_string(child) + "-0",
        "TestSave.tst.new-18392-0",
        "RAM.new-1-12",
        "RAM.saved",
        "RAM.saved.new-5-0",
        "STATE.new-7-0",
        "STATECMP.new-7-3",
        "LampsOn4.png.new-99-1",
        "Game.mlf.new-1-1",
    };
    const std::vector<std::string> others = {
        "RAM",         "RAM.new-1-",       "RAM.new--1",        "RAM.new-1-2x",
        "RAM.new-a-1", "RAM.new-1",        "RAMX.new-1-2",      "XRAM.new-1-2",
        "ram.new-1-2", "RAM.new-1-2.png",  "Notes.txt.new-1-2", "RAM.saved2",
        "RAM.old",     "Demo.mlf.new-1-2", "STATE.new-1-2-3",
    };
    for (const std::string& name : leftovers)
        if (!fs::exists(folder + name)) WriteText(folder + name, "left");
    for (const std::string& name : others) WriteText(folder + name, "kept");
    fs::create_directory(folder + "STATE.new-3-4");  // a folder of a leftover's name is no leftover
    fs::create_symlink(folder + "RAM", folder + "TestSave.tst.new-3-4");

    LayoutRecords loaded;
    RecordingCore core;
    EXPECT_TRUE(LoadInto(loaded, core).Ok());
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder + name)) << name;
    for (const std::string& name : others)
        EXPECT_EQ(ReadBytes(folder + name), Bytes({'k', 'e', 'p', 't'})) << name;
    EXPECT_TRUE(fs::is_directory(folder + "STATE.new-3-4"));
    EXPECT_TRUE(fs::is_symlink(folder + "TestSave.tst.new-3-4"));
}

// File > Save names the RAM and the state among the files it could not write and those it wrote.
struct SaveCase {
    const char* name;
    void (*arrange)(const std::string& folder, RecordingCore& core);
    std::vector<std::string> unwritten, written;  // in the save's order
};

const SaveCase kSaves[] = {
    {"RamIsAFolder",
     [](const std::string& folder, RecordingCore&) { fs::create_directory(folder + "RAM"); },
     {"RAM", "TestCmp2.tst"},  // the package cannot take a folder's place either
     {"TestSave.tst", "STATE"}},
    {"CoreCreatesNoRamFile",
     [](const std::string& folder, RecordingCore& core) {
         WriteBytes(folder + "RAM", RamImage("older ram"));
         core.savesRam = false;
     },
     {"RAM"},
     {"TestSave.tst", "TestCmp2.tst", "STATE"}},
    {"StateIsAFolder",
     [](const std::string& folder, RecordingCore&) { fs::create_directory(folder + "STATE"); },
     {"STATE"},
     {"RAM", "TestSave.tst", "TestCmp2.tst"}},
    {"CoreWritesNoState",
     [](const std::string&, RecordingCore& core) { core.stateFolder.clear(); },
     {"STATE"},
     {"RAM", "TestSave.tst", "TestCmp2.tst"}},
};

class SaveOfCoreFiles : public LayoutFilesTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveOfCoreFiles, IsInTheMessage)
{
    LayoutRecords records;
    RecordingCore core = CoreOfTheLayout("newer ram");
    GetParam().arrange(folder, core);
    const bool ramFile = fs::is_regular_file(folder + "RAM");
    const Bytes ramBefore = ramFile ? ReadBytes(folder + "RAM") : Bytes{};
    const auto paths = [&](const std::vector<std::string>& names) {
        std::vector<std::string> joined;
        for (const std::string& name : names) joined.push_back(folder + name);
        return joined;
    };
    std::vector<std::string> expected;
    for (const std::string& path : paths(GetParam().unwritten)) expected.push_back("Could not write " + path);
    std::string saved;
    for (const std::string& path : paths(GetParam().written)) saved += (saved.empty() ? "" : ", ") + path;
    expected.push_back("Saved: " + saved);
    EXPECT_EQ(SaveLayout(folder, records, core).problems, expected);
    if (ramFile && GetParam().unwritten.front() == "RAM") {
        EXPECT_EQ(ReadBytes(folder + "RAM"), ramBefore) << "the RAM saved before stays";
    }
    EXPECT_FALSE(fs::exists(folder + "RAM.saved"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveOfCoreFiles, testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

struct ViewCase {
    const char* name;
    float height;
    uint8_t scaling;
    float scale;  // on a screen 1,600 pixels high
};

const ViewCase kViews[] = {
    {"FitsHeight", 800.0f, 1, 2.0f},    {"ScalingOff", 800.0f, 0, 1.0f}, {"ZeroHeight", 0.0f, 1, 1.0f},
    {"NegativeHeight", -5.0f, 1, 1.0f}, {"TinyHeight", 1e-44f, 1, 1.0f},
};

class ViewSetUp : public testing::TestWithParam<ViewCase> {};

TEST_P(ViewSetUp, Scale)
{
    LayoutRect rect;
    rect.h = GetParam().height;
    const ViewTransform view = layout_files::FitView(rect, GetParam().scaling, 1600.0f);
    EXPECT_EQ(view.scale, GetParam().scale);
    EXPECT_EQ(view.originX + view.originY + view.panX + view.panY, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewSetUp, testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
