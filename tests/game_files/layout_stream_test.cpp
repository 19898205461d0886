/*
 * Checks the fixed-size byte stream that Save writes from a LayoutRecords and a RecordingCore, and
 * that WalkLayoutStream reads back through a LayoutStreamReader. Table cases pin single fields at
 * their byte offsets, and they also pin the reader's handling of length-prefixed floats and
 * zero-terminated names. Whole-layout cases compare a load's resaved bytes, its ordered core calls
 * and its coin callbacks against a save. Load is the one route into the walker, and it reports
 * where the reader stopped and whether it ran out. RecordingCore keeps each setter call as text in
 * calls, and its held map supplies the tube and hopper values that Save writes.
 */
#include <gtest/gtest.h>

#include "case_name.h"

#include <functional>

#include "seed_walker.h"

namespace {

using case_name::PrintTo;

using Bytes = std::vector<uint8_t>;

// Result of one Load: the reader's final position, whether it stayed intact, and every (item,
// code) pair the walker passed to its coin callback, in call order.
struct Loaded {
    size_t position;
    bool intact;
    std::vector<std::pair<int, uint8_t>> coinCodes;
};

// Defaults to the Impact core type; only the SetterOrder cases pass another. Position and
// intactness are read after the walk, so for a cut stream they show how far loading got.
Loaded Load(const Bytes& stream, LayoutRecords& records, RecordingCore& core, uint8_t coreType = kCoreImpact)
{
    Loaded loaded{};
    LayoutStreamReader reader(stream.data(), stream.size());
    WalkLayoutStream(reader, records, core, coreType,
                     [&](int item, uint8_t code) { loaded.coinCodes.emplace_back(item, code); });
    loaded.position = reader.Position();
    loaded.intact = reader.Intact();
    return loaded;
}

// A layout with every field at its default, including 16 empty DIP names, fixes the stream length
// from which the offsets below and the truncation sweep are counted; its first four bytes come out
// zero.
TEST(LayoutStream, EmptyLayoutIs49220Bytes)
{
    LayoutRecords records;
    RecordingCore core;
    const Bytes stream = Save(records, core);
    EXPECT_EQ(stream.size(), 49220u);
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + 4), Bytes(4, 0));
}

// One change made before saving, and the exact bytes expected at an offset in the saved stream.
struct SpotCase {
    const char* name;
    std::function<void(LayoutRecords&, RecordingCore&)> set;
    size_t offset;  // from the end when negative
    Bytes bytes;
};

// Group starts: DIP names at 4 (16 empty names take 32 bytes), setup 36, meters 40, payout tubes 208,
// hoppers 472, coin mechanisms 554, coin lamps 866, reels 1456, displays 1904, digits 2044, lamps 3724.
const SpotCase kSpots[] = {
    {"DipName",
     [](LayoutRecords& r, RecordingCore&) {
         // Expected bytes: twelve characters, their zero terminator, then the state byte 1; the
         // next empty name adds its own terminator and zero state, giving the trailing 0, 0.
         r.dipNames[0] = "Twelve chars";
         r.dipStates[0] = 1;
     },
     4,
     {'T', 'w', 'e', 'l', 'v', 'e', ' ', 'c', 'h', 'a', 'r', 's', 0, 1, 0, 0}},
    {"PrizeBeforeStake",
     [](LayoutRecords& r, RecordingCore&) {
         // The stream order is switch, percent, prize, stake, so prize 4 lands before stake 3.
         r.switch60On = 1, r.percentIndex = 2, r.stakeIndex = 3, r.prizeIndex = 4;
     },
     36,
     {1, 2, 4, 3}},
    {"MeterFloatBigEndian",
     [](LayoutRecords& r, RecordingCore&) { r.meters[0].enabled = 9, r.meters[0].x = 1.0f; },
     40,
     {9, 0, 0, 0, 4, 0x3F, 0x80, 0, 0}},
    {"TubeLevelFromCore",
     [](LayoutRecords&, RecordingCore& c) { c.held["Level 0"] = 0x11223344; },
     208 + 11,
     {0x44, 0x33, 0x22, 0x11}},
    {"HopperRefilledLast",
     [](LayoutRecords&, RecordingCore& c) { c.held["HopperCoinsRefilled 1"] = 0x0A0B0C0D; },
     554 - 4,
     {0x0D, 0x0C, 0x0B, 0x0A}},
    {"CoinLampGroupWord",
     [](LayoutRecords& r, RecordingCore&) { r.coinMechs[0].lampGroup[1] = 0x0203; },
     554 + 37,
     {0x03, 0x02, 0}},
    {"ReelStepsWord",
     [](LayoutRecords& r, RecordingCore&) { r.reels[0].steps = 0x1234; },
     1456 + 44,
     {0x34, 0x12}},
    {"LampOnImageFirst", [](LayoutRecords& r, RecordingCore&) { r.lamps[0].onImage = 5; }, 3724, {5, 4, 0}},
    {"ViewRectLast",
     [](LayoutRecords& r, RecordingCore&) { r.viewRect.h = -2.0f; },
     49220 - 5,
     {4, 0xC0, 0, 0, 0}},
};

