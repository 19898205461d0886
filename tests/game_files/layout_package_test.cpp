/*
 * Tests for LayoutPackage, which packs a layout folder's known files into one package file,
 * extracts them again, and can rewrite one entry in place. The helpers read the package byte by
 * byte: U32 reads a little-endian word, RecordEnds walks the record headers to find where each
 * record ends, and Records cuts out a run of records. The fixture fills a folder with compressible
 * files at chosen entry indices, plus one file the package does not know. Each test then writes a
 * package, often damages or cuts it, extracts it into another folder and compares what was written
 * there.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <unistd.h>
#include <zlib.h>

#include "frontend/game/layout_package.h"
#include "temporary_tree.h"

namespace {

// Each record starts with a header of this many bytes, as the offsets below read it: a present
// flag at 0, the file's size at 1, the file's CRC at 5, the packed length at 9, the packed bytes'
// CRC at 13 and a reserved word at 17.
constexpr size_t kHeader = 21;

// Little-endian: the bytes 10 27 00 00 at `at` give 0x2710, which is 10000.
uint32_t U32(const Bytes& bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

// Where each of the 140 records of a package ends.
std::vector<size_t> RecordEnds(const Bytes& package)
{
    std::vector<size_t> ends;
    size_t at = 0;
    for (int i = 0; i < LayoutPackage::kEntryCount; ++i) {
        // An absent record is its header alone; a present one adds the packed length stored at
        // offset 9. A present record at 0 with 300 packed bytes ends at 321, and the next record
        // starts there.
        at += kHeader + (package[at] ? U32(package, at + 9) : 0);
        ends.push_back(at);
    }
    return ends;
}

// The files of a folder by name.
std::map<std::string, Bytes> Contents(const std::string& folder)
{
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

class LayoutPackageTest : public testing::Test {
protected:
    // A layout folder with some of the package's files (of several sizes, one empty) and one it does not pack.
    std::map<std::string, Bytes> MakeLayout(const std::string& folder)
    {
        // The fixed seed makes every run build the same files, so sizes and packed lengths repeat
        // between runs.
        std::mt19937 random(7);
        std::map<std::string, Bytes> files;
        // These are TestSave.tst (0), RAM (2) and LampsOff.png (3), a few entries from later
        // groups, and the last entry, 139.
        const int entries[] = {0, 2, 3, 12, 71, 106, 109, 139};
        for (int index : entries) {
            // Sizes run from 100 to 3099 bytes; entry 12, Band0.png, gets no bytes at all.
            Bytes bytes(index == 12 ? 0 : 100 + random() % 3000);
            // Only seven distinct byte values, so zlib packs them to much less than their size.
            for (uint8_t& b : bytes) b = uint8_t(random() % 7);  // compressible, like artwork
            files[package.EntryName(index)] = bytes;
            WriteBytes(folder + package.EntryName(index), bytes);
        }
        // Game.mlf is the package's only .mlf entry, so this file must be left out of the package
        // and must never appear where it is extracted.
        WriteText(folder + "Other.mlf", "NAME:x;");
        return files;
    }

    TemporaryTree tree;
    LayoutPackage package;
};

TEST_F(LayoutPackageTest, EntryNames)
{
    // Checks names at the first and last index of each group, where an off-by-one in the name
    // table would show.
    const std::map<int, std::string> spots = {
        {0, "TestSave.tst"},
        {1, "Game.mlf"},
        {2, "RAM"},
        {3, "LampsOff.png"},
        {4, "LampsOn0.png"},
        {11, "LampsOn7.png"},
        {12, "Band0.png"},
        {20, "MaskBackBand0.png"},
        {28, "MaskSymbolBand0.png"},
        {36, "Reel0LampMaskA.png"},
        {38, "Reel0LampMaskC.png"},
        {39, "Reel1LampMaskA.png"},
        {59, "Reel7LampMaskC.png"},
        {60, "Reel0LampMaskOff.png"},
        {67, "Reel7LampMaskOff.png"},
        {68, "AlphaGlass.png"},
        {69, "AlphaSegDot.png"},
        {70, "AlphaSegComma.png"},
        {71, "AlphaSeg0.png"},
        {86, "AlphaSeg15.png"},
        {87, "AlphaBack.png"},
        {88, "SegGlass.png"},
        {89, "SegBack.png"},
        {90, "Seg0.png"},
        {97, "Seg7.png"},
        {98, "LampsMap0.png"},
        {105, "LampsMap7.png"},
        {106, "MeterNumbers.png"},
        {107, "Prism00.png"},
        {108, "Prism01.png"},
        {109, "Prism10.png"},
        {137, "Prism150.png"},
        {138, "Prism151.png"},
        {139, "AlphaBack2.png"},
    };
    for (const auto& [index, name] : spots) EXPECT_EQ(package.EntryName(index), name) << index;
    std::set<std::string> names;
    // The set holds each name once, so a count equal to kEntryCount means no two entries share a
    // name.
    for (int i = 0; i < LayoutPackage::kEntryCount; ++i) names.insert(package.EntryName(i));
    EXPECT_EQ(names.size(), size_t(LayoutPackage::kEntryCount));
}

TEST_F(LayoutPackageTest, AbsentFilesAreHeadersAlone)
{
    const std::string folder = tree.Folder("layout");
    WriteText(folder + "TestSave.tst", "stream");
    WriteText(folder + "RAM", "ram");
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));
    const Bytes bytes = ReadBytes(folder + "TestCmp2.tst");
    const std::vector<size_t> ends = RecordEnds(bytes);
    EXPECT_EQ(ends.back(), bytes.size());
    size_t at = 0;
    for (int i = 0; i < LayoutPackage::kEntryCount; ++i) {
        // Only entry 0 (TestSave.tst) and entry 2 (RAM) exist in the folder.
        const bool present = i == 0 || i == 2;
        EXPECT_EQ(bytes[at], present ? 1 : 0) << i;
        if (present) {
            // The reserved word stays zero even in a present record.
            EXPECT_EQ(U32(bytes, at + 17), 0u) << "reserved word of " << i;
        } else {
            // An absent record is 21 zero bytes, with no size, CRC or packed length.
            EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + kHeader), Bytes(kHeader, 0)) << i;
        }
        at = ends[i];
    }
}

TEST_F(LayoutPackageTest, ZeroLengthFileIsPresent)
{
    const std::string folder = tree.Folder("layout");
    WriteBytes(folder + "RAM", {});
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));
    const Bytes bytes = ReadBytes(folder + "TestCmp2.tst");
    // Records 0 and 1 are absent, so each is one bare header, and RAM's record starts at 2 × 21 =
    // 42.
    const size_t ram = 2 * kHeader;
    // A zero size with the present flag set marks a file that exists and is empty. The flag, not
    // the size, tells this apart from absence, so extraction creates the empty file.
    EXPECT_EQ(bytes[ram], 1);
    EXPECT_EQ(U32(bytes, ram + 1), 0u);  // size
    EXPECT_EQ(U32(bytes, ram + 5), 0u);  // CRC of no bytes
    EXPECT_GT(U32(bytes, ram + 9), 0u);  // the packed form of an empty input

    const std::string other = tree.Folder("other");
    EXPECT_TRUE(package.Extract(other, folder + "TestCmp2.tst").complete);
    EXPECT_TRUE(fs::exists(other + "RAM"));
    EXPECT_EQ(fs::file_size(other + "RAM"), 0u);
}

TEST_F(LayoutPackageTest, RoundTripReplacesOnlyPackedFiles)
{
    const std::string folder = tree.Folder("layout");
    const std::map<std::string, Bytes> files = MakeLayout(folder);
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));

    // Another folder with older copies, a file the package holds as absent and one it does not know.
    const std::string other = tree.Folder("other");
    // Every packed file first exists in the other folder as "old", so the comparison shows that
    // extraction replaced each one.
    for (const auto& [name, bytes] : files) WriteText(other + name, "old");
    // Entry 7 is absent from the package, so extraction must leave the file already there as it
    // is.
    WriteText(other + "LampsOn3.png", "kept");
    WriteText(other + "Notes.txt", "kept");
    const ExtractResult result = package.Extract(other, folder + "TestCmp2.tst");
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.entriesRead, LayoutPackage::kEntryCount);
    EXPECT_TRUE(result.unwritten.empty());
    EXPECT_TRUE(result.skipped.empty());

    // Packed files come back exactly; files of absent entries and unknown names stay; Other.mlf
    // was never packed, so it is not expected.
    std::map<std::string, Bytes> expected = files;
    expected["LampsOn3.png"] = Bytes{'k', 'e', 'p', 't'};
    expected["Notes.txt"] = expected["LampsOn3.png"];
    EXPECT_EQ(Contents(other), expected);
}

void Put32(Bytes& bytes, size_t at, uint32_t value)
{
    // Little-endian write, the inverse of U32.
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

uint32_t Crc(const uint8_t* data, size_t size)
{
    // crc32(0, Z_NULL, 0) gives zlib's starting value, so this is the plain CRC-32 of the bytes,
    // as the header stores it.
    return uint32_t(crc32(crc32(0, Z_NULL, 0), data, uInt(size)));
}

// Entry 3 of a package damaged in one way, and what an extraction then does: a record that fails a CRC stops it;
// one whose bytes do not unpack, give more than it announces, or that announces more than a layout file can be,
// is skipped, and the entries after it are still written; one that announces more than its intact stream gives
// is written, its CRC vouching for the bytes.
enum class Outcome { stops, skipped, written };

struct Damage {
    const char* name;
    void (*apply)(Bytes& record);  // the whole record of entry 3
    Outcome outcome;
};

// PackedByteFlipped breaks the packed CRC and FileCrcWrong changes the file CRC, so both stop.
// NotAZlibStream passes its CRC but cannot be unpacked, and AnnouncesLess unpacks to one byte more
// than it announces, so both are skipped. A quarter gigabyte passes the 80 MiB entry limit and is
// skipped as well.
const Damage kDamages[] = {
    {"PackedByteFlipped", [](Bytes& r) { r[kHeader + 5] ^= 0x40; }, Outcome::stops},
    {"FileCrcWrong", [](Bytes& r) { r[5] ^= 1; }, Outcome::stops},
    {"NotAZlibStream",
     [](Bytes& r) {
         // The packed bytes are overwritten but keep their length, so every later record stays
         // where RecordEnds finds it.
         std::fill(r.begin() + kHeader, r.end(), 0xEE);
         // The packed CRC is set to match the new bytes, so the CRC check passes and only
         // unpacking fails.
         Put32(r, 13, Crc(r.data() + kHeader, r.size() - kHeader));
     },
     Outcome::skipped},
    {"AnnouncesMore", [](Bytes& r) { Put32(r, 1, U32(r, 1) + 1); }, Outcome::written},
    {"AnnouncesLess", [](Bytes& r) { Put32(r, 1, U32(r, 1) - 1); }, Outcome::skipped},
    {"AnnouncesAQuarterGigabyte", [](Bytes& r) { Put32(r, 1, 256u << 20); }, Outcome::skipped},
};

class DamagedEntry : public LayoutPackageTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedEntry, StopsOrIsSkipped)
{
    const std::string folder = tree.Folder("layout");
    const std::map<std::string, Bytes> files = MakeLayout(folder);
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));
    Bytes bytes = ReadBytes(folder + "TestCmp2.tst");
    const std::vector<size_t> ends = RecordEnds(bytes);
    // Entry 3's record runs from the end of record 2 to the end of record 3.
    Bytes record(bytes.begin() + std::ptrdiff_t(ends[2]), bytes.begin() + std::ptrdiff_t(ends[3]));
    GetParam().apply(record);
    // Each damage keeps the record's length, so copying it back in place leaves every other record
    // byte for byte.
    std::copy(record.begin(), record.end(), bytes.begin() + std::ptrdiff_t(ends[2]));
    WriteBytes(folder + "TestCmp2.tst", bytes);

    const std::string other = tree.Folder("other");
    const ExtractResult result = package.Extract(other, folder + "TestCmp2.tst");
    std::map<std::string, Bytes> expected;
    if (GetParam().outcome == Outcome::stops) {
        EXPECT_FALSE(result.complete);
        // Records 0 to 2 were read before entry 3 stopped the extraction. Of those, only
        // TestSave.tst and RAM exist, since entry 1 is absent.
        EXPECT_EQ(result.entriesRead, 3);
        EXPECT_TRUE(result.skipped.empty());
        for (const char* name : {"TestSave.tst", "RAM"}) expected[name] = files.at(name);
    } else {
        EXPECT_TRUE(result.complete);
        expected = files;
        // Other.mlf is not a package entry, so it is not extracted.
        expected.erase("Other.mlf");
        if (GetParam().outcome == Outcome::skipped) {
            EXPECT_EQ(result.skipped, std::vector<std::string>{"LampsOff.png"});
            expected.erase("LampsOff.png");
        } else {
            EXPECT_TRUE(result.skipped.empty());
        }
    }
    EXPECT_EQ(Contents(other), expected);
}

INSTANTIATE_TEST_SUITE_P(Entry3, DamagedEntry, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutPackageTest, LimitsAreALayoutFileAndAGigabyteInAll)
{
    // 80 MiB for one entry, and 1 GiB both for all that one extraction writes and for the package
    // file itself.
    EXPECT_EQ(package.Limits().entryBytes, size_t{80} << 20);
    EXPECT_EQ(package.Limits().extractBytes, size_t{1} << 30);
    EXPECT_EQ(package.Limits().packageBytes, size_t{1} << 30);
}

// Entries larger than the entry limit are skipped; once the extraction has written its limit in all, the
// entries that would pass it are skipped too.
TEST_F(LayoutPackageTest, ExtractionSkipsWhatPassesItsLimits)
{
    const std::string folder = tree.Folder("layout");
    const std::pair<const char*, size_t> sizes[] = {{"TestSave.tst", 1000}, {"RAM", 1000},
                                                    {"LampsOff.png", 3000}, {"Band0.png", 500},
                                                    {"AlphaSeg0.png", 500}, {"MeterNumbers.png", 600}};
    for (const auto& [name, size] : sizes) WriteBytes(folder + name, Bytes(size, 7));
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));

    // Traced with these sizes: TestSave.tst brings the total to 1000 and RAM to 2000.
    // LampsOff.png, at 3000, passes the 2000-byte entry limit and is skipped. Band0.png brings the
    // total to 2500 and AlphaSeg0.png to 3000. MeterNumbers.png would pass 3000, so it is skipped.
    PackageLimits limits;
    limits.entryBytes = 2000;
    limits.extractBytes = 3000;
    const std::string other = tree.Folder("other");
    const ExtractResult result = LayoutPackage(limits).Extract(other, folder + "TestCmp2.tst");
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.skipped, (std::vector<std::string>{"LampsOff.png", "MeterNumbers.png"}));
    std::set<std::string> written;
    for (const auto& [name, content] : Contents(other)) written.insert(name);
    EXPECT_EQ(written, (std::set<std::string>{"TestSave.tst", "RAM", "Band0.png", "AlphaSeg0.png"}));
}

// Cut anywhere, a package writes the whole records before the cut, each exactly, and nothing else.
TEST_F(LayoutPackageTest, TruncatedPackageWritesOnlyWholeEntries)
{
    const std::string folder = tree.Folder("layout");
    const std::map<std::string, Bytes> files = MakeLayout(folder);
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));
    const Bytes bytes = ReadBytes(folder + "TestCmp2.tst");
    const std::vector<size_t> ends = RecordEnds(bytes);

    // Around every present record: inside its header and its data, at its last byte, at its end and inside the
    // header after it.
    std::set<size_t> lengths;
    size_t start = 0;
    for (size_t end : ends) {
        // Absent records add only cut points inside bare headers; cutting around present records
        // tests both the CRC checks and the unpacking.
        if (bytes[start])
            lengths.insert({start + kHeader / 2, (start + kHeader + end) / 2, end - 1, end, end + 10});
        start = end;
    }
    // Drops cuts at or past the package's size, since those leave the whole package, which would
    // extract completely.
    lengths.erase(lengths.lower_bound(bytes.size()), lengths.end());
    const std::string cut = folder + "cut.tst";
    for (size_t length : lengths) {
        WriteBytes(cut, Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(length)));
        const std::string other = tree.Folder("cut" + std::to_string(length));
        const ExtractResult result = package.Extract(other, cut);
        int whole = 0;
        while (whole < LayoutPackage::kEntryCount && ends[whole] <= length) ++whole;
        ASSERT_EQ(result.entriesRead, whole) << length;
        ASSERT_FALSE(result.complete);
        const std::map<std::string, Bytes> written = Contents(other);
        size_t presentBefore = 0;
        // Other.mlf matches no entry name, so only packed files before the cut are counted.
        for (int index = 0; index < whole; ++index) presentBefore += files.count(package.EntryName(index));
        ASSERT_EQ(written.size(), presentBefore) << length;
        for (const auto& [name, content] : written) {
            int index = 0;
            while (package.EntryName(index) != name) ++index;
            ASSERT_LT(index, whole) << name << " at length " << length;
            ASSERT_EQ(content, files.at(name));
        }
        fs::remove_all(other);
    }
}

TEST_F(LayoutPackageTest, OversizedPackageExtractsNothing)
{
    const std::string folder = tree.Folder("layout");
    MakeLayout(folder);
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));
    // Whole records followed by a sparse tail that takes the file past the limit.
    ASSERT_EQ(truncate((folder + "TestCmp2.tst").c_str(), off_t(package.Limits().packageBytes) + 1), 0);
    const std::string other = tree.Folder("other");
    const ExtractResult result = package.Extract(other, folder + "TestCmp2.tst");
    EXPECT_EQ(result.file, PackageFile::unreadable);
    EXPECT_EQ(result.entriesRead, 0);
    EXPECT_TRUE(fs::is_empty(other));
}

TEST_F(LayoutPackageTest, UnreadableFileLeavesOldPackage)
{
    const std::string folder = tree.Folder("layout");
    WriteText(folder + "TestCmp2.tst", "old package");
    WriteText(folder + "TestSave.tst", "stream");
    // A directory where a packed file should be makes Write return false, and the package already
    // on disk keeps its bytes.
    fs::create_directory(folder + "RAM");  // there, but not a file that can be read
    EXPECT_FALSE(package.Write(folder, folder + "TestCmp2.tst"));
    EXPECT_EQ(ReadBytes(folder + "TestCmp2.tst"),
              (Bytes{'o', 'l', 'd', ' ', 'p', 'a', 'c', 'k', 'a', 'g', 'e'}));
}

TEST_F(LayoutPackageTest, UnwritableEntryIsReported)
{
    const std::string folder = tree.Folder("layout");
    MakeLayout(folder);
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));
    const std::string other = tree.Folder("other");
    // A directory at RAM's path: that entry alone goes into unwritten, and the extraction still
    // counts as complete.
    fs::create_directory(other + "RAM");  // a file cannot replace it
    const ExtractResult result = package.Extract(other, folder + "TestCmp2.tst");
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.unwritten, std::vector<std::string>{other + "RAM"});
    EXPECT_TRUE(fs::exists(other + "LampsOff.png"));  // the others are still written
}

// The slice of a package from record `first` up to record `last` (excluded).
Bytes Records(const Bytes& package, int first, int last)
{
    const std::vector<size_t> ends = RecordEnds(package);
    // Record `first` starts where record `first - 1` ends, or at byte 0 for the first record. For
    // example, Records(p, 3, kEntryCount) runs from the end of record 2 to the end of the package.
    const size_t from = first == 0 ? 0 : ends[size_t(first) - 1];
    return Bytes(package.begin() + std::ptrdiff_t(from),
                 package.begin() + std::ptrdiff_t(ends[size_t(last) - 1]));
}

TEST_F(LayoutPackageTest, ReplaceEntryRewritesThatRecordAlone)
{
    const std::string folder = tree.Folder("layout");
    std::map<std::string, Bytes> files = MakeLayout(folder);
    ASSERT_TRUE(package.Write(folder, folder + "TestCmp2.tst"));
    const Bytes before = ReadBytes(folder + "TestCmp2.tst");

    const Bytes ram(16384, 0x42);
    ASSERT_TRUE(package.ReplaceEntry(folder + "TestCmp2.tst", "RAM", ram));
    const Bytes after = ReadBytes(folder + "TestCmp2.tst");
    // Only record 2 (RAM) may differ. The records after it may move if its packed length changes,
    // but their bytes must match.
    EXPECT_EQ(Records(after, 0, 2), Records(before, 0, 2));
    EXPECT_EQ(Records(after, 3, LayoutPackage::kEntryCount), Records(before, 3, LayoutPackage::kEntryCount));

    const std::string other = tree.Folder("other");
    EXPECT_TRUE(package.Extract(other, folder + "TestCmp2.tst").complete);
    files["RAM"] = ram;
    files.erase("Other.mlf");
    EXPECT_EQ(Contents(other), files);
}

// Where an extraction would not write the entry, the package is left as it is.
struct Untouched {
    const char* name;
    void (*arrange)(const std::string& folder);  // the folder holds "TestSave.tst" and "RAM"
    bool replaced;                               // ReplaceEntry's result
};

// Each case leaves the package bytes unchanged. ReplaceEntry returns false only when the new
// record would make the package larger than the limit set below.
const Untouched kUntouched[] = {
    {"NoPackage", [](const std::string&) {}, true},
    {"RamAbsent",
     [](const std::string& folder) {
         fs::remove(folder + "RAM");
         ASSERT_TRUE(LayoutPackage().Write(folder, folder + "TestCmp2.tst"));
     },
     true},
    {"DamagedBeforeRam",
     [](const std::string& folder) {
         ASSERT_TRUE(LayoutPackage().Write(folder, folder + "TestCmp2.tst"));
         Bytes bytes = ReadBytes(folder + "TestCmp2.tst");
         // Record 0's packed CRC now fails, so an extraction would stop before it reached RAM.
         bytes[kHeader + 2] ^= 1;  // record 0's packed bytes
         WriteBytes(folder + "TestCmp2.tst", bytes);
     },
     true},
    {"RamDoesNotUnpack",
     [](const std::string& folder) {
         ASSERT_TRUE(LayoutPackage().Write(folder, folder + "TestCmp2.tst"));
         Bytes bytes = ReadBytes(folder + "TestCmp2.tst");
         // Record 1 ends where record 2, RAM's record, begins.
         const size_t ram = RecordEnds(bytes)[1];
         Put32(bytes, ram + 1, U32(bytes, ram + 1) - 1);  // announces a byte less than its stream gives
         WriteBytes(folder + "TestCmp2.tst", bytes);
     },
     true},
    {"SameRam",
     [](const std::string& folder) {
         WriteBytes(folder + "RAM", Bytes(16384, 0x42));
         ASSERT_TRUE(LayoutPackage().Write(folder, folder + "TestCmp2.tst"));
     },
     true},
    // The package may be no larger than it is (below), and the new RAM packs to more than the older one.
    {"CannotBeRewritten",
     [](const std::string& folder) { ASSERT_TRUE(LayoutPackage().Write(folder, folder + "TestCmp2.tst")); },
     false},
};

class ReplaceEntryLeaves : public LayoutPackageTest, public testing::WithParamInterface<Untouched> {};

TEST_P(ReplaceEntryLeaves, ThePackageAsItIs)
{
    const std::string folder = tree.Folder("layout");
    WriteText(folder + "TestSave.tst", "stream");
    WriteText(folder + "RAM", "older ram");
    GetParam().arrange(folder);
    const std::string path = folder + "TestCmp2.tst";
    const bool existed = fs::exists(path);
    const Bytes before = ReadBytes(path);
    PackageLimits limits;
    // The package may not grow, so any RAM that packs to more than the current one cannot be put
    // in.
    limits.packageBytes = before.size();
    Bytes ram(16384);
    // The bytes vary with the index, unlike the repeated 0x42 of SameRam, so they pack to more
    // than "older ram" did.
    for (size_t i = 0; i < ram.size(); ++i) ram[i] = uint8_t(i * 2654435761u >> 13);
    // SameRam must be given the RAM the package already holds, so there is nothing to replace.
    if (std::string(GetParam().name) == "SameRam") ram = Bytes(16384, 0x42);
    EXPECT_EQ(LayoutPackage(limits).ReplaceEntry(path, "RAM", ram), GetParam().replaced);
    // With no package before, ReplaceEntry must not create one.
    EXPECT_EQ(fs::exists(path), existed);
    EXPECT_EQ(ReadBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceEntryLeaves, testing::ValuesIn(kUntouched),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutPackageTest, MissingPackageExtractsNothing)
{
    const std::string folder = tree.Folder("layout");
    const ExtractResult result = package.Extract(folder, folder + "TestCmp2.tst");
    // A missing package is reported as missing, not as unreadable, so callers can tell "nothing
    // saved yet" apart from a damaged file.
    EXPECT_EQ(result.file, PackageFile::missing);
    EXPECT_EQ(result.entriesRead, 0);
    EXPECT_FALSE(result.complete);
    // Nothing is written into the target folder, not even an empty file.
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
