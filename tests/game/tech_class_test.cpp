// The core binding: which library each core type loads, what it binds, the exact texts of what is missing,
// the start-up calls, the guarded calls and unloading.
#include <dlfcn.h>

#include <algorithm>
#include <sstream>

#include "tests/game/fake_cores.h"
#include "tests/library/test_files.h"

namespace {

std::vector<std::string> BoundEntries(const TechClass& tech)
{
    std::vector<std::string> bound;
#define BOUND_ENTRY(prefix, Name, result, arguments) \
    if (tech.Name.IsBound()) bound.push_back(#Name);
    TECH_CLASS_ENTRIES(BOUND_ENTRY)
#undef BOUND_ENTRY
    return bound;
}

std::vector<std::string> Without(std::vector<std::string> names, const std::string& name)
{
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    return names;
}

#define ENTRY_NAME(prefix, Name, result, arguments) #Name,
const std::vector<std::string> kSystem6Entries = {VANTREL_MACHINE_EXPORTS(ENTRY_NAME)};
const std::vector<std::string> kAllEntries = {TECH_CLASS_ENTRIES(ENTRY_NAME)};
#undef ENTRY_NAME

// Every entry but the payout tubes', ReadSwitch, the lamp and segment updates and the state files.
std::vector<std::string> EpochEntries()
{
    std::vector<std::string> names = kAllEntries;
#define TUBE_ENTRIES(unused, Field, ...)  \
    names = Without(names, "Set" #Field); \
    names = Without(names, "Get" #Field);
    VANTREL_TUBE_FIELDS(TUBE_ENTRIES, _)
#undef TUBE_ENTRIES
    for (const char* name : {"ReadSwitch", "UpdateLamps", "UpdateSegs", "SaveState", "LoadState"})
        names = Without(names, name);
    return names;
}

// A binding box: its first line, then the text of each entry not bound (several to a line).
struct BindingBox {
    std::string head;
    std::vector<std::string> entries;
};

BindingBox ReadBindingBox(const std::string& text)
{
    BindingBox box;
    const size_t headEnd = text.find("\n\n");
    box.head = text.substr(0, headEnd);
    if (headEnd == std::string::npos) return box;
    std::istringstream lines(text.substr(headEnd + 2));
    const std::string separator = " | ";
    for (std::string line; std::getline(lines, line);) {
        size_t start = 0;
        for (size_t end; (end = line.find(separator, start)) != std::string::npos;
             start = end + separator.size())
            box.entries.push_back(line.substr(start, end - start));
        box.entries.push_back(line.substr(start));
    }
    return box;
}

// Asks without loading it: a library that stays loaded after its last user let it go keeps its machine.
bool StillLoaded(const std::string& library)
{
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

const char* const kStartUpCalls[] = {"Initialise()", "LoadROM(even.bin,odd.bin,null,fourth.bin,1)",
                                     "Reset()"};

}  // namespace

TEST(TechClass, EachCoreTypeLoadsItsLibraryBindsItsEntriesAndStartsTheCore)
{
    struct Case {
        int coreType;
        const char* path;
        int32_t cyclesPerFrame;
        std::vector<std::string> bound;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {kCoreImpact,
         "../release64/libVantrel.so",
         133333,
         kSystem6Entries,
         {std::begin(kStartUpCalls), std::end(kStartUpCalls)}},
        {kCoreEpoch,
         "../release64/libQuennet.so",
         266666,
         EpochEntries(),
         {std::begin(kStartUpCalls), std::end(kStartUpCalls)}},
        {kCoreMpu4, "../release64/libDrelwin.so", 28666, {"Initialise"}, {"Initialise()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FakeCores cores;
        TechClass tech(cores.Opener("full"));
        EXPECT_EQ(LoadCore(tech, c.coreType), std::vector<std::string>{});
        EXPECT_EQ(cores.requested, std::vector<std::string>{c.path});
        EXPECT_STREQ(tech.LibraryPath(), c.path);
        EXPECT_EQ(tech.CyclesPerFrame(), c.cyclesPerFrame);
        EXPECT_EQ(tech.FramesPerSecond(), 60);
        std::vector<std::string> expected = c.bound;
        std::vector<std::string> bound = BoundEntries(tech);
        std::sort(expected.begin(), expected.end());
        std::sort(bound.begin(), bound.end());
        EXPECT_EQ(bound, expected);
        EXPECT_EQ(cores.Core().calls, c.calls);
    }
}

// Without its library a core's binding shows one box: the library and why it could not be loaded, then every
// entry's own text, in binding order.
TEST(TechClass, AMissingLibraryIsReportedInOneBoxNamingItAndWhy)
{
    struct Case {
        int coreType;
        const char* path;
        size_t handleMessages, genericMessages;
        std::vector<std::string> someInOrder;  // texts that must appear, in this order
    };
    const Case cases[] = {
        {kCoreImpact,
         "../release64/libVantrel.so",
         64,
         50,
         {"JPM DLL Handle Failed in Init ", "JPM DLL Handle Failed in Set Opto STart ",
          "JPM DLL Handle Failed in Set Coin Enable ", "JPM DLL Handle Failed in Set Coin Value ",
          "JPM DLL Handle Failed in Set Enable ", "JPM DLL Handle Failed in GetStatusLED ",
          "JPM DLL Handle Failed Out Set Counter Out ", "JPM DLL Handle Failed Out Get Counter Out ",
          "JPM DLL Handle Failed in Get HiLevel ", "Could not initialise Dll : SYSTEM6SaveRAM",
          "Could not initialise Dll : SetDIP", "Could not initialise Dll : SetHopperEnable",
          "Could not initialise Dll : SetHopperCoinsIn", "Could not initialise Dll : SetHopperCoinsRefilled",
          "Could not initialise Dll : GetHopperEnable", "Could not initialise Dll : SetPercent"}},
        {kCoreEpoch,
         "../release64/libQuennet.so",
         42,
         43,
         {"EPOCH DLL Handle Failed in Init ", "EPOCH DLL Handle Failed in LoadSoundROM ",
          "EPOCH DLL Handle Failed in get Set Stake ", "EPOCH DLL Handle Failed in TurnSwitchOn ",
          "EPOCH DLL Handle Failed in LoadSoundROM ", "EPOCH DLL Handle Failed in get alphaD DotComma ",
          "EPOCH DLL Handle Failed in Set Opto STart ", "EPOCH DLL Handle Failed in Set Steps ",
          "Could not initialise Dll : SetDIP", "Could not initialise Dll : SaveRAM",
          "Could not initialise Dll : LoadRAM"}},
        {kCoreMpu4, "../release64/libDrelwin.so", 1, 0, {"MPU4 DLL Handle Failed in Init "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coreType);
        FakeCores cores;
        TechClass tech(cores.Opener("none"));
        const std::vector<std::string> boxes = LoadCore(tech, c.coreType);
        ASSERT_EQ(boxes.size(), 1u);
        const BindingBox box = ReadBindingBox(boxes[0]);
        EXPECT_EQ(box.head,
                  std::string(c.path) + ": cannot open shared object file: No such file or directory");
        const std::vector<std::string>& texts = box.entries;
        ASSERT_EQ(texts.size(), c.handleMessages + c.genericMessages);
        for (size_t i = 0; i < texts.size(); ++i) {
            const bool handle = texts[i].find(" DLL Handle Failed ") != std::string::npos;
            EXPECT_EQ(handle, i < c.handleMessages) << texts[i];
        }
        auto at = texts.begin();
        for (const std::string& text : c.someInOrder) {
            at = std::find(at, texts.end(), text);
            ASSERT_NE(at, texts.end()) << "not in order: " << text;
        }
        EXPECT_EQ(texts.front(), c.someInOrder.front());
        EXPECT_EQ(texts.back(), c.someInOrder.back());
        EXPECT_FALSE(tech.IsLoaded());
        EXPECT_EQ(BoundEntries(tech), std::vector<std::string>{});
    }
}

// A library that lacks entries: one box naming the library, with the text of each entry it lacks.
TEST(TechClass, MissingEntriesAreReportedInOneBoxAndTheRestIsBound)
{
    struct Case {
        int coreType;
        const char* folder;
        const char* entry;
        const char* message;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {kCoreImpact, "no_counter_out", "SetCounterOut", "JPM DLL Process ID Failed Out Set Counter Out ",
         kSystem6Entries},
        {kCoreImpact, "no_hopper_coin", "SetHopperCoin", "Could not initialise Dll : SetHopperCoin",
         kSystem6Entries},
        {kCoreEpoch, "no_alpha_dots", "GetAlphaDots", "EPOCH DLL Process ID Failed in get alpha Dots ",
         EpochEntries()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        FakeCores cores;
        TechClass tech(cores.Opener(c.folder));
        const std::vector<std::string> boxes = LoadCore(tech, c.coreType);
        ASSERT_EQ(boxes.size(), 1u);
        const BindingBox box = ReadBindingBox(boxes[0]);
        EXPECT_EQ(box.head, std::string(tech.LibraryPath()) + ": these entries are missing");
        EXPECT_EQ(box.entries, std::vector<std::string>{c.message});
        std::vector<std::string> expected = Without(c.entries, c.entry);
        std::vector<std::string> bound = BoundEntries(tech);
        std::sort(expected.begin(), expected.end());
        std::sort(bound.begin(), bound.end());
        EXPECT_EQ(bound, expected);
    }
}

// A ROM load that loads nothing leaves the machine without a program: a box says so, naming the ROM files,
// and the core is bound, reset and usable as before (the layout can still be opened and edited).
TEST(TechClass, AProgramRomThatLoadsNothingIsReported)
{
    for (int coreType : {kCoreImpact, kCoreEpoch}) {
        SCOPED_TRACE(coreType);
        FakeCores cores;
        cores.programBytes = 0;
        TechClass tech(cores.Opener("full"));
        EXPECT_EQ(LoadCore(tech, coreType),
                  std::vector<std::string>{"No program was loaded from the program ROMs even.bin, odd.bin, "
                                           "fourth.bin: the machine has no program to run."});
        EXPECT_EQ(cores.Core().calls,
                  (std::vector<std::string>{std::begin(kStartUpCalls), std::end(kStartUpCalls)}));
        EXPECT_TRUE(tech.Run.IsBound());

        TechClass unnamed(cores.Opener("full"));
        EXPECT_EQ(
            MessagesDuring([&] { unnamed.Load(nullptr, coreType, nullptr, nullptr, nullptr, nullptr, 0); }),
            std::vector<std::string>{"No program was loaded: the layout names no program ROM, so the machine "
                                     "has no program to run."});
    }
}

// A load that gave bytes can still have left a lane of the program blank: each named ROM file that is empty
// is named; a load that gave nothing keeps its own box, and a ROM that is not there is the ROM search's to
// report.
TEST(TechClass, AnEmptyProgramRomIsNamedWhenTheOtherLoaded)
{
    struct Case {
        const char* name;
        std::vector<const char*> emptyFiles;  // of even.bin and odd.bin; the others hold bytes
        int64_t programBytes;
        std::vector<std::string> messages;
    };
    const std::string incomplete = ": the machine's program is incomplete and will not run as it should.";
    const Case cases[] = {
        {"even empty",
         {"even.bin"},
         4,
         {"Nothing was loaded from the empty program ROM even.bin" + incomplete}},
        {"odd empty", {"odd.bin"}, 4, {"Nothing was loaded from the empty program ROM odd.bin" + incomplete}},
        {"both hold bytes", {}, 8, {}},
        {"both empty",
         {"even.bin", "odd.bin"},
         0,
         {"No program was loaded from the program ROMs even.bin, odd.bin, fourth.bin: the machine has no "
          "program to run."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;  // the ROM paths are read from here
        for (const char* rom : {"even.bin", "odd.bin"}) WriteBytes(rom, Bytes{1, 2, 3, 4});
        for (const char* rom : c.emptyFiles) WriteBytes(rom, Bytes{});
        FakeCores cores;
        cores.programBytes = c.programBytes;
        TechClass tech(cores.Opener("full"));
        EXPECT_EQ(LoadCore(tech, kCoreImpact), c.messages);
    }
}

TEST(TechClass, GuardedCallsForwardInTheEntrysWidthsOrDoNothing)
{
    FakeCores cores;
    TechClass tech(cores.Opener("full"));
    LoadCore(tech, kCoreImpact);
    FakeCore& core = cores.Core();
    core.calls.clear();
    core.script = [](const std::string& entry, const std::vector<int64_t>& arguments) -> int64_t {
        if (entry == "GetCounterIn") return 0x89ABCDEF;
        if (entry == "GetLampOn") return arguments.at(0) == 300 ? 1 : 0;
        if (entry == "Run") return arguments.at(0) + 12;
        return 0;
    };
    tech.SetCycles(7, 200000);
    tech.SetLockoutVal(1, 5, 250);
    tech.SetCFolder("Layouts/Demo/");
    EXPECT_EQ(tech.GetCounterIn(3), 0x89ABCDEFu);
    EXPECT_EQ(tech.GetLampOn(300), 1);
    EXPECT_EQ(tech.Run(-5), 7);
    EXPECT_EQ(core.calls, (std::vector<std::string>{"SetCycles(7,200000)", "SetLockoutVal(1,5,250)",
                                                    "SetCFolder(Layouts/Demo/)", "GetCounterIn(3)",
                                                    "GetLampOn(300)", "Run(-5)"}));

    // Entries this core does not have do nothing and read 0.
    tech.SetMeterCounter(0, 5);
    EXPECT_EQ(tech.GetAlphaDBright(), 0);
    EXPECT_EQ(core.calls.size(), 6u);
}

TEST(TechClass, UnboundEntriesDoNothingAndReadZero)
{
    const auto script = [](const std::string&, const std::vector<int64_t>&) -> int64_t { return 7; };
    for (int coreType : {kCoreEpoch, kCoreMpu4}) {
        SCOPED_TRACE(coreType);
        FakeCores cores;
        TechClass tech(cores.Opener("full"));
        LoadCore(tech, coreType);
        FakeCore& core = cores.Core();
        core.calls.clear();
        core.script = script;
        tech.SetLevel(0, 10);
        EXPECT_EQ(tech.GetLevel(0), 0u);
        EXPECT_EQ(tech.ReadSwitch(3), 0);
        tech.UpdateLamps();
        tech.SaveState();
        EXPECT_EQ(core.calls, std::vector<std::string>{});
        EXPECT_EQ(tech.TurnSwitchOn.IsBound(), coreType == kCoreEpoch);
    }

    // No library at all; and a core type that has none.
    for (int coreType : {int(kCoreImpact), 3}) {
        FakeCores cores;
        TechClass tech(cores.Opener("none"));
        const std::vector<std::string> messages = LoadCore(tech, coreType);
        EXPECT_EQ(messages.empty(), coreType == 3);
        EXPECT_EQ(cores.requested.empty(), coreType == 3);
        EXPECT_EQ(tech.Run(133333), 0);
        EXPECT_EQ(tech.GetMeterCounter(0), 0u);
        EXPECT_EQ(tech.CoinIn(0, 0, 1), 0);
        tech.SetDIP(1, 1);
        tech.LoadRAM("RAM");
    }
}

// Leaving a layout frees the library, so opening the next layout starts a fresh machine.
TEST(TechClass, UnloadingFreesTheLibraryAndTheNextLoadStartsAfresh)
{
    const std::string library = FAKE_CORES_DIR "/full/libVantrel.so";
    FakeCores cores;
    {
        TechClass tech(cores.Opener("full"));
        LoadCore(tech, kCoreImpact);
        cores.Core().calls.push_back("left over");
        tech.Unload();
        EXPECT_FALSE(tech.IsLoaded());
        EXPECT_EQ(BoundEntries(tech), std::vector<std::string>{});
        EXPECT_EQ(tech.GetLampOn(0), 0);
        EXPECT_FALSE(StillLoaded(library));

        LoadCore(tech, kCoreImpact);
        EXPECT_EQ(cores.Core().calls,
                  (std::vector<std::string>{std::begin(kStartUpCalls), std::end(kStartUpCalls)}));
    }
    EXPECT_FALSE(StillLoaded(library)) << "after the destructor";
}

// The core library of this system has every entry of the SYSTEM6 binding under the names it binds.
TEST(TechClass, TheVantrelLibraryHasEveryEntryTheBindingNeeds)
{
    TechClass tech([](const char* path, std::string& error) {
        return OpenCoreLibrary(
            (VANTREL_LIBRARY_DIR "/" + std::filesystem::path(path).filename().string()).c_str(), error);
    });
    // The ROM files do not exist here: the core loads nothing and says so.
    EXPECT_EQ(LoadCore(tech, kCoreImpact),
              std::vector<std::string>{"No program was loaded from the program ROMs even.bin, odd.bin, "
                                       "fourth.bin: the machine has no program to run."});
    EXPECT_EQ(BoundEntries(tech), kSystem6Entries);
    tech.SetStake(5);
    EXPECT_EQ(tech.ReadSwitch(20), 1);
    EXPECT_EQ(tech.ReadSwitch(21), 0);
}
