/*
 * Checks the ROM search against folder trees built in a temporary folder. Each table case writes
 * its ROM files and a machine file, reads that file into a MachineInfo, runs LocateRoms on the
 * tree's "ROMs/" folder, and compares the folder stored for each listed board and slot, and the
 * search's message, with what it expects. The last tests fill a MachineInfo by hand to check the
 * 1,000-folder limit of the search's list and the paths BoardOneRomPaths builds from the names and
 * folders.
 */
#include <gtest/gtest.h>

#include "case_name.h"

#include <vector>

#include "frontend/game/machine_file.h"
#include "frontend/game/rom_locator.h"
#include "temporary_tree.h"

namespace {

using case_name::PrintTo;

// One expected outcome, read from info.roms[kind].folders[board][slot]; a null folder stands for
// an empty entry.
struct Found {
    RomKind kind;
    int board, slot;
    const char* folder;  // below "ROMs/": "" for the root, "a/" for a sub-folder, null for not found
};

struct SearchCase {
    const char* name;
    std::vector<const char*> files;  // below the temporary root
    const char* machine;
    std::vector<Found> found;
    // Null when the search must give no message; EXPECT_STREQ compares the texts and treats two
    // nulls as equal.
    const char* message;
};

const char* const kProgramBox = "Could not find 1 or more requested program roms";
const char* const kSoundBox = "Could not find 1 or more requested sound roms";

// SubFoldersInListingOrder writes b/ before a/ yet expects a/, so the order the files are written
// in does not choose the folder.
const SearchCase kCases[] = {
    {"RootBeforeSubFolder",
     {"ROMs/x.p1", "ROMs/a/x.p1"},
     "NUMBOARDS:1;PROROM:x.p1:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, ""}},
     nullptr},
    {"SubFoldersInListingOrder",
     {"ROMs/b/x.p1", "ROMs/a/x.p1"},
     "NUMBOARDS:1;PROROM:x.p1:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, "a/"}},
     nullptr},
    {"FolderWithDotNotSearched",
     {"ROMs/v1.0/x.p1"},
     "NUMBOARDS:1;PROROM:x.p1:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, nullptr}},
     kProgramBox},
    {"SubSubFolderNotSearched",
     {"ROMs/a/b/x.p1"},
     "NUMBOARDS:1;PROROM:x.p1:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, nullptr}},
     kProgramBox},
    {"ExactCase",
     {"ROMs/X.P1"},
     "NUMBOARDS:1;PROROM:x.p1:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, nullptr}},
     kProgramBox},
    {"NoBoardsNoSearch",
     {"ROMs/x.p1"},
     "PROROM:x.p1:NULL:NULL:NULL;SNDROM:s:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, nullptr}},
     nullptr},
    {"OnlyCountedSlotsSearched",
     {"ROMs/b.p2"},
     "NUMBOARDS:1;PROROM:NULL:b.p2:NULL:NULL;",
     {{kProgramRom, 0, 1, nullptr}},
     kProgramBox},
    {"FirstShortKindOnly",
     {"ROMs/x.p1"},
     "NUMBOARDS:1;PROROM:x.p1:NULL:NULL:NULL;SNDROM:s:NULL:NULL:NULL;"
     "DOTROM:d:NULL;",
     {{kProgramRom, 0, 0, ""}},
     kSoundBox},
    {"BoardsBeyondCountIgnored",
     {"ROMs/s/x.p1"},
     "NUMBOARDS:1;PROROM:x.p1:NULL:NULL:NULL;PROROM2:y:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, "s/"}, {kProgramRom, 1, 0, nullptr}},
     nullptr},
    {"SecondBoardSearched",
     {"ROMs/s/y", "ROMs/v"},
     "NUMBOARDS:2;PROROM2:y:NULL:NULL:NULL;VIDROM2:v:NULL:NULL:NULL:NULL:NULL:NULL:NULL:NULL:NULL:NULL:NULL:"
     "NULL:NULL:NULL:NULL;",
     {{kProgramRom, 1, 0, "s/"}, {kVideoRom, 1, 0, ""}},
     nullptr},
    {"FoundFolderAndFileAlike",
     {"ROMs/a/d/keep"},
     "NUMBOARDS:1;DOTROM:d:NULL;",
     {{kDotRom, 0, 0, "a/"}},
     nullptr},
    // Names that would lead out of the ROM folder:
    {"ParentNameNotFound",
     {"ROMs/x"},
     "NUMBOARDS:1;PROROM:..:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, nullptr}},
     kProgramBox},
    {"SeparatorNotFound",
     {"ROMs/a/x"},
     "NUMBOARDS:1;PROROM:a/x:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, nullptr}},
     kProgramBox},
    {"NoRomFolder",
     {"other"},
     "NUMBOARDS:1;PROROM:other:NULL:NULL:NULL;",
     {{kProgramRom, 0, 0, nullptr}},
     kProgramBox},
};

// Writes `files` (below the tree's root) and the machine file, reads it into `info` and searches the tree's
// ROM folder, whose path (ending in '/') it returns.
std::string ReadAndSearch(const TemporaryTree& tree, const std::vector<const char*>& files,
                          const char* machine, MachineInfo& info, RomSearchResult& result)
{
    // WriteText creates the parent folders, so "ROMs/a/x.p1" also makes "ROMs/a"; the text "rom"
    // only has to exist.
    for (const char* file : files) WriteText(tree.Root() / file, "rom");
    WriteText(tree.Root() / "Game.mlf", machine);
    // EXPECT rather than ASSERT, so a failed load still lets the search results be checked and
    // reported.
    EXPECT_TRUE(LoadMachineFile((tree.Root() / "Game.mlf").string(), info));
    // The root ends in '/', so an expected folder is built as root + "a/", and "" for the ROM
    // folder itself.
    const std::string root = (tree.Root() / "ROMs").string() + "/";
    result = LocateRoms(info, root);
    return root;
}

class RomSearchTable : public testing::TestWithParam<SearchCase> {};

TEST_P(RomSearchTable, FindsFolders)
{
    const SearchCase& c = GetParam();
    TemporaryTree tree;
    MachineInfo info;
    RomSearchResult result;
    const std::string root = ReadAndSearch(tree, c.files, c.machine, info, result);
    for (const Found& found : c.found) {
        // A ROM the search did not find keeps an empty folder.
        const std::string expected = found.folder ? root + found.folder : "";
        // The streamed text names the kind's key, the board and the slot of a failing entry.
        EXPECT_EQ(info.roms[found.kind].folders[found.board][found.slot], expected)
            << kRomKinds[found.kind].key << " board " << found.board << " slot " << found.slot;
    }
    EXPECT_STREQ(result.message, c.message);
}

// Each case's name becomes its test name, so the names must stay unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Search, RomSearchTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RomSearch, ListHoldsAtMostOneThousandFolders)
{
    TemporaryTree tree;
    const std::string root = tree.Folder("ROMs");
    char name[16];
    // Four digits keep the names' order the same as their numbers; 1,005 folders are more than the
    // list can hold.
    for (int i = 0; i < 1005; ++i) {
        std::snprintf(name, sizeof name, "f%04d", i);
        fs::create_directory(root + name);
    }
    // The ROM folder itself heads the list, so f0000 is its second entry and f0998 its 1,000th.
    WriteText(root + "f0998/in.p1", "rom");   // the 1,000th folder of the list
    WriteText(root + "f0999/out.p1", "rom");  // would be the 1,001st
    MachineInfo info;
    info.numBoards = 1;
    info.roms[kProgramRom].names[0][0] = "in.p1";
    info.roms[kProgramRom].names[0][1] = "out.p1";
    // Two counted slots, as a slot beyond the count is not searched (OnlyCountedSlotsSearched).
    info.roms[kProgramRom].counts[0] = 2;

    const RomSearchResult result = LocateRoms(info, root);
    // The count stops at the limit even though the tree holds more folders.
    EXPECT_EQ(result.folderCount, kMaxRomFolders);
    EXPECT_EQ(info.roms[kProgramRom].folders[0][0], root + "f0998/");
    EXPECT_EQ(info.roms[kProgramRom].folders[0][1], "");
    EXPECT_STREQ(result.message, kProgramBox);
}

TEST(RomSearch, BoardOnePathsForTheCore)
{
    MachineInfo info;
    RomList& program = info.roms[kProgramRom];
    // Slot 1 has no folder and takes slot 0's; "x" is a one-letter name and "../b.p2" leads out,
    // so both give "" even though slot 3 has a folder.
    const char* names[] = {"a.p1", "b.p2", "x", "../b.p2"};
    for (int slot = 0; slot < 4; ++slot) program.names[0][slot] = names[slot];
    program.folders[0][0] = "../ROMs/demo/";
    program.folders[0][3] = "../ROMs/";  // not something the search sets: a name leading out is never passed
    const std::array<std::string, 4> expected = {"../ROMs/demo/a.p1", "../ROMs/demo/b.p2", "", ""};
    EXPECT_EQ(BoardOneRomPaths(info, kProgramRom), expected);
    // A kind with no names gives four empty paths.
    EXPECT_EQ(BoardOneRomPaths(info, kSoundRom), (std::array<std::string, 4>{}));
}

// A ROM the search did not find is named, and tried, in the folder of its set (where the first found ROM of
// its kind lies), or in the ROM folder itself when none of them was found: never as a bare name.
TEST(RomSearch, AMissingRomIsNamedInTheFolderOfItsSet)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;  // below the temporary root
        const char* machine;
        std::array<const char*, 4> paths;  // below "ROMs/"; null for no path
    };
    // In SetOfTheFirstFound the missing x.p1 takes b/, the folder of x.p2, the first found slot in
    // slot order, not a/ of x.p3. In BothMissing nothing was found, so both names fall back to the
    // ROM folder itself.
    const Case cases[] = {
        {"SecondOfTwoMissing",
         {"ROMs/demo/demo.p1"},
         "NUMBOARDS:1;PROROM:demo.p1:demo.p2:NULL:NULL;",
         {"demo/demo.p1", "demo/demo.p2", nullptr, nullptr}},
        {"FirstOfTwoMissing",
         {"ROMs/demo/demo.p2"},
         "NUMBOARDS:1;PROROM:demo.p1:demo.p2:NULL:NULL;",
         {"demo/demo.p1", "demo/demo.p2", nullptr, nullptr}},
        {"BothMissing",
         {},
         "NUMBOARDS:1;PROROM:demo.p1:demo.p2:NULL:NULL;",
         {"demo.p1", "demo.p2", nullptr, nullptr}},
        {"SetOfTheFirstFound",
         {"ROMs/b/x.p2", "ROMs/a/x.p3"},
         "NUMBOARDS:1;PROROM:x.p1:x.p2:x.p3:NULL;",
         {"b/x.p1", "b/x.p2", "a/x.p3", nullptr}},
        {"OneLetterNameStaysNull",
         {"ROMs/demo/demo.p1"},
         "NUMBOARDS:1;PROROM:demo.p1:y:NULL:NULL;",
         {"demo/demo.p1", nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryTree tree;
        MachineInfo info;
        RomSearchResult result;
        const std::string root = ReadAndSearch(tree, c.files, c.machine, info, result);
        std::array<std::string, 4> expected;
        // A null path leaves its expected entry empty.
        for (size_t slot = 0; slot < 4; ++slot)
            if (c.paths[slot]) expected[slot] = root + c.paths[slot];
        // The third argument is the ROM folder used when no ROM of the set was found; the
        // two-argument call in BoardOnePathsForTheCore gives "" for such names.
        EXPECT_EQ(BoardOneRomPaths(info, kProgramRom, root), expected);
    }
}

}  // namespace
