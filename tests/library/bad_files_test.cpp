// Files that do not hold together - cut short, too long, corrupt, out of range, or not files at all -
// change nothing and break nothing; a few odd values are read in their sound form instead.
#include <sys/stat.h>
#include <zlib.h>

#include "state_layout.h"

namespace {

// What stands at a path: a file with these bytes, or something that is not a regular file.
struct Content {
    // none leaves the path empty so the reader finds nothing; only the file kind carries bytes,
    // and the other kinds make something at the path that is not a regular file.
    enum Kind { none, file, directory, pipe, device } kind = none;
    Bytes bytes;
};
Content File(Bytes bytes)
{
    return {Content::file, std::move(bytes)};
}
const Content no_file{Content::none, {}};
const Content a_directory{Content::directory, {}};
const Content a_pipe{Content::pipe, {}};
const Content a_device{Content::device, {}};

// Creates at `path` what `content` names; with none nothing is made, so the path stays absent.
void Place(const fs::path& path, const Content& content)
{
    switch (content.kind) {
        case Content::none:
            break;
        case Content::file:
            WriteBytes(path, content.bytes);
            break;
        case Content::directory:
            fs::create_directory(path);
            break;
        case Content::pipe:
            // ASSERT_EQ in this void helper returns from Place only; the calling test goes on with
            // the path missing.
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            break;
        case Content::device:
            // A link to /dev/zero opens as a character device that yields zeros endlessly, so a
            // reader that reads to end of file on it never reaches one.
            fs::create_symlink("/dev/zero", path);
            break;
    }
}

// Takes the bytes by value and returns the patched copy, so every case built from `good` leaves
// `good` itself intact; e.g. Patched(good, duart1 + 21, 1, 5) changes one byte to 5.
Bytes Patched(Bytes bytes, size_t offset, size_t width, uint64_t value)
{
    PutLittleEndian(bytes, offset, width, value);
    return bytes;
}

// Shrinking drops bytes from the end; growing appends zero bytes, since vector::resize
// value-initialises them.
Bytes Resized(Bytes bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

uint32_t Crc(const Bytes& bytes)
{
    // crc32(0, Z_NULL, 0) gives zlib's starting CRC, which is then run over all the bytes.
    return uint32_t(crc32(crc32(0, Z_NULL, 0), bytes.data(), uInt(bytes.size())));
}

// A packed-file record of `file` that announces `announced` bytes.
Bytes Packed(const Bytes& file, size_t announced)
{
    // compressBound is the worst-case size; compress writes the real size into packed_size, and
    // the buffer is cut to it.
    Bytes packed(compressBound(uLong(file.size())));
    uLongf packed_size = packed.size();
    compress(packed.data(), &packed_size, file.data(), uLong(file.size()));
    packed.resize(packed_size);
    // Header layout: byte 0 the present flag (1), bytes 1..4 the announced unpacked size, 5..8 the
    // file's CRC, 9..12 the packed size, 13..16 the packed bytes' CRC, 17..20 left zero; the
    // packed data starts at byte 21.
    Bytes record(21, 0);
    record[0] = 1;
    PutLittleEndian(record, 1, 4, announced);
    PutLittleEndian(record, 5, 4, Crc(file));
    PutLittleEndian(record, 9, 4, packed.size());
    PutLittleEndian(record, 13, 4, Crc(packed));
    record.insert(record.end(), packed.begin(), packed.end());
    return record;
}
// The honest record, announcing the file's true size.
Bytes Packed(const Bytes& file)
{
    return Packed(file, file.size());
}

}  // namespace

class BadFilesTest : public LibraryTest {
protected:
    // Both saved states come from the running "busy" program three frames apart, and three more
    // frames run after the second save.
    void SetUp() override
    {
        LibraryTest::SetUp();
        StartProgram("busy");
        RunFrames(3);
        good = SaveIn("good");
        RunFrames(3);
        other = SaveIn("other");
        RunFrames(3);
    }

    // SetCFolder must come first because SaveState writes STATE into the current folder; the core
    // is left pointing at this folder afterwards.
    Bytes SaveIn(const std::string& name)
    {
        std::string folder = temp.Folder(name);
        core.SYSTEM6SetCFolder(folder.c_str());
        core.SYSTEM6SaveState();
        return ReadBytes(folder + "STATE");
    }

