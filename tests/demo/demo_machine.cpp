/*
 * Loads the demo program's two interleaved ROM halves and its sound ROM into a fresh machine, sets
 * up the reels, coin mechanism and hopper, then drives the machine one frame of cycles at a time.
 * Run and RunUntil step the machine. The play helpers (InsertCoin, PressStart, SpinReels,
 * FinishGame, PlayUntilWinShows) build on them and read the program's progress from its report
 * RAM. Ram32, WriteRam32 and KeptChecksum let a test plant a kept block that the program accepts
 * at power on. SetUp must run before any other helper, since each of them goes through machine.
 */
#include "demo_machine.h"

#include <iterator>

namespace demo {

std::string WithValue(const std::string& word, uint32_t value)
{
    const std::string digits = std::to_string(value);
    // Pads to a 16-character line, so word and digits together must fit in 16. For example,
    // "CREDIT" and 200 give 16 - 6 - 3 = 7 spaces.
    return word + std::string(16 - word.size() - digits.size(), ' ') + digits;
}

uint32_t KeptChecksum(uint32_t signature, uint32_t credits, uint32_t payout)
{
    uint32_t sum = checksum_seed;
    // Rotates the running sum left by 5 bits, then adds the next value, taking signature, credits
    // and payout in that order. Changing any value or the order changes the result.
    for (uint32_t value : {signature, credits, payout}) sum = ((sum << 5) | (sum >> 27)) + value;
    return sum;
}

}  // namespace demo

