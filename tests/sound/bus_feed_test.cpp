// The bus side and the stream feed, against an output that records what it is given.
#include "sound_test_support.h"

#include <gtest/gtest.h>

namespace {

// The ready line rises on the 15th cycle, not before.
void ExpectReadyAfter15Cycles(SoundChip& chip)
{
    chip.CountBusy(14);
    EXPECT_EQ(chip.ReadReady(), 0);
    chip.CountBusy(1);
    EXPECT_EQ(chip.ReadReady(), 1);
}

// Bank 0: sample 0 is four codes at 40,000 Hz (values 1..4), sample 1 two codes at 80,000 Hz.
// Bank 1 has samples too, so that a number past bank 0's row would find one if it were looked up.
class SoundBus : public testing::Test {
protected:
    void SetUp() override
    {
        TestRom rom;
        rom.AddBank({{0x00, 0x83, 0x03, 0x11, 0x11, 0x00}, {0x00, 0x81, 0x01, 0x11, 0x00}});
        rom.AddBank({{0x00, 0x05}, {0x00}});
        chip = rom.Decode();
        chip->AttachAudio(&audio);
        chip->Start();
        chip->CountBusy(15);
    }

    void Play(uint8_t number)
    {
        chip->WriteBankControl(0);
        chip->WriteSampleNumber(number);
    }

    RecordingAudio audio;
    std::unique_ptr<SoundChip> chip;
};

TEST_F(SoundBus, StartPlaysTheStreamAt8000HzAndIsReady15CyclesLater)
{
    auto fresh = std::make_unique<SoundChip>();
    RecordingAudio out;
    fresh->AttachAudio(&out);
    fresh->Start();
    EXPECT_EQ(out.plays, 1);
    EXPECT_EQ(out.frequencies, std::vector<uint32_t>{8000});
    ExpectReadyAfter15Cycles(*fresh);
}

TEST_F(SoundBus, FeedPlaysTheSampleAtItsRateThenSilence)
{
    Play(0);
    EXPECT_EQ(chip->ReadReady(), 0);
    chip->Feed();
    ASSERT_EQ(audio.pushed_frames, std::vector<uint32_t>{3000});
    EXPECT_EQ(std::vector<int16_t>(audio.left.begin(), audio.left.begin() + 6),
              (std::vector<int16_t>{128, 256, 384, 512, 0, 0}));
    EXPECT_TRUE(audio.right_matches_left);
    EXPECT_EQ(audio.frequencies.back(), 40000u);
    EXPECT_EQ(chip->playing[0], 0);
    EXPECT_EQ(chip->busy, 15);
}

TEST_F(SoundBus, ReadyRises15CyclesAfterTheSampleEnds)
{
    Play(0);
    chip->Feed();
    ExpectReadyAfter15Cycles(*chip);
}

TEST_F(SoundBus, NumberWrittenWhilePlayingIsOnlyLatched)
{
    Play(0);
    audio.queued_bytes = 2998;  // room for two frames
    chip->Feed();
    chip->WriteSampleNumber(1);
    EXPECT_EQ(chip->latched, chip->slot_map[0][1]);
    EXPECT_EQ(chip->slot[0], chip->slot_map[0][0]);
    EXPECT_EQ(chip->position[0], 2);
    chip->Feed();
    chip->Feed();  // the sample ends
    chip->CountBusy(15);
    EXPECT_EQ(chip->ReadReady(), 1);
    EXPECT_EQ(chip->playing[0], 0);  // the latched number does not start by itself
}

TEST_F(SoundBus, FullQueueAddsNoFrames)
{
    Play(0);
    for (uint32_t queued : {3000u, 12000u}) {
        audio.queued_bytes = queued;
        chip->Feed();
    }
    EXPECT_TRUE(audio.pushed_frames.empty());
    EXPECT_EQ(chip->position[0], 0);
    audio.queued_bytes = 2999;
    chip->Feed();
    EXPECT_EQ(audio.pushed_frames, std::vector<uint32_t>{1});
    EXPECT_EQ(chip->position[0], 1);
}

TEST_F(SoundBus, StopCommand)
{
    Play(0);
    audio.queued_bytes = 2999;
    chip->Feed();
    chip->CountBusy(100);
    chip->WriteBankControl(0x0F);  // bank 7 and stop
    EXPECT_EQ(chip->bank, 7);
    EXPECT_EQ(chip->playing[0], 0);
    EXPECT_EQ(chip->stopped[0], 1);
    EXPECT_EQ(chip->position[0], 0);
    ExpectReadyAfter15Cycles(*chip);
}

// Sample numbers that reach no sample play the empty slot 0: nothing is heard, the chip is ready 15
// cycles later, and the stream keeps its frequency (0 would switch it to the stream's own rate).
TEST_F(SoundBus, NumbersWithoutSampleAreReadyAgainWithoutTouchingTheFrequency)
{
    struct Case {
        uint8_t bank_control;
        uint8_t number;
    };
    for (const Case c : {Case{0x00, 5}, Case{0x04, 0}, Case{0x0E, 200}, Case{0x00, 128}}) {
        SCOPED_TRACE(int(c.number));
        audio.frequencies.clear();
        chip->WriteBankControl(c.bank_control);
        chip->WriteSampleNumber(c.number);
        EXPECT_EQ(chip->latched, 0);
        EXPECT_EQ(chip->playing[0], 1);
        chip->Feed();
        EXPECT_TRUE(audio.frequencies.empty());
        EXPECT_EQ(audio.left, std::vector<int16_t>(3000, 0));
        chip->CountBusy(15);
        EXPECT_EQ(chip->ReadReady(), 1);
    }
}

TEST(SoundChipWithoutRom, PlaysNothingAndIsReadyAgain)
{
    auto chip = std::make_unique<SoundChip>();
    RecordingAudio out;
    chip->AttachAudio(&out);
    chip->Start();
    chip->CountBusy(15);
    chip->WriteSampleNumber(0);
    chip->Feed();
    EXPECT_EQ(out.frequencies, std::vector<uint32_t>{8000});
    chip->CountBusy(15);
    EXPECT_EQ(chip->ReadReady(), 1);
}

}  // namespace