class StreamSpots : public testing::TestWithParam<SpotCase> {};

TEST_P(StreamSpots, FieldAtItsPlace)
{
    LayoutRecords records;
    RecordingCore core;
    GetParam().set(records, core);
    const Bytes stream = Save(records, core);
    // The other cases show the encodings: a meter's enabled field as four little-endian bytes,
    // then a float as length 4 and big-endian 3F 80 00 00; 32-bit core values such as 0x11223344
    // as 44 33 22 11; 16-bit words such as 0x1234 as 34 12.
    const size_t at = GetParam().offset;
    // Keeps the compared slice inside the stream, so a bad offset fails here instead of reading
    // past the end.
    ASSERT_LE(at + GetParam().bytes.size(), stream.size());
    EXPECT_EQ(Bytes(stream.begin() + at, stream.begin() + at + GetParam().bytes.size()), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Spots, StreamSpots, testing::ValuesIn(kSpots),
                         [](const auto& info) { return std::string(info.param.name); });

// One length-prefixed input, and what Float leaves behind: the value, the bytes consumed, and
// whether the reader stays intact.
struct FloatCase {
    const char* name;
    Bytes bytes;
    float value;  // the target starts at 7
    size_t consumed;
    bool intact;
};

// A length of 4 reads a big-endian float. A longer length reads four bytes and skips the rest, so
// length 6 consumes 7 bytes. A shorter length is skipped whole and keeps the target. NaN and
// infinity are consumed but refused. If the declared bytes run past the end, only the length byte
// is taken and the reader stops being intact.
const FloatCase kFloats[] = {
    {"One", {4, 0x3F, 0x80, 0, 0}, 1.0f, 5, true},
    {"LengthZeroKeeps", {0, 0x3F}, 7.0f, 1, true},
    {"LongerSkipsRest", {6, 0x3F, 0x80, 0, 0, 0xAA, 0xBB, 0xCC}, 1.0f, 7, true},
    {"ShortLengthSkipped", {2, 0x3F, 0x80, 0, 0}, 7.0f, 3, true},
    {"NotANumberRefused", {4, 0x7F, 0xC0, 0, 0}, 7.0f, 5, true},
    {"InfinityRefused", {4, 0xFF, 0x80, 0, 0}, 7.0f, 5, true},
    {"CutOff", {4, 0x3F, 0x80, 0}, 7.0f, 1, false},
    {"LengthPastEnd", {9, 0x3F, 0x80, 0, 0}, 7.0f, 1, false},
    {"Nothing", {}, 7.0f, 0, false},
};

class StreamFloats : public testing::TestWithParam<FloatCase> {};

TEST_P(StreamFloats, ReadsLengthPrefixedFloat)
{
    const FloatCase& c = GetParam();
    LayoutStreamReader reader(c.bytes.data(), c.bytes.size());
    // Starts at 7 so that a refused or skipped float shows as an unchanged value.
    float value = 7.0f;
    reader.Float(value);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(reader.Position(), c.consumed);
    EXPECT_EQ(reader.Intact(), c.intact);
}

INSTANTIATE_TEST_SUITE_P(Floats, StreamFloats, testing::ValuesIn(kFloats),
                         [](const auto& info) { return std::string(info.param.name); });

// The writer side of the One case: length byte 4, then 1.0f as 3F 80 00 00.
TEST(LayoutStream, WritesFloatBigEndianWithLength)
{
    Bytes stream;
    LayoutStreamWriter writer(stream);
    float one = 1.0f;
    writer.Float(one);
    EXPECT_EQ(stream, (Bytes{4, 0x3F, 0x80, 0, 0}));
}

// Reading keeps only the first 150 characters of a longer name but consumes through its
// terminator, so the state byte after it still reads as 1.
TEST(LayoutStream, DipNamesCutAt150)
{
    const std::string longName(200, 'n');
    Bytes stream(longName.begin(), longName.end());
    stream.push_back(0);
    stream.push_back(1);
    LayoutStreamReader reader(stream.data(), stream.size());
    std::string name = "old";
    uint8_t state = 0;
    reader.Text(name);
    reader.Field(state);
    EXPECT_EQ(name, std::string(150, 'n'));
    EXPECT_EQ(state, 1);  // the whole name was consumed

    // Writing the 200-character name emits 150 characters plus the zero terminator, 151 bytes in
    // all.
    Bytes written;
    LayoutStreamWriter writer(written);
    std::string withZero = longName;
    writer.Text(withZero);
    EXPECT_EQ(written.size(), 151u);
    // A zero inside the string ends what is written, so this five-character string becomes a, b
    // and the terminator.
    withZero = std::string("ab\0cd", 5);
    writer.Text(withZero);
    EXPECT_EQ(Bytes(written.begin() + 151, written.end()), (Bytes{'a', 'b', 0}));

    // With no terminator before the end, the name keeps its previous value and the reader reports
    // itself not intact.
    const Bytes unterminated = {'a', 'b'};
    LayoutStreamReader cut(unterminated.data(), unterminated.size());
    cut.Text(name);
    EXPECT_EQ(name, std::string(150, 'n'));
    EXPECT_FALSE(cut.Intact());
}

// Seeded records saved, loaded into fresh records and saved again must give identical bytes, with
// the reader ending exactly at the stream's end.
TEST(LayoutStream, RoundTripBitForBit)
{
    LayoutRecords source;
    RecordingCore sourceCore;
    Seed(1, source, sourceCore);
    const Bytes stream = Save(source, sourceCore);

    LayoutRecords loaded;
    loaded.lamps[7].brightness = 0.25f;  // live fields are not stored
    loaded.reels[3].lampNumbers[40] = 99;
    RecordingCore loadedCore;
    const Loaded result = Load(stream, loaded, loadedCore);
    EXPECT_TRUE(result.intact);
    EXPECT_EQ(result.position, stream.size());
    EXPECT_EQ(Save(loaded, loadedCore), stream);
    EXPECT_EQ(loaded.dipNames, source.dipNames);
    // These preset values survive the load, so the walker leaves untouched every field the stream
    // does not carry.
    EXPECT_EQ(loaded.lamps[7].brightness, 0.25f);
    EXPECT_EQ(loaded.reels[3].lampNumbers[40], 99);
}

// What the load hands to the core, in order, written out from the layout's description.
std::vector<std::string> ExpectedCalls(const LayoutRecords& r, RecordingCore& held, uint8_t coreType)
{
    // Calls the same setters on a fresh RecordingCore, so the expected list has the same text form
    // as the recorded one.
    RecordingCore expected;
    for (uint8_t i = 0; i < kDipCount; ++i) expected.SetDIP(i, r.dipStates[i]);
    // Impact sets percent, stake, prize. Epoch sets percent, prize, then stake minus one held at
    // zero, and turns on switches 55 and 56. Any other core type gets no setup calls.
    if (coreType == kCoreImpact) {
        expected.SetPercent(r.percentIndex);
        expected.SetStake(r.stakeIndex);
        expected.SetPrize(r.prizeIndex);
    }
    if (coreType == kCoreEpoch) {
        expected.SetPercent(r.percentIndex);
        expected.SetPrize(r.prizeIndex);
        expected.SetStake(r.stakeIndex == 0 ? 0 : r.stakeIndex - 1);
        expected.TurnSwitchOn(55);
        expected.TurnSwitchOn(56);
    }
    for (uint8_t m = 0; m < kMeterCount; ++m) {
        expected.SetMeterEnable(m, r.meters[m].enabled);
        expected.SetMeterCounter(m, r.meters[m].counter);
    }
    const char* tube[] = {"Enable",  "CounterIn", "CounterOut", "PortIndex", "Coin",
                          "Level",   "FullLevel", "LoEnable",   "LoSwitch",  "LoInvert",
                          "LoLevel", "HiEnable",  "HiSwitch",   "HiInvert",  "HiLevel"};
    // Eight tubes by fifteen settings; each value comes from the held map under the setting name,
    // a space and the tube index, such as "Level 0".
    for (uint32_t t = 0; t < 8; ++t)
        for (const char* name : tube)
            expected.Record(std::string("Set") + name, {t, held.held[name + (" " + std::to_string(t))]});
    const char* hopper[] = {"Enable",      "CoinsIn",  "CoinsOut",    "OptoEnable",  "OptoReturn",
                            "MotorEnable", "Coin",     "Level",       "FullLevel",   "LoEnable",
                            "LoSwitch",    "LoInvert", "LoLevel",     "HiEnable",    "HiSwitch",
                            "HiInvert",    "HiLevel",  "LoIndicator", "HiIndicator", "CoinsRefilled"};
    // Two hoppers by twenty settings, looked up as "Hopper" plus the setting name and index, so
    // CoinsRefilled is the last call for each hopper.
    for (uint32_t h = 0; h < 2; ++h)
        for (const char* name : hopper)
            expected.Record(std::string("SetHopper") + name,
                            {h, held.held[std::string("Hopper") + name + " " + std::to_string(h)]});
    for (uint8_t m = 0; m < kCoinMechCount; ++m) {
        const CoinMechRecord& mech = r.coinMechs[m];
        expected.SetCommInvert(m, mech.commInvert);
        expected.SetCommStyle(m, mech.commStyle);
        expected.SetCycles(m, mech.cycles);
        expected.SetEDCEnable(m, mech.edcEnable);
        for (uint8_t k = 0; k < kCoinSlots; ++k) {
            expected.SetCoinEnable(m, k, mech.coinEnable[k]);
            expected.SetCoinValue(m, k, mech.coinValue[k]);
            expected.SetLockoutVal(m, k, mech.lockoutValue[k]);
            expected.SetLockoutInvert(m, k, mech.lockoutInvert[k]);
        }
    }
    for (uint8_t n = 0; n < kReelCount; ++n) {
        const ReelRecord& reel = r.reels[n];
        // Steps are passed on modulo 256: 300 gives 44 and 256 gives 0.
        expected.SetSteps(n, reel.steps % 256);
        expected.SetOptoInvert(n, reel.optoInvert);
        expected.SetOptoStart(n, reel.optoStart);
        expected.SetOptoEnd(n, reel.optoEnd);
    }
    return expected.calls;
}

// A core type, the stake index to save, and the setup calls expected right after the DIP switch
// calls.
struct CoreTypeCase {
    const char* name;
    uint8_t coreType;
    uint8_t stakeIndex;
    std::vector<std::string> setup;  // the calls after the DIP switches
};

// Epoch with stake 3 expects SetStake(2), and with stake 0 it expects SetStake(0); Mpu4 expects
// nothing between the DIP calls and the meter calls.
const CoreTypeCase kCoreTypes[] = {
    {"Impact", kCoreImpact, 3, {"SetPercent(5)", "SetStake(3)", "SetPrize(6)"}},
    {"EpochStakeLessOne",
     kCoreEpoch,
     3,
     {"SetPercent(5)", "SetPrize(6)", "SetStake(2)", "TurnSwitchOn(55)", "TurnSwitchOn(56)"}},
    {"EpochStakeZero",
     kCoreEpoch,
     0,
     {"SetPercent(5)", "SetPrize(6)", "SetStake(0)", "TurnSwitchOn(55)", "TurnSwitchOn(56)"}},
    {"Mpu4NoSetup", kCoreMpu4, 3, {}},
};

class SetterOrder : public testing::TestWithParam<CoreTypeCase> {};

TEST_P(SetterOrder, FollowsTheStream)
{
    LayoutRecords source;
    RecordingCore sourceCore;
    Seed(2, source, sourceCore);
    source.percentIndex = 5;
    source.prizeIndex = 6;
    source.stakeIndex = GetParam().stakeIndex;
    source.reels[1].steps = 0;    // the core keeps such a reel where it stands
    source.reels[2].steps = 256;  // which the core receives as 0
    source.reels[3].steps = 300;
    const Bytes stream = Save(source, sourceCore);

    LayoutRecords loaded;
    RecordingCore core;
    const Loaded result = Load(stream, loaded, core, GetParam().coreType);
    EXPECT_EQ(core.calls, ExpectedCalls(source, sourceCore, GetParam().coreType));
    // The calls that follow the kDipCount DIP calls, as many as the case lists.
    const std::vector<std::string> setup(
        core.calls.begin() + kDipCount,
        core.calls.begin() + kDipCount + std::ptrdiff_t(GetParam().setup.size()));
    EXPECT_EQ(setup, GetParam().setup);
    // Each appears exactly once, confirming the reduced step counts reach the core for reels 1 to
    // 3.
    for (const char* call : {"SetSteps(1,0)", "SetSteps(2,0)", "SetSteps(3,44)"})
        EXPECT_EQ(std::count(core.calls.begin(), core.calls.end(), call), 1) << call;

    // The coins pop-up follows mechanism 0, whichever mechanism is loading.
    ASSERT_EQ(result.coinCodes.size(), size_t(kCoinMechCount * kCoinSlots));
    // For i equal to kCoinSlots plus 2, the expected pair is slot 2 with mechanism 0's
    // coinValue[2].
    for (size_t i = 0; i < result.coinCodes.size(); ++i) {
        EXPECT_EQ(result.coinCodes[i].first, int(i % kCoinSlots));
        EXPECT_EQ(result.coinCodes[i].second, source.coinMechs[0].coinValue[i % kCoinSlots]);
    }
}

INSTANTIATE_TEST_SUITE_P(CoreTypes, SetterOrder, testing::ValuesIn(kCoreTypes),
                         [](const auto& info) { return std::string(info.param.name); });

// Cut anywhere, a stream loads what it holds whole and nothing more: the loaded layout saves as the stream's
// bytes up to where the reader stopped and the old layout's bytes after it, and the core receives the first
// calls of a whole load.
TEST(LayoutStream, EveryTruncatedPrefixLoadsWhatItHolds)
{
    // Two seeds give an old and a new layout. The old names are rewritten as x's of the new names'
    // lengths, so both streams have the same size and line up byte for byte.
    LayoutRecords before, source;
    RecordingCore beforeCore, sourceCore;
    Seed(3, before, beforeCore);
    Seed(4, source, sourceCore);
    for (int i = 0; i < kDipCount; ++i) before.dipNames[i].assign(source.dipNames[i].size(), 'x');
    const Bytes oldBytes = Save(before, beforeCore);
    const Bytes stream = Save(source, sourceCore);
    ASSERT_EQ(oldBytes.size(), stream.size());

    // A full load onto a copy of the old state; every partial load's calls must be a prefix of
    // these calls.
    RecordingCore whole = beforeCore;
    LayoutRecords wholeRecords = before;
    Load(stream, wholeRecords, whole);

    // Every length through the displays (2,044 bytes with empty names); after them the lamp families repeat
    // elements of 20 to 65 bytes, and a stride of 11, prime to each, still cuts every field of each kind.
    const size_t everyLengthUpTo = 2100 + stream.size() - 49220;  // the names' characters
    // Steps by one up to that bound and by 11 after it; length 0 is included and must also come
    // out not intact.
    for (size_t length = 0; length < stream.size(); length += length < everyLengthUpTo ? 1 : 11) {
        LayoutRecords records = before;
        RecordingCore core = beforeCore;
        const Bytes prefix(stream.begin(), stream.begin() + std::ptrdiff_t(length));
        const Loaded result = Load(prefix, records, core);
        ASSERT_FALSE(result.intact) << length;
        ASSERT_LE(result.position, length);
        // The gap between the cut and where the reader stopped never exceeds kDipNameMaxLength
        // plus one bytes.
        ASSERT_LE(length - result.position, size_t(kDipNameMaxLength + 1)) << length;

        const Bytes saved = Save(records, core);
        const auto stop = std::ptrdiff_t(result.position);
        // Bytes before the stop match the new stream and bytes after it match the old layout, so
        // nothing partly read is applied.
        ASSERT_TRUE(std::equal(saved.begin(), saved.begin() + stop, stream.begin())) << length;
        ASSERT_TRUE(std::equal(saved.begin() + stop, saved.end(), oldBytes.begin() + stop)) << length;
        ASSERT_LE(core.calls.size(), whole.calls.size());
        // The core never receives a call that the full load would not have made at the same point.
        ASSERT_TRUE(std::equal(core.calls.begin(), core.calls.end(), whole.calls.begin())) << length;
    }
}

// One out-of-range value to save, the clamped value expected after loading, and optionally the
// setter call that must carry it.
struct LimitCase {
    const char* name;
    std::function<void(LayoutRecords&)> set;         // out of range, on the saved layout
    std::function<bool(const LayoutRecords&)> held;  // in range once loaded
    const char* call;                                // a call that must carry the held value, or null
};

// Expected clamps: lamp image 200 becomes 7, prism lamps 512 and 65535 become 511, reel lamp 9000
// becomes 511, reel type 0x80000000 becomes 3, and coin value 13 becomes 12 with lockout 9
// becoming 8.
const LimitCase kLimits[] = {
    {"LampImage", [](LayoutRecords& r) { r.lamps[4].onImage = 200; },
     [](const LayoutRecords& r) { return r.lamps[4].onImage == 7; }, nullptr},
    {"SegmentImage", [](LayoutRecords& r) { r.segmentLamps[511].onImage = 8; },
     [](const LayoutRecords& r) { return r.segmentLamps[511].onImage == 7; }, nullptr},
    {"CoinLampImage", [](LayoutRecords& r) { r.coinLamps[9].onImage = 9; },
     [](const LayoutRecords& r) { return r.coinLamps[9].onImage == 7; }, nullptr},
    {"PrismLamps", [](LayoutRecords& r) { r.prisms[2].lampA = 512, r.prisms[2].lampB = 65535; },
     [](const LayoutRecords& r) { return r.prisms[2].lampA == 511 && r.prisms[2].lampB == 511; }, nullptr},
    {"ReelLamps", [](LayoutRecords& r) { r.reels[5].lampNumbers[2] = 9000; },
     [](const LayoutRecords& r) { return r.reels[5].lampNumbers[2] == 511; }, nullptr},
    {"ReelTypeAndLampKind", [](LayoutRecords& r) { r.reels[0].type = 0x80000000u, r.reels[0].lampKind = 3; },
     [](const LayoutRecords& r) { return r.reels[0].type == 3 && r.reels[0].lampKind == 2; }, nullptr},
    {"MechStyles", [](LayoutRecords& r) { r.coinMechs[4].commStyle = 3, r.coinMechs[4].mechType = 250; },
     [](const LayoutRecords& r) { return r.coinMechs[4].commStyle == 2 && r.coinMechs[4].mechType == 2; },
     "SetCommStyle(4,2)"},
    {"CoinCodeAndLockout",
     [](LayoutRecords& r) { r.coinMechs[1].coinValue[5] = 13, r.coinMechs[1].lockoutValue[0] = 9; },
     [](const LayoutRecords& r) {
         return r.coinMechs[1].coinValue[5] == 12 && r.coinMechs[1].lockoutValue[0] == 8;
     },
     "SetCoinValue(1,5,12)"},
    {"ReelOffsetBelowSteps", [](LayoutRecords& r) { r.reels[6].steps = 96, r.reels[6].offset = 96; },
     [](const LayoutRecords& r) { return r.reels[6].offset == 95; }, nullptr},
    {"NegativeReelOffset", [](LayoutRecords& r) { r.reels[6].steps = 96, r.reels[6].offset = -1; },
     [](const LayoutRecords& r) { return r.reels[6].offset == 0; }, nullptr},
    {"OffsetWithoutSteps", [](LayoutRecords& r) { r.reels[7].steps = 0, r.reels[7].offset = 5; },
     [](const LayoutRecords& r) { return r.reels[7].offset == 0 && r.reels[7].steps == 0; }, nullptr},
};

class IndexLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(IndexLimits, HeldWhenLoaded)
{
    LayoutRecords source;
    RecordingCore core;
    GetParam().set(source);
    const Bytes stream = Save(source, core);
    LayoutRecords loaded;
    // Loads into the same core that saved; its calls list is then searched for the clamped setter
    // call.
    Load(stream, loaded, core);
    // Applied after the load: steps 96 with offset 96 give 95, offset -1 gives 0, and any offset
    // with zero steps gives 0.
    layout_files::LimitReelOffsets(loaded);
    EXPECT_TRUE(GetParam().held(loaded));
    // The named call must appear exactly once, so the core received the held value and not the
    // saved one.
    if (GetParam().call) {
        EXPECT_EQ(std::count(core.calls.begin(), core.calls.end(), GetParam().call), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, IndexLimits, testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
