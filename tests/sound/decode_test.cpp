// Decoding hand-built sound ROM banks.
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<uint8_t> Repeated(uint8_t byte, size_t count)
{
    return std::vector<uint8_t>(count, byte);
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<int16_t> Pcm(std::initializer_list<int> values)
{
    std::vector<int16_t> out;
    for (int v : values) out.push_back(static_cast<int16_t>(v * 128));
    return out;
}

// The PCM of values `from`, `from` + 1, ... `to`, held at the decoder's limit of 255.
std::vector<int16_t> PcmRamp(int from, int to, size_t leading_zeros = 0)
{
    std::vector<int16_t> out(leading_zeros, 0);
    for (int v = from; v <= to; ++v) out.push_back(static_cast<int16_t>(std::min(v, 255) * 128));
    return out;
}

struct SampleCase {
    const char* name;
    std::vector<uint8_t> bytes;  // from the skipped first byte on
    uint32_t length;
    uint32_t rate;
    std::vector<int16_t> first;  // the first decoded samples
};

void PrintTo(const SampleCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecodeSample : public testing::TestWithParam<SampleCase> {};

TEST_P(DecodeSample, GivesLengthRateAndSamples)
{
    const SampleCase& c = GetParam();
    TestRom rom;
    rom.AddBank({c.bytes, {0x00}});
    const auto chip = rom.Decode();
    ASSERT_EQ(chip->slot_map[0][0], 1);
    EXPECT_EQ(chip->length[1], c.length);
    EXPECT_EQ(chip->pcm[1].size(), c.length);
    EXPECT_EQ(chip->rate[1], c.rate);
    ASSERT_GE(chip->pcm[1].size(), c.first.size());
    EXPECT_EQ(std::vector<int16_t>(chip->pcm[1].begin(), chip->pcm[1].begin() + c.first.size()), c.first);
}

INSTANTIATE_TEST_SUITE_P(
    ControlBytes, DecodeSample,
    testing::Values(
        // 0x41: 160,000 / 2 Hz and 256 codes; code 1 at state 0 adds 1 and the value stops at 255.
        SampleCase{"full_block", Join({{0x00, 0x41}, Repeated(0x11, 128)}), 256, 80000, PcmRamp(1, 256)},
        // 0x83 0x0F: 40,000 Hz and 16 codes.
        SampleCase{"counted_block", Join({{0x00, 0x83, 0x0F}, Repeated(0x00, 8)}), 16, 40000, Pcm({0, 0})},
        // Codes 7, 7, 7, 8 walk the states 0, 3, 6, 9 with steps 1, 2, 5, 12.
        SampleCase{"state_steps", {0x00, 0x83, 0x03, 0x77, 0x78}, 4, 40000, Pcm({7, 21, 56, 44})},
        // An odd count leaves the last byte's low nibble unread.
        SampleCase{
            "odd_count", {0x00, 0x80, 0x02, 0x11, 0x1F, 0x83, 0x00, 0x10}, 4, 40000, Pcm({1, 2, 3, 4})},
        // 0x05: 100 samples of silence; no data block yet, so the default rate.
        SampleCase{"silence", {0x00, 0x05}, 100, 8000, std::vector<int16_t>(100, 0)},
        // 0x00 before any data block is an empty silence, after one it ends the sample.
        SampleCase{"end_after_data", Join({{0x00, 0x00, 0x83, 0x01, 0x11, 0x00, 0x41}, Repeated(0x11, 128)}),
                   2, 40000, Pcm({1, 2})},
        // Silence resets the decoder: the codes after it start again from value 0.
        SampleCase{"silence_resets",
                   {0x00, 0x83, 0x01, 0x11, 0x01, 0x83, 0x01, 0x11, 0x00},
                   24,
                   40000,
                   Pcm({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2})},
        // 0xC2 after a silence (block length 0): decoding returns three times to the byte after it, so
        // the counted block there plays three times, the decoder carrying on between passes.
        SampleCase{"repeat", {0x00, 0x01, 0xC2, 0x83, 0x01, 0x11, 0x00}, 26, 40000, PcmRamp(1, 6, 20)}),
    [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(DecodeRom, BankWithLastSampleZeroIsSkipped)
{
    TestRom rom;
    rom.AddBank({{0x00, 0x41}, {0x00}});
    rom.bytes[0] = 0;
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->slot_count, 0u);
    EXPECT_EQ(chip->slot_map[0][0], 0);
}

TEST(DecodeRom, BanksWithoutSignatureAreSkippedAndSlotsNumberOn)
{
    TestRom rom;
    rom.AddBank({{0x00, 0x05}, {0x00}});
    rom.bytes[2] = 0;  // broken signature
    rom.AddBank({{0x00, 0x05}, {0x00}, {0x00, 0x01}});
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->slot_count, 3u);
    EXPECT_EQ(chip->slot_map[0][0], 0);
    EXPECT_EQ(chip->slot_map[1][0], 1);
    EXPECT_EQ(chip->slot_map[1][2], 3);
    EXPECT_EQ(chip->length[3], 20u);
    EXPECT_EQ(chip->last_sample[0], 0u);
    EXPECT_EQ(chip->last_sample[1], 2u);
}

TEST(DecodeRom, RateCarriesOverToSilentSamplesAndEmptyOnesGetTheDefault)
{
    TestRom rom;
    rom.AddBank({{0x00, 0x83, 0x00, 0x10, 0x00}, {0x00, 0x01}, {0x00}});
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->rate[1], 40000u);
    EXPECT_EQ(chip->rate[2], 40000u);  // the last data block decoded so far
    EXPECT_EQ(chip->length[3], 0u);
    EXPECT_EQ(chip->rate[3], 8000u);
}

TEST(DecodeRom, ReloadClearsSlotsOfTheLastRom)
{
    TestRom big;
    big.AddBank({{0x00, 0x05}, {0x00, 0x05}, {0x00, 0x05}});
    auto chip = big.Decode();
    TestRom small;
    small.AddBank({{0x00, 0x01}, {0x00}});
    chip->sound_rom = small.bytes;
    chip->rom_length = static_cast<uint32_t>(small.bytes.size());
    chip->DecodeRom();
    EXPECT_EQ(chip->slot_count, 2u);
    EXPECT_EQ(chip->slot_map[0][2], 0);
    EXPECT_EQ(chip->length[3], 0u);
    EXPECT_TRUE(chip->pcm[3].empty());
}

// The limits the ROM format leaves open.

TEST(DecodeLimits, OnlyEightBanksAreRead)
{
    TestRom rom;
    for (int b = 0; b < 9; ++b) rom.AddBank({{0x00, 0x01}, {0x00}});
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->slot_count, 16u);
    EXPECT_EQ(chip->slot_map[7][1], 16);
}

