#include <gtest/gtest.h>

#include "case_name.h"

#include <csignal>
#include <random>
#include <sys/resource.h>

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

    TemporaryTree tree;
    std::string folder = tree.Folder("layout");
    int steps = 0;
};

TEST_F(LayoutFilesTest, SaveWritesStreamAndPackageBetweenRamAndState)
{
    LayoutRecords records;
    RecordingCore core;
    Seed(5, records, core);
    WriteText(folder + "RAM", "machine ram");
    const LayoutFileResult result = SaveLayout(folder, records, core);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(core.calls, (std::vector<std::string>{"SaveRAM(" + folder + "RAM)", "SaveState()"}));
    EXPECT_EQ(ReadBytes(folder + "TestSave.tst"), Save(records, core));

    // The package holds both files: extracted elsewhere they come back.
    const std::string other = tree.Folder("other");
    EXPECT_TRUE(LayoutPackage().Extract(other, folder + "TestCmp2.tst").complete);
    EXPECT_EQ(ReadBytes(other + "TestSave.tst"), ReadBytes(folder + "TestSave.tst"));
    EXPECT_EQ(ReadBytes(other + "RAM"), ReadBytes(folder + "RAM"));
}

TEST_F(LayoutFilesTest, LoadRestoresSaveInTwentySevenSteps)
{
    LayoutRecords saved;
    RecordingCore savedCore;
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
    RecordingCore savedCore;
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
    RecordingCore olderCore;
    olderCore.ram = "older ram";
    older.lamps[0].x = 1.0f;
    ASSERT_TRUE(SaveLayout(folder, older, olderCore).Ok());

    LayoutRecords newer = older;
    newer.lamps[0].x = 2.0f;
    RecordingCore core;
    core.ram = "newer ram";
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
                  "Saved: " + folder + "TestSave.tst",
              }));
    EXPECT_FALSE(fs::exists(folder + "TestCmp2.tst"));

    LayoutRecords loaded;
    RecordingCore loadCore;
    EXPECT_TRUE(LoadInto(loaded, loadCore).Ok());
    EXPECT_EQ(loaded.lamps[0].x, 2.0f);
    EXPECT_EQ(ReadBytes(folder + "RAM"), (Bytes{'n', 'e', 'w', 'e', 'r', ' ', 'r', 'a', 'm'}));
}

TEST_F(LayoutFilesTest, FailedWritesAreReported)
{
    // A stream that cannot be written, nor the package, which would pack it. The older package holds a RAM
    // that the folder does not: it is removed.
    const std::string source = tree.Folder("source");
    WriteText(source + "RAM", "ram");
    ASSERT_TRUE(LayoutPackage().Write(source, folder + "TestCmp2.tst"));
    fs::create_directory(folder + "TestSave.tst");  // no file can replace it
    LayoutRecords records;
    RecordingCore core;
    const LayoutFileResult saved = SaveLayout(folder, records, core);
    EXPECT_EQ(saved.Message(),
              "Could not write " + folder + "TestSave.tst\nCould not write " + folder +
                  "TestCmp2.tst\nThe older " + folder +
                  "TestCmp2.tst was removed, so that the next opening does not bring back older "
                  "files.");
    EXPECT_FALSE(fs::exists(folder + "TestCmp2.tst"));
    EXPECT_EQ(core.calls.back(), "SaveState()");

    // An older package that holds what the folder holds changes nothing at the next opening: it stays.
    WriteText(folder + "RAM", "ram");
    ASSERT_TRUE(LayoutPackage().Write(source, folder + "TestCmp2.tst"));
    EXPECT_EQ(SaveLayout(folder, records, core).problems,
              (std::vector<std::string>{"Could not write " + folder + "TestSave.tst",
                                        "Could not write " + folder + "TestCmp2.tst"}));
    EXPECT_TRUE(fs::exists(folder + "TestCmp2.tst"));

    // A package in the way that is no file: nothing older to remove.
    fs::remove(folder + "TestSave.tst");
    fs::remove(folder + "TestCmp2.tst");
    fs::create_directory(folder + "TestCmp2.tst");
    EXPECT_EQ(SaveLayout(folder, records, core).problems,
              (std::vector<std::string>{"Could not write " + folder + "TestCmp2.tst",
                                        "Saved: " + folder + "TestSave.tst"}));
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
         package[RamRecord(package) + 1] -= 1;  // its announced size, a byte less than its stream gives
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
    RecordingCore savedCore;
    savedCore.ram = "ram";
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
    RecordingCore core;
    core.ram = "credits 20";
    saved.lamps[0].x = 5.0f;
    ASSERT_TRUE(SaveLayout(folder, saved, core).Ok());
    core.ram = "credits 120";
    core.calls.clear();
    EXPECT_TRUE(SaveRamAtLeaving(folder, core).Ok());
    EXPECT_EQ(core.calls, std::vector<std::string>{"SaveRAM(" + folder + "RAM)"});
    WriteText(folder + "TestSave.tst", "changed since the save");

    LayoutRecords loaded;
    RecordingCore loadCore;
    EXPECT_TRUE(LoadInto(loaded, loadCore).Ok());
    EXPECT_EQ(loaded.lamps[0].x, 5.0f);
    EXPECT_EQ(ReadBytes(folder + "RAM"), (Bytes{'c', 'r', 'e', 'd', 'i', 't', 's', ' ', '1', '2', '0'}));
}

// Leaving when the package cannot be rewritten says what the next opening will do.
TEST_F(LayoutFilesTest, RamThatCannotBeKeptInThePackageIsReported)
{
    WriteBytes(folder + "LampsOff.png", Incompressible(200000));
    LayoutRecords saved;
    RecordingCore core;
    core.ram = "credits 20";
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
}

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