    Bytes good, other;  // two valid states of the running machine
};

TEST_F(BadFilesTest, StateFilesThatDoNotHoldTogetherChangeNothing)
{
    using namespace state_file;
    struct Case {
        const char* name;
        Content state, packed;
        Bytes expected;  // the machine's state afterwards; empty: as it was
    };
    // Built once; each bad case patches a copy. Offset 30 is the tenth byte of compressed data (21
    // header bytes + 9), offset 9 the packed-size field, offset 1 the announced size, offset 0 the
    // present flag.
    const Bytes other_packed = Packed(other);
    const Case cases[] = {
        {"no files", no_file, no_file, {}},
        {"STATE cut short", File(Resized(good, size - 1)), no_file, {}},
        {"STATE a byte too long", File(Resized(good, size + 1)), no_file, {}},
        {"STATE a directory", a_directory, no_file, {}},
        {"STATE a pipe", a_pipe, no_file, {}},
        {"STATE a device", a_device, no_file, {}},
        {"lamp strobe column 16", File(Patched(good, lamps + 14336, 1, 16)), no_file, {}},
        {"coin slot 6", File(Patched(good, coin_mechs + 40, 1, 6)), no_file, {}},
        {"display cursor 16", File(Patched(good, alpha + 5, 1, 16)), no_file, {}},
        {"display character 64", File(Patched(good, alpha + 8, 1, 64)), no_file, {}},
        {"reel position -1", File(Patched(good, reel_fields + 26, 2, 0xFFFF)), no_file, {}},
        {"reel pattern 16", File(Patched(good, reel_fields + 34, 1, 16)), no_file, {}},
        {"reel pattern history 16", File(Patched(good, reels + 64, 1, 16)), no_file, {}},
        {"DUART transmit log position 62", File(Patched(good, duart1 + 56, 1, 62)), no_file, {}},
        {"DUART mode pointer 2", File(Patched(good, duart2 + 45, 1, 2)), no_file, {}},
        {"sound bank 8", File(Patched(good, sound + 136, 1, 8)), no_file, {}},
        {"sound slot 224", File(Patched(good, sound + 3 * 17 + 12, 1, 224)), no_file, {}},
        {"sound position -1", File(Patched(good, sound + 2, 4, 0xFFFFFFFF)), no_file, {}},
        // A fade level is a rise count less a fall count, -63..63; a lit segment's brightness doubles it.
        {"segment fade level 2^31 - 1",
         File(Patched(good, segments + fade_level, 4, 0x7FFFFFFF)),
         no_file,
         {}},
        {"lamp fade level -64", File(Patched(good, lamps + fade_level, 4, uint32_t(-64))), no_file, {}},
        // Odd values that are read in their sound form.
        {"switch byte 2", File(Patched(good, main_block, 1, 2)), no_file, Patched(good, main_block, 1, 1)},
        {"DUART enable byte 5", File(Patched(good, duart1 + 21, 1, 5)), no_file,
         Patched(good, duart1 + 21, 1, 1)},
        {"CPU model 68020", File(Patched(good, cpu + 22 * 4, 4, 8)), no_file, good},
        {"segment fade level -63", File(Patched(good, segments + fade_level, 4, uint32_t(-63))), no_file,
         Patched(good, segments + fade_level, 4, uint32_t(-63))},
        {"CPU interrupt cycles past the budget", File(Patched(good, cpu + 42 * 4, 4, 0x80000400)), no_file,
         Patched(good, cpu + 42 * 4, 4, 7 * 50)},
        // A packed file that does not hold together is passed over for "STATE".
        {"packed bytes altered", File(good), File(Patched(other_packed, 30, 1, other_packed[30] ^ 0x40)),
         good},
        {"packed record cut short", File(good), File(Resized(other_packed, other_packed.size() - 10)), good},
        {"packed size past the end", File(good), File(Patched(other_packed, 9, 4, other_packed.size() - 20)),
         good},
        {"announces a gigabyte", File(good), File(Patched(other_packed, 1, 4, 1u << 30)), good},
        {"unpacks to a byte less", File(good), File(Packed(Resized(other, size - 1), size)), good},
        {"unpacks to a byte more", File(good), File(Packed(Resized(other, size + 1), size)), good},
        {"packs a short file", File(good), File(Packed(Resized(other, 100))), good},
        {"packs a state out of range", File(good), File(Packed(Patched(other, sound + 136, 1, 8))), good},
        {"present byte 7", File(good), File(Patched(other_packed, 0, 1, 7)), good},
        {"absent record", File(good), File(Bytes(21, 0)), good},
        {"packed file a directory", File(good), a_directory, good},
        {"packed file a pipe", File(good), a_pipe, good},
        {"packed file alone", no_file, File(other_packed), other},
        {"packed file newer", File(good), File(other_packed), other},
    };
    // Each case gets its own folder so no STATE or STATECMP from an earlier case is seen.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken per case because earlier cases may have loaded a state, e.g. after "packed file
        // alone" the machine holds `other`.
        Bytes before = State();
        std::string folder = temp.Folder("case" + std::to_string(index++));
        // Files are placed before the folder is set and the load runs, since LoadState reads both
        // names from the current folder.
        Place(folder + "STATE", c.state);
        Place(folder + "STATECMP", c.packed);
        core.SYSTEM6SetCFolder(folder.c_str());
        core.SYSTEM6LoadState();
        EXPECT_EQ(State(), c.expected.empty() ? before : c.expected);
    }
    // After every case the machine must still run; the test program's fault word stays zero.
    RunFrames(2);  // and the machine runs on
    EXPECT_EQ(RamLong(Ram(), test_program::fault), 0u);
}

