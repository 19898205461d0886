// Runs the CPU alone, on a flat-memory bus, over a fixed 68000 workload (workload.s: a fruit
// machine's control loop with every addressing mode, arithmetic and logic, shifts, bit operations,
// multiplies and divides, MOVEM, calls and DBcc loops) for a fixed number of emulated cycles, in
// slices of one front-end frame, and prints the emulated MHz (table cycles per host second) and the
// instructions per host second, each the median of several runs. After every run it checks the
// workload's own results: no failed check (long at 0x6008) and no exception (0x6020).
// Two ways of running it: the execute loop instantiated for the bus class, as the machine runs it,
// and mc68000::execute, which makes every bus call through the virtual operations.
//   cpu_bench [million emulated cycles per run, default 400] [runs, default 5]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "execute_loop.h"
#include "flat_bus.h"

namespace {

constexpr int slice_cycles = 133333;  // one frame of the machine at 60 frames a second
constexpr uint32_t passes_address = 0x6000;
constexpr uint32_t failed_checks_address = 0x6008;
constexpr uint32_t exception_flag_address = 0x6020;
constexpr uint32_t exception_taken = 0xDEADDEAD;

std::vector<uint8_t> read_image()
{
    std::ifstream in(WORKLOAD_IMAGE, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct run_result {
    double mhz;  // emulated cycles per host microsecond
    double instructions_per_second;
    uint32_t passes, failed_checks, exception_flag;
};

run_result run_once(const std::vector<uint8_t>& image, long long cycles, bool through_virtual_bus)
{
    flat_bus cpu;
    cpu.load(image);
    cpu.set_cpu_type(M68000);
    cpu.pulse_reset();
    long long done = 0;
    const auto start = std::chrono::steady_clock::now();
    while (done < cycles)
        done += through_virtual_bus ? cpu.execute(slice_cycles) : execute_loop(cpu, slice_cycles);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {done / seconds / 1e6, cpu.instructions / seconds, cpu.peek32(passes_address),
            cpu.peek32(failed_checks_address), cpu.peek32(exception_flag_address)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const double million_cycles = argc > 1 ? std::atof(argv[1]) : 400.0;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::vector<uint8_t> image = read_image();
    if (image.empty() || million_cycles <= 0 || runs < 1) {
        std::fprintf(stderr, "usage: cpu_bench [million emulated cycles per run] [runs]; needs %s\n",
                     WORKLOAD_IMAGE);
        return 2;
    }

    struct way {
        const char* name;
        bool through_virtual_bus;
    };
    for (way w : {way{"loop for the bus class", false}, way{"every call virtual", true}}) {
        std::vector<double> mhz, instructions;
        for (int run = 0; run < runs; ++run) {
            const run_result r = run_once(image, (long long)(million_cycles * 1e6), w.through_virtual_bus);
            if (r.failed_checks != 0 || r.exception_flag == exception_taken || r.passes == 0) {
                std::printf("%s: workload failed: %u passes, %u failed checks, exception flag 0x%08X\n",
                            w.name, r.passes, r.failed_checks, r.exception_flag);
                return 1;
            }
            mhz.push_back(r.mhz);
            instructions.push_back(r.instructions_per_second);
        }
        std::printf(
            "%-23s %7.1f emulated MHz (%.1fx the 8 MHz machine), %.1f million instructions a second "
            "(median of %d runs of %.0f million cycles; workload checks passed)\n",
            w.name, median(mhz), median(mhz) / 8.0, median(instructions) / 1e6, runs, million_cycles);
    }
    return 0;
}