namespace {

std::vector<uint8_t> ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, which SetUp's first assertion rejects.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void DemoMachine::SetUp()
{
    machine = NewMachine();
    // The ROM pair as the layout names it: even bytes in demo.p1, odd bytes in demo.p2.
    const std::vector<uint8_t> even = ReadFile(DEMO_ROM_DIR "/demo.p1");
    const std::vector<uint8_t> odd = ReadFile(DEMO_ROM_DIR "/demo.p2");
    ASSERT_FALSE(even.empty());
    ASSERT_EQ(even.size(), odd.size());
    // The interleaved image is twice one file's size and must fit in machine->rom.
    ASSERT_LE(even.size() * 2, sizeof machine->rom);
    for (size_t k = 0; k < even.size(); ++k) {
        machine->rom[2 * k] = even[k];
        machine->rom[2 * k + 1] = odd[k];
    }
    // SetUp requires a positive result from the sound ROM load.
    ASSERT_GT(machine->sound.LoadRomFiles(DEMO_ROM_DIR "/demo_sound.bin", nullptr, nullptr, nullptr), 0);

    for (uint8_t reel = 0; reel < demo::reel_count; ++reel) {
        machine->reels.SetOptoStart(reel, demo::opto_start);
        machine->reels.SetOptoEnd(reel, demo::opto_end);
        machine->reels.SetOptoInvert(reel, 0);
        machine->reels.SetSteps(reel, demo::reel_steps);
    }
    CoinMech& mech = machine->coin_mechs[0];
    mech.comm_style = 0;
    mech.accept_cycles = demo::accept_cycles;
    // Slot k gets lockout bit k and coin code k + 1, the code InsertCoin sends for it.
    for (uint8_t slot = 0; slot < demo::coin_slots; ++slot) {
        mech.lockout_bit[slot] = slot;
        mech.coin_code[slot] = uint8_t(slot + 1);
        mech.coin_enable[slot] = 1;
    }
    HopperBank::Hopper& hopper = machine->hoppers.hopper[0];
    hopper.enable = 1;
    hopper.coin = demo::hopper_coin_code;
    // 100 coins in the hopper are enough to pay the wins of the game tests in coins.
    hopper.level = 100;
    hopper.full_level = 500;
}

void DemoMachine::PowerOnReady()
{
    PowerOn();
    // One frame runs first so that report_state holds the program's own value rather than what RAM
    // held before. Then the reels get up to 120 frames to home.
    Run(1);  // the report is the program's once it has started
    ASSERT_TRUE(RunUntil([&] { return State() == demo::ready; }, 120));
}

void DemoMachine::Run(int frames)
{
    for (int i = 0; i < frames; ++i) machine->Run(demo::frame_cycles);
}

bool DemoMachine::RunUntil(const std::function<bool()>& done, int frames)
{
    for (int i = 0; i < frames; ++i) {
        // done is checked before each frame and once after the last, so a condition already true
        // costs no frames.
        if (done()) return true;
        machine->Run(demo::frame_cycles);
    }
    return done();
}

std::array<uint8_t, demo::reel_count> DemoMachine::Stops()
{
    std::array<uint8_t, demo::reel_count> stops{};
    for (int reel = 0; reel < demo::reel_count; ++reel) stops[reel] = Ram8(demo::report_stops + reel);
    return stops;
}

std::string DemoMachine::DisplayText() const
{
    // Character codes are the 64-character ASCII subset: 0 '@', 1..26 'A'..'Z', 32..63 as in ASCII.
    std::string text;
    // Codes 0..31 become 64..95, the '@' and letter range; for example, code 3 gives 'C'. Codes
    // 32..63 pass through unchanged.
    for (uint8_t code : machine->alpha.chars) text += char(code < 32 ? code + 64 : code);
    return text;
}

uint32_t DemoMachine::Ram32(unsigned address)
{
    // The byte at address is the most significant of the four.
    return uint32_t(Ram8(address)) << 24 | uint32_t(Ram8(address + 1)) << 16 |
           uint32_t(Ram8(address + 2)) << 8 | Ram8(address + 3);
}

void DemoMachine::WriteRam32(unsigned address, uint32_t value)
{
    // Writes the most significant byte first, the inverse of Ram32. address is a program address,
    // turned into an offset by subtracting ram_base.
    for (int k = 0; k < 4; ++k)
        machine->ram[address - SYSTEM6::ram_base + k] = uint8_t(value >> (24 - 8 * k));
}

void DemoMachine::WriteKeptBlock(uint32_t credits, uint32_t payout)
{
    WriteRam32(demo::nv_signature, demo::signature_value);
    WriteRam32(demo::nv_credits, credits);
    WriteRam32(demo::nv_payout, payout);
    // The checksum covers the same three values just written, so the block reads as valid to the
    // program.
    WriteRam32(demo::nv_checksum, demo::KeptChecksum(demo::signature_value, credits, payout));
}

bool DemoMachine::InsertCoin(int slot)
{
    const bool accepted = machine->CoinIn(0, uint8_t(slot), uint8_t(slot + 1));
    // 16 frames are 16 × 133333 ≈ 2.13 million cycles, just over the dead time.
    Run(16);  // past the pulse and the mechanism's dead time of 2,000,000 cycles
    return accepted;
}

void DemoMachine::PressStart()
{
    machine->TurnSwitchOn(demo::start_switch);
    // The switch is held for one whole frame so the program's switch scan can see it.
    Run(1);
    machine->TurnSwitchOff(demo::start_switch);
}

bool DemoMachine::SpinReels()
{
    const uint32_t games = Games();
    PressStart();
    // Done once the game counter has gone up by one and the state has left spinning, which means
    // either paying or ready.
    return RunUntil([&] { return Games() == games + 1 && State() != demo::spinning; }, 5 * 60);
}

bool DemoMachine::FinishGame()
{
    return RunUntil([&] { return State() == demo::ready; }, 60 * 60);
}

bool DemoMachine::PlayUntilWinShows(int games)
{
    for (int game = 0; game < games; ++game) {
        if (!SpinReels()) return false;
        // The paying state means the stopped reels made a win, so the helper returns while that
        // win still shows.
        if (State() == demo::paying) return true;
    }
    return false;
}

uint8_t DemoMachine::LampBright(uint16_t lamp)
{
    // The brightness is read only after UpdateLamps has refreshed it.
    machine->UpdateLamps();
    return machine->GetLampBright(lamp);
}

bool DemoMachine::Playing(uint8_t sample) const
{
    const SoundChip& sound = machine->sound;
    // Only channel 0 is checked: its slot must be the one that bank 0 maps this sample to.
    return sound.playing[0] && sound.slot[0] == sound.slot_map[0][sample];
}
