#include <gtest/gtest.h>

#include "case_name.h"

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

TEST_F(LayoutFilesTest, FailedWritesAreReported)
{
    fs::create_directory(folder + "TestSave.tst");  // no file can replace it
    LayoutRecords records;
    RecordingCore core;
    const LayoutFileResult saved = SaveLayout(folder, records, core);
    EXPECT_EQ(saved.Message(), "Could not write " + folder + "TestSave.tst");
    EXPECT_EQ(core.calls.back(), "SaveState()");

    // A package whose RAM cannot be extracted over the folder's.
    const std::string source = tree.Folder("source");
    WriteText(source + "RAM", "ram");
    ASSERT_TRUE(LayoutPackage().Write(source, folder + "TestCmp2.tst"));
    fs::create_directory(folder + "RAM");
    EXPECT_EQ(LoadInto(records, core).Message(), "Could not write " + folder + "RAM");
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