TEST(DecodeLimits, SampleNumbersStopAt127)
{
    TestRom rom;
    const uint32_t base = rom.AddBank({{0x00, 0x01}, {0x00}});
    rom.bytes[base] = 200;  // last sample number 200: its start table runs on into the samples
    for (uint32_t k = 0; k <= 200; ++k) rom.SetStart(base, k, 0x1000);
    rom.Put(base, 0x1000, {0x00, 0x01});
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->slot_count, 128u);
    EXPECT_EQ(chip->slot_map[0][127], 128);
    EXPECT_EQ(chip->last_sample[0], 200u);
}

TEST(DecodeLimits, At223Slots)
{
    TestRom rom;
    const std::vector<std::vector<uint8_t>> samples(128, {0x00, 0x01});
    rom.AddBank(samples);
    rom.AddBank(samples);
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->slot_count, 223u);
    EXPECT_EQ(chip->slot_map[1][94], 223);
    EXPECT_EQ(chip->slot_map[1][95], 0);
    EXPECT_EQ(chip->length[223], 20u);
}

TEST(DecodeLimits, SlotHoldsAtMost524288Samples)
{
    TestRom rom;
    rom.AddBank({Join({{0x00}, Repeated(0x3F, 420)}), {0x00}});  // 420 * 1,260 samples
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->length[1], 524288u);
    EXPECT_EQ(chip->pcm[1].size(), 524288u);
}

TEST(DecodeLimits, BlockAtTheRomsEndStopsThere)
{
    TestRom rom;
    const uint32_t base = rom.AddBank({{0x00, 0x01}, {0x00}});
    rom.SetStart(base, 1, 0x1FFFA);  // the last sample: a 256-code block with 4 bytes left in the ROM
    rom.Put(base, 0x1FFFA, {0x00, 0x41, 0x11, 0x11, 0x11, 0x11});
    const auto chip = rom.Decode();
    EXPECT_EQ(chip->length[2], 8u);
}

}  // namespace
