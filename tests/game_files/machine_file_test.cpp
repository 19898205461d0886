/*
 * Checks LoadMachineFile and LoadConfigScaling against small files written into a temporary
 * directory. Each machine-file case writes keyed entries of colon-separated parts ended by
 * semicolons. It loads them into a MachineInfo whose loading geometry starts at all 5, then
 * compares the single string Describe builds from the result. The scaling cases read only the
 * SCALING key of a config file into a byte that starts at 9.
 */
#include <gtest/gtest.h>

#include "case_name.h"

#include <sstream>

#include "frontend/game/machine_file.h"
#include "temporary_tree.h"

namespace {

using case_name::PrintTo;

// Every field of a MachineInfo that differs from a fresh one, as text, so a case compares one string.
std::string Describe(const MachineInfo& info)
{
    // Only fields that differ from a fresh MachineInfo are printed, while the loading geometry is
    // always printed last.
    const MachineInfo fresh;
    std::ostringstream out;
    auto text = [&](const char* name, const std::string& value) {
        if (!value.empty()) out << name << "=[" << value << "] ";
    };
    text("name", info.machineName);
    text("author", info.machineAuthor);
    text("tech", info.techName);
    text("maker", info.manufacturer);
    text("year", info.year);
    if (info.coreType != fresh.coreType) out << "core=" << int(info.coreType) << " ";
    if (info.flash) out << "flash ";
    if (info.numBoards) out << "boards=" << info.numBoards << " ";
    for (int kind = 0; kind < kRomKindCount; ++kind) {
        for (int board = 0; board < kBoardCount; ++board) {
            const RomList& list = info.roms[kind];
            // Each ROM kind and board with a count prints as key, board number from 1, # and the
            // count, then slot:name for each filled slot; for example PROROM1#2 0:a.p1 1:a.p2.
            if (list.counts[board]) out << kRomKinds[kind].key << board + 1 << "#" << list.counts[board];
            for (int slot = 0; slot < kMaxRomSlots; ++slot)
                if (!list.names[board][slot].empty()) out << " " << slot << ":" << list.names[board][slot];
            if (list.counts[board]) out << " ";
        }
    }
    const LoadingGeometry& g = info.loading;
    out << "load=" << g.barX << "," << g.barY << "," << g.barWidth << "," << g.barHeight << "," << g.textX
        << "," << g.textY;
    return out.str();
}

struct MachineCase {
    const char* name;
    const char* text;
    const char* expected;  // Describe() of the result, starting from the loading geometry all 5
};

// NULL parts leave their slot empty but keep later names at their positions. TECH sets the core
// type only on an exact, case-sensitive match, and otherwise leaves the earlier type. NUMBOARDS is
// held to four, and both a count without digits and a negative count leave none.
const MachineCase kCases[] = {
    {"HeaderTexts", "NAME:Demo;YEAR:1999;MANUFACTURER:JPM;AUTHOR:Me;FOLDER:x;CABINET:y;ENDPRIMARY:END:",
     "name=[Demo] author=[Me] maker=[JPM] year=[1999] load=5,5,5,5,5,5"},
    {"ProgramNamesSkipNull", "PROROM:a.p1:a.p2:NULL:NULL;", "PROROM1#2 0:a.p1 1:a.p2 load=5,5,5,5,5,5"},
    {"FlashNamesSetFlash", "FLASH:f1:f2:f3:f4;", "flash PROROM1#4 0:f1 1:f2 2:f3 3:f4 load=5,5,5,5,5,5"},
    {"NullSlotLeavesGap", "NUMBOARDS:1;PROROM:NULL:b.p2:NULL:NULL;",
     "boards=1 PROROM1#1 1:b.p2 load=5,5,5,5,5,5"},
    {"BoardKeys",
     "SNDROM3:s:NULL:NULL:NULL;DOTROM4:d1:d2;VIDROM2:v:NULL:NULL:NULL:NULL:NULL:NULL:NULL:NULL:"
     "NULL:NULL:NULL:NULL:NULL:NULL:w;",
     "SNDROM3#1 0:s DOTROM4#2 0:d1 1:d2 VIDROM2#2 0:v 15:w load=5,5,5,5,5,5"},
    {"TechExact", "TECH:EPOCH;", "tech=[EPOCH] core=1 load=5,5,5,5,5,5"},
    {"TechCaseSensitive", "TECH:MPU4;TECH:epoch;", "tech=[epoch] core=2 load=5,5,5,5,5,5"},
    {"TechWithLineFeed", "TECH:\nEPOCH;", "tech=[\nEPOCH] load=5,5,5,5,5,5"},
    {"NullKeepsGeometry", "LOADBARPOS:NULL:120;LOADBARSIZE:500: 16.5px;LOADTEXTPOS:-3:+7;",
     "load=5,120,500,16.5,-3,7"},
    {"BadNumbersKeepGeometry", "LOADBARPOS:abc:1e99;LOADTEXTPOS:inf:nan;", "load=5,5,5,5,5,5"},
    {"NothingAfterEnd", "NAME:a;END:NAME:b;", "name=[a] load=5,5,5,5,5,5"},
    {"FileEndsInsideParts", "NAME:a;PROROM:x:y", "name=[a] PROROM1#1 0:x load=5,5,5,5,5,5"},
    {"UnknownKeySkipped", "PROROM5:a:b:c:d;NAME:n;", "name=[n] load=5,5,5,5,5,5"},
    // Held to their storage:
    {"RepeatedKeyHeldToSlots", "PROROM:a:b:c:d;PROROM:e:NULL:g:h;",
     "PROROM1#4 0:e 1:b 2:g 3:h load=5,5,5,5,5,5"},
    {"ProgramAndFlashHeldToSlots", "PROROM:a:b:NULL:NULL;FLASH:f:g:h:NULL;",
     "flash PROROM1#4 0:f 1:g 2:h load=5,5,5,5,5,5"},
    {"BoardsHeldToFour", "NUMBOARDS:9;", "boards=4 load=5,5,5,5,5,5"},
    {"BoardsOverflowHeldToFour", "NUMBOARDS:99999999999999;", "boards=4 load=5,5,5,5,5,5"},
    {"BoardsWithoutDigits", "NUMBOARDS:two;", "load=5,5,5,5,5,5"},
    {"NegativeBoardsAreNone", "NUMBOARDS:-1;", "load=5,5,5,5,5,5"},
};

class MachineFileTable : public testing::TestWithParam<MachineCase> {};

TEST_P(MachineFileTable, ReadsKeys)
{
    TemporaryTree tree;
    const fs::path path = tree.Root() / "Game.mlf";
    WriteText(path, GetParam().text);
    MachineInfo info;
    // NULL and any unreadable, infinite or not-a-number coordinate keep this 5, while " 16.5px"
    // and "+7" read as 16.5 and 7.
    info.loading = {5, 5, 5, 5, 5, 5};
    // An existing file loads as a success even when keys are unknown or the text is cut short.
    ASSERT_TRUE(LoadMachineFile(path.string(), info));
    EXPECT_EQ(Describe(info), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, MachineFileTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file reports failure and leaves fields that were already set as they were.
TEST(MachineFile, MissingFileChangesNothing)
{
    TemporaryTree tree;
    MachineInfo info;
    info.machineName = "kept";
    EXPECT_FALSE(LoadMachineFile((tree.Root() / "none.mlf").string(), info));
    EXPECT_EQ(info.machineName, "kept");
}

struct ScalingCase {
    const char* name;
    const char* text;  // null: no file
    bool opened;
    int scaling;  // starting from 9
};

// A value keeps only its low byte, so 258 gives 2; a value without digits gives 0, and a missing
// key or a missing file leaves the starting 9.
const ScalingCase kScalingCases[] = {
    {"Read", "FULLSCREEN:1;SCALING:3;SCREENSIZE:800:600;END:", true, 3},
    {"LowByte", "SCALING:258;", true, 2},
    {"KeyMissingKeeps", "FULLSCREEN:1;", true, 9},
    {"NoDigits", "SCALING:x;", true, 0},
    {"NoFile", nullptr, false, 9},
};

class ConfigScalingTable : public testing::TestWithParam<ScalingCase> {};

TEST_P(ConfigScalingTable, KeepsOnlyScaling)
{
    TemporaryTree tree;
    const fs::path path = tree.Root() / "Config.txt";
    if (GetParam().text) WriteText(path, GetParam().text);
    uint8_t scaling = 9;
    EXPECT_EQ(LoadConfigScaling(scaling, path.string()), GetParam().opened);
    EXPECT_EQ(scaling, GetParam().scaling);
}

INSTANTIATE_TEST_SUITE_P(Config, ConfigScalingTable, testing::ValuesIn(kScalingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
