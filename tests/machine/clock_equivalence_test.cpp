// The lazy clock must give exactly what clocking every device after every instruction gives: the
// same programs run on both, with the same host input between runs, and every value the program
// can have seen (RAM, registers) and every output the host reads is compared after every run.
#include <functional>
#include <random>

#include "test_programs.h"

namespace {

void ExpectSameMachine(SYSTEM6& fast, SYSTEM6& slow, const std::string& where)
{
    for (int r = 0; r < 16; ++r) ASSERT_EQ(fast.reg_da[r], slow.reg_da[r]) << where << " register " << r;
    ASSERT_EQ(fast.reg_pc, slow.reg_pc) << where;
    ASSERT_EQ(fast.get_sr(), slow.get_sr()) << where;
    ASSERT_EQ(fast.int_level, slow.int_level) << where;
    ASSERT_EQ(fast.int_cycles, slow.int_cycles) << where;
    ASSERT_EQ(fast.stopped, slow.stopped) << where;
    ASSERT_EQ(0, std::memcmp(fast.ram, slow.ram, sizeof fast.ram)) << where << ": RAM";
    ASSERT_EQ(0, std::memcmp(fast.switches, slow.switches, sizeof fast.switches)) << where << ": switches";
    EXPECT_TRUE(fast.duart1 == slow.duart1) << where << ": duart1";
    EXPECT_TRUE(fast.duart2 == slow.duart2) << where << ": duart2";
    EXPECT_TRUE(fast.ppi == slow.ppi) << where << ": 8255";
    EXPECT_TRUE(fast.alpha == slow.alpha) << where << ": display";
    EXPECT_TRUE(fast.reels == slow.reels) << where << ": reels";
    EXPECT_TRUE(fast.lamps == slow.lamps) << where << ": lamps";
    EXPECT_TRUE(fast.segments == slow.segments) << where << ": segments";
    EXPECT_TRUE(fast.meters == slow.meters) << where << ": meters";
    EXPECT_TRUE(fast.cashbox == slow.cashbox) << where << ": cashbox";
    for (int m = 0; m < SYSTEM6::coin_mech_count; ++m)
        EXPECT_TRUE(fast.coin_mechs[m] == slow.coin_mechs[m]) << where << ": coin mechanism " << m;
    EXPECT_TRUE(fast.tubes == slow.tubes) << where << ": tubes";
    EXPECT_TRUE(fast.hoppers == slow.hoppers) << where << ": hoppers";
    EXPECT_EQ(fast.cycle_counter, slow.cycle_counter) << where;
    EXPECT_EQ(fast.tick_remainder, slow.tick_remainder) << where;
    EXPECT_EQ(fast.feed_accumulator, slow.feed_accumulator) << where;
    EXPECT_EQ(fast.status_led, slow.status_led) << where;
    EXPECT_EQ(fast.control_bit8, slow.control_bit8) << where;
    EXPECT_EQ(fast.brightness_gate_seen, slow.brightness_gate_seen) << where;
    EXPECT_EQ(fast.sound.ready, slow.sound.ready) << where;
    EXPECT_EQ(fast.sound.busy, slow.sound.busy) << where;
    EXPECT_EQ(fast.sound.bank, slow.sound.bank) << where;
}

struct Scenario {
    const char* name;
    const char* program;
    int frames;
    std::function<void(SYSTEM6&)> setup;
    std::function<void(SYSTEM6&, int frame)> between_runs;
};

// Hopper, tubes, sensors and coin mechanism 0 set up as a layout would.
void FitCoinHandling(SYSTEM6& m)
{
    HopperBank::Hopper& hopper = m.hoppers.hopper[0];
    hopper.enable = 1;
    hopper.coin = 4;
    hopper.level = 3;
    hopper.full_level = 10;
    hopper.lo_enable = 1;
    hopper.lo_switch = 60;
    hopper.lo_level = 1;
    hopper.hi_enable = 1;
    hopper.hi_switch = 56;  // shared with the tubes' high sensors: the last writer wins
    hopper.hi_level = 3;
    for (int t = 0; t < 2; ++t) {
        PayoutTubes::Tube& tube = m.tubes.tube[t];
        tube.enable = 1;
        tube.port_index = uint8_t(t);
        tube.coin = 3;
        tube.level = 5;
        tube.full_level = 6;
        tube.lo_enable = 1;
        tube.lo_switch = uint8_t(62 + t);
        tube.lo_level = 4;
        tube.hi_enable = 1;
        tube.hi_switch = 56;
        tube.hi_level = 6;
    }
    CoinMech& mech = m.coin_mechs[0];
    mech.accept_cycles = 50000;
    mech.lockout_bit[1] = 2;
    mech.coin_code[1] = 3;
    mech.coin_enable[1] = 1;
    m.reels.SetOptoStart(0, 5);
    m.reels.SetOptoEnd(0, 50);
}

void CoinEvents(SYSTEM6& m, int frame)
{
    if (frame == 3 || frame == 4 || frame == 30) m.CoinIn(0, 1, 3);  // the second is refused: pulse running
    if (frame == 20) m.coin_mechs[0].comm_style = 1;
    if (frame == 22) m.CoinIn(0, 1, 5);
    if (frame == 10) m.TurnSwitchOn(255);
    if (frame == 12) m.TurnSwitchOff(255);
    if (frame == 15) m.hoppers.hopper[0].level = 2;
    if (frame == 25) m.SetStake(9);
    if (frame == 35) m.InitialiseDevices();
}

TEST(ClockEquivalence, LazyClockGivesThePlainClocksResults)
{
    const Scenario scenarios[] = {
        {"busy", "busy", 50, FitCoinHandling, CoinEvents},
        {"busy with work between inputs", "busy", 50,
         [](SYSTEM6& m) {
             FitCoinHandling(m);
             m.TurnSwitchOn(7);
         },
         CoinEvents},
        {"timer", "timer", 8, nullptr, nullptr},
        {"timer with stop", "timer", 12, [](SYSTEM6& m) { m.TurnSwitchOn(7); }, nullptr},
        {"timer masked first", "timer", 3, [](SYSTEM6& m) { m.TurnSwitchOn(15); }, nullptr},
    };
    TempWorkingDirectory folder;
    for (const Scenario& scenario : scenarios) {
        auto fast = NewMachine();
        auto slow = NewMachine<StepByStepMachine>();
        if (scenario.setup) {
            scenario.setup(*fast);
            scenario.setup(*slow);
        }
        LoadProgram(*fast, scenario.program);
        LoadProgram(*slow, scenario.program);
        for (int frame = 0; frame < scenario.frames; ++frame) {
            std::string where = std::string(scenario.name) + ", frame " + std::to_string(frame);
            if (scenario.between_runs) {
                scenario.between_runs(*fast, frame);
                scenario.between_runs(*slow, frame);
            }
            // Budgets of varying length move the run boundaries across the devices' events.
            int budget = program::frame_cycles - 2500 + (frame * 7919) % 5000;
            ASSERT_EQ(fast->Run(budget), slow->Run(budget)) << where;
            fast->UpdateLamps();
            slow->UpdateLamps();
            fast->UpdateSegs();
            slow->UpdateSegs();
            ExpectSameMachine(*fast, *slow, where);
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_EQ(RamLong(*fast, program::fault), 0u) << scenario.name;
    }
}

// Clock calls and bus accesses straight from the test, in a random mix: every read must return the
// same value on both machines at every point, whatever the lazy clock has collected by then.
TEST(ClockEquivalence, RandomClocksAndBusTraffic)
{
    auto fast = NewMachine();
    auto slow = NewMachine<StepByStepMachine>();
    const unsigned reads[] = {0x48000B, 0x48000D, 0x48000F, 0x480003, 0x48001B, 0x4801ED,
                              0x4801EF, 0x48002F, 0x480033, 0x480063, 0x480085, 0x480041};
    struct Write {
        unsigned address;
        unsigned value;
        bool word;
    };
    const Write writes[] = {
        {0x4800AF, 0x13, false},  {0x4800AF, 0x1A, false},  {0x4800A8, 0x0F0F, true},
        {0x4800AB, 0x33, false},  {0x4800A6, 0x0411, true}, {0x4800A6, 0x0010, true},
        {0x480061, 0x13, false},  {0x480061, 0x00, false},  {0x48000B, 0x08, false},
        {0x48000B, 0x00, false},  {0x48000B, 0x09, false},  {0x480007, 0x55, false},
        {0x48001D, 0x04, false},  {0x480083, 0x01, false},  {0x4800A2, 0x5555, true},
        {0x4800A2, 0x4444, true},
    };
    for (SYSTEM6* m : {static_cast<SYSTEM6*>(fast.get()), static_cast<SYSTEM6*>(slow.get())}) {
        FitCoinHandling(*m);
        LoadProgram(*m, "busy");  // vectors and a stack for the interrupts the clock takes
        m->int_mask = 0;
        m->Write8(0x480067, 0x82);
        m->Write8(0x480005, 0x05);  // transmitter A on
        m->Write8(0x480009, 0x60);  // timer every 300 ticks
        m->Write8(0x48000D, 0x01);
        m->Write8(0x48000F, 0x2C);
        m->Write8(0x480019, 0x40);
        m->Read8(0x48001D);
        m->Write8(0x4801E9, 0x70);  // second DUART's timer, prescaled
        m->Read8(0x4801FD);
    }
    std::mt19937 random(11);
    for (int step = 0; step < 300000; ++step) {
        int cycles = random() % 1000 == 0 ? int(random() % 60000) : int(4 + random() % 40);
        fast->Clock(cycles);
        slow->Clock(cycles);
        if (step == 1000 || step == 90000) {
            fast->CoinIn(0, 1, 3);
            slow->CoinIn(0, 1, 3);
        }
        if (random() % 16 == 0) {
            unsigned address = reads[random() % std::size(reads)];
            ASSERT_EQ(fast->Read8(address), slow->Read8(address))
                << "step " << step << " read " << std::hex << address;
        }
        if (random() % 64 == 0) {
            const Write& w = writes[random() % std::size(writes)];
            for (SYSTEM6* m : {static_cast<SYSTEM6*>(fast.get()), static_cast<SYSTEM6*>(slow.get())})
                w.word ? m->Write16(w.address, w.value) : m->Write8(w.address, w.value);
        }
        if (step % 50000 == 0 || step == 299999) {
            fast->Read8(0x480085);  // brings the lazy clock up to date
            slow->Read8(0x480085);
            // Only between runs is the DUARTs' tick count of the last instruction kept exactly (it
            // has no reader but the state file); on the bus the collected instructions count as one.
            fast->duart1.last_ticks = slow->duart1.last_ticks;
            fast->duart2.last_ticks = slow->duart2.last_ticks;
            ExpectSameMachine(*fast, *slow, "step " + std::to_string(step));
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Instruction costs far beyond 16 bits reach the devices whole: the idle skip of a branch to itself
// hands a whole budget to one clock, and timers neither lose that time nor turn negative.
TEST(ClockEquivalence, OneLongClockEqualsManyShortOnes)
{
    auto one = NewMachine<StepByStepMachine>();
    auto many = NewMachine<StepByStepMachine>();
    for (SYSTEM6* m : {static_cast<SYSTEM6*>(one.get()), static_cast<SYSTEM6*>(many.get())}) {
        FitCoinHandling(*m);
        m->Write8(0x480009, 0x60);  // duart1 timer, no interrupt enabled
        m->Write8(0x48000D, 0x10);
        m->Read8(0x48001D);
        m->sound.busy = 15;
        m->coin_mechs[0].lockout = 0x04;
        m->CoinIn(0, 1, 3);
        m->Write16(0x4800A6, 0x0400);  // meter 0 pulsed
    }
    one->ClockDevices(70000);
    for (int i = 0; i < 7000; ++i) many->ClockDevices(10);
    EXPECT_EQ(one->duart1.counter, many->duart1.counter);
    EXPECT_EQ(one->coin_mechs[0].pulse_timer, 0u);
    EXPECT_EQ(one->coin_mechs[0].dead_timer,
              CoinMech::dead_cycles - 70000);  // the dead time runs from the same call
    EXPECT_EQ(one->meters.meter[0].on_time, 70000u);
    EXPECT_EQ(one->sound.busy, 0);
    EXPECT_EQ(one->sound.ready, 1);
    EXPECT_EQ(one->lamps.elapsed, many->lamps.elapsed);
    EXPECT_EQ(one->meters.meter[0].on_time, many->meters.meter[0].on_time);
}

}  // namespace
