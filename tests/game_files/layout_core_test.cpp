// The layout's save and load through the real core binding, against the fake core libraries: each core type
// receives the load's calls that it binds, in order, and the save takes the payout tubes and hoppers from
// the core's getters.
#include <gtest/gtest.h>

#include "seed_walker.h"
#include "temporary_tree.h"
#include "tests/game/fake_cores.h"

namespace {

std::vector<std::string> BoundOnly(const std::vector<std::string>& calls, const TechClass& tech)
{
    std::vector<std::string> bound;
    for (const std::string& call : calls) {
        const std::string name = call.substr(0, call.find('('));
#define KEEP_BOUND(prefix, Name, result, arguments) \
    if (name == #Name && tech.Name.IsBound()) bound.push_back(call);
        TECH_CLASS_ENTRIES(KEEP_BOUND)
#undef KEEP_BOUND
    }
    return bound;
}

class CoreFolder : public testing::Test {
protected:
    TemporaryTree tree;
    std::string folder = tree.Folder("layout");
    FakeCores cores;
    TechClass tech{cores.Opener("full")};
};

class LayoutThroughCore : public CoreFolder, public testing::WithParamInterface<int> {};

TEST_P(LayoutThroughCore, LoadCallsWhatTheCoreBinds)
{
    const uint8_t coreType = uint8_t(GetParam());
    LayoutRecords saved;
    RecordingCore savedCore;
    savedCore.SetCFolder(folder.c_str());
    Seed(8, saved, savedCore);
    saved.stakeIndex = 4;
    ASSERT_TRUE(SaveLayout(folder, saved, savedCore).Ok());

    LayoutRecords recorded;
    RecordingCore recording;
    ASSERT_TRUE(LoadLayoutData(folder, coreType, 800.0f, recorded, recording, {}).Ok());

    LoadCore(tech, coreType);
    FakeCore& fake = cores.Core();
    fake.calls.clear();
    LayoutRecords loaded;
    EXPECT_TRUE(LoadLayoutData(folder, coreType, 800.0f, loaded, tech, {}).Ok());
    EXPECT_EQ(fake.calls, BoundOnly(recording.calls, tech));
    EXPECT_EQ(Save(loaded, savedCore), Save(saved, savedCore));
}

INSTANTIATE_TEST_SUITE_P(CoreTypes, LayoutThroughCore, testing::Values(kCoreImpact, kCoreEpoch, kCoreMpu4));

TEST_F(LayoutThroughCore, SaveTakesTubesAndHoppersFromTheCore)
{
    LoadCore(tech, kCoreImpact);
    FakeCore& fake = cores.Core();
    fake.script = [](const std::string& entry, const std::vector<int64_t>& arguments) {
        return int64_t(entry.size() * 1000 + arguments.at(0) * 0x01010101);
    };
    fake.calls.clear();
    LayoutRecords records;
    RecordingCore unused;
    Seed(9, records, unused);
    (void)SaveLayout(folder, records, tech);  // the fake core writes no RAM nor state: UnsavedCoreFiles
    const std::vector<std::string> last(fake.calls.end() - 2, fake.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"SaveRAM(" + folder + "RAM.saved)", "SaveState()"}));

    // The same values held by a recording core give the same stream.
    RecordingCore held;
    for (uint8_t index = 0; index < 8; ++index) {
#define HOLD(X, Field, Type, ...) \
    held.held[#X #Field " " + std::to_string(index)] = Type(fake.script("Get" #X #Field, {index}));
#define HOLD_TUBE(X, Field, Type, ...) HOLD(, Field, Type)
        VANTREL_TUBE_FIELDS(HOLD_TUBE, _)
        VANTREL_HOPPER_FIELDS(HOLD, Hopper)
#undef HOLD_TUBE
#undef HOLD
    }
    EXPECT_EQ(ReadBytes(folder + "TestSave.tst"), Save(records, held));
}

// The fake cores write no files. A save names each file the core's bound entries left unwritten, and checks
// none that the core does not save: EPOCH keeps no state, MPU4 neither state nor RAM.
struct UnsavedCase {
    const char* name;
    uint8_t coreType;
    std::vector<std::string> problems;  // "{}" stands for the folder
};

class UnsavedCoreFiles : public CoreFolder, public testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedCoreFiles, AreNamedInTheSavesMessage)
{
    LoadCore(tech, GetParam().coreType);
    LayoutRecords records;
    std::vector<std::string> expected = GetParam().problems;
    for (std::string& problem : expected)
        for (size_t at; (at = problem.find("{}")) != std::string::npos;) problem.replace(at, 2, folder);
    EXPECT_EQ(SaveLayout(folder, records, tech).problems, expected);
    EXPECT_FALSE(fs::exists(folder + "RAM"));
    EXPECT_FALSE(fs::exists(folder + "RAM.saved"));
}

const UnsavedCase kUnsaved[] = {
    {"Impact",
     kCoreImpact,
     {"Could not write {}RAM", "Could not write {}STATE", "Saved: {}TestSave.tst, {}TestCmp2.tst"}},
    {"Epoch", kCoreEpoch, {"Could not write {}RAM", "Saved: {}TestSave.tst, {}TestCmp2.tst"}},
    {"Mpu4", kCoreMpu4, {}},
};

INSTANTIATE_TEST_SUITE_P(CoreTypes, UnsavedCoreFiles, testing::ValuesIn(kUnsaved),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
