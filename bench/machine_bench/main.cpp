// Runs the all-devices test program (1 ms timer interrupt strobing lamps and segments, stepping
// reels, driving meters; the main loop reading inputs and rewriting the display) frame by frame as
// the front end does, and prints the speed as a multiple of real time (8,000,000 cycles a second).
// Two ways of running it: with about 1,000 cycles of the program's own work between its input
// reads, as a game's main loop has, and with the input reads back to back, where every read makes
// the devices catch up.
//   machine_bench [emulated seconds, default 10] [runs, default 5]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "system6.h"

namespace {

constexpr int frame_cycles = 133333;
constexpr double cycles_per_second = 8000000.0;

std::vector<uint8_t> ReadRom()
{
    std::ifstream in(BUSY_ROM, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// One run: seconds of emulated time; returns the multiple of real time.
double RunOnce(const std::vector<uint8_t>& rom, double seconds, bool work_between_inputs)
{
    auto machine = std::make_unique<SYSTEM6>();
    machine->InitialiseDevices();
    std::memcpy(machine->rom, rom.data(), rom.size());
    if (work_between_inputs) machine->TurnSwitchOn(7);
    machine->Reset();
    int frames = int(seconds * 60);
    long long cycles = 0;
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        cycles += machine->Run(frame_cycles);
        machine->UpdateLamps();
        machine->UpdateSegs();
    }
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return cycles / cycles_per_second / elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    std::vector<uint8_t> rom = ReadRom();
    if (rom.empty() || rom.size() > SYSTEM6::rom_size || seconds <= 0 || runs < 1) {
        std::fprintf(stderr, "usage: machine_bench [emulated seconds] [runs]; needs %s\n", BUSY_ROM);
        return 1;
    }
    struct Mode {
        const char* name;
        bool work_between_inputs;
    };
    for (Mode mode :
         {Mode{"program work between input reads", true}, Mode{"input reads back to back", false}}) {
        std::vector<double> speeds;
        for (int run = 0; run < runs; ++run)
            speeds.push_back(RunOnce(rom, seconds, mode.work_between_inputs));
        std::printf(
            "%-34s %.1fx real time (median of %d runs of %.0f emulated seconds; frame of %d cycles in %.3f "
            "ms)\n",
            mode.name, Median(speeds), runs, seconds, frame_cycles, 1000.0 / 60.0 / Median(speeds));
    }
    return 0;
}