// A RAM image longer than the RAM gives its first 16,384 bytes; what is not a regular file changes nothing.
TEST_F(BadFilesTest, RamFilesThatAreNotImagesChangeNothing)
{
    struct Case {
        const char* name;
        Content content;
        size_t loaded;  // bytes of 0xAB that reach RAM
    };
    // The first 16,384 bytes are 0xAB and the rest 0xCD, so any 0xCD in RAM would show bytes read
    // past the RAM; longer(16385) has a single 0xCD at index 16384.
    auto longer = [](size_t size) {
        Bytes bytes(size, 0xCD);
        std::fill(bytes.begin(), bytes.begin() + 16384, 0xAB);
        return bytes;
    };
    const Case cases[] = {
        {"missing", no_file, 0},
        {"a byte too long: its first 16,384", File(longer(16385)), 16384},
        {"a megabyte long: its first 16,384", File(longer(1 << 20)), 16384},
        {"a directory", a_directory, 0},
        {"a pipe", a_pipe, 0},
        {"a device", a_device, 0},
        {"short: fills the start", File(Bytes(100, 0xAB)), 100},
        {"whole", File(Bytes(16384, 0xAB)), 16384},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected RAM is the current RAM with its first `loaded` bytes set to 0xAB; for cases
        // loading 0 bytes that means unchanged.
        Bytes expected = Ram();
        std::fill(expected.begin(), expected.begin() + std::ptrdiff_t(c.loaded), 0xAB);
        fs::path path = temp.Path() / ("ram" + std::to_string(index++));
        Place(path, c.content);
        core.SYSTEM6LoadRAM(path.c_str());
        EXPECT_EQ(Ram(), expected);
    }
    core.SYSTEM6LoadRAM(nullptr);
}

TEST_F(BadFilesTest, RomFilesThatAreNotRomsAreRefused)
{
    struct Case {
        const char* name;
        Content even, odd;
    };
    const Case cases[] = {
        {"odd file missing", File(Bytes(4, 0)), no_file},
        {"even file a directory", a_directory, File(Bytes(4, 0))},
        {"even file a pipe", a_pipe, File(Bytes(4, 0))},
        {"odd file a device", File(Bytes(4, 0)), a_device},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `index` is bumped only on the odd name, so both files of a case share its number.
        std::string even = (temp.Path() / ("even" + std::to_string(index))).string();
        std::string odd = (temp.Path() / ("odd" + std::to_string(index++))).string();
        Place(even, c.even);
        Place(odd, c.odd);
        // A refused ROM pair returns 0 bytes loaded.
        EXPECT_EQ(core.SYSTEM6LoadROM(even.c_str(), odd.c_str(), nullptr, nullptr, 0), 0);
    }
    // Reset and two frames then check the display brightness the running program leaves, after the
    // refused loads.
    core.SYSTEM6Reset();  // the program is still there
    RunFrames(2);
    EXPECT_EQ(core.SYSTEM6GetAlphaBright(), 20);
}

// Longer files are not refused: what fits in the ROM is taken (machine_files_test.cpp shows where it goes).
TEST_F(BadFilesTest, RomFilesLongerThanTheRomAreTaken)
{
    // Each ROM half is 512 KiB; the even file is one byte longer than that.
    const size_t half = 512 * 1024;
    WriteBytes(temp.Path() / "even", Bytes(half + 1, 0x4E));
    WriteBytes(temp.Path() / "odd", Bytes(half, 0x71));
    // The result counts every byte read, 2 × 524,288 + 1 = 1,048,577, though only what fits goes
    // into the ROM.
    EXPECT_EQ(core.SYSTEM6LoadROM("even", "odd", nullptr, nullptr, 0), int32_t(2 * half + 1));
}

TEST_F(BadFilesTest, SoundRomFilesMustBeRegularFiles)
{
    // Loaded alone, the sound ROM returns its own file size, which the later cases compare
    // against.
    const int32_t size = int32_t(fs::file_size(DEMO_SOUND_ROM));
    EXPECT_EQ(core.SYSTEM6LoadSoundROM(DEMO_SOUND_ROM, nullptr, nullptr, nullptr), size);
    int index = 0;
    // With a valid first file, a second file that is missing or not a regular file makes the whole
    // load return 0.
    for (const Content& content : {no_file, a_directory, a_pipe, a_device}) {
        fs::path path = temp.Path() / ("sound" + std::to_string(index++));
        Place(path, content);
        EXPECT_EQ(core.SYSTEM6LoadSoundROM(DEMO_SOUND_ROM, path.c_str(), nullptr, nullptr), 0) << path;
    }
}
