// Shifts and rotates of a word in memory by one place: 56 records.
#include "ops_shift.h"

namespace {

using namespace shift_family;

template <shift_type T, bool Left, mode M>
void op_shift_memory(mc68000& c)
{
    modify_operand<M, 2>(c, [&c](uint32_t d) { return shift_operand<T, Left, 2, 1>(c, d, 1); });
}

// Estimates of the 68020's times (its column is stored but never timed).
constexpr int cycles_68020(shift_type t, mode m)
{
    constexpr int base[] = {6, 5, 5, 7};  // AS, LS, ROX, RO
    return base[int(t)] + ea_cycles_68020(m);
}

}  // namespace

void add_shift_memory_records(op_record_list& out)
{
    for_each_index<4>([&]<int Type>() {
        for_each_index<2>([&]<int Left>() {
            for_each_mode(memory_alterable_modes{}, [&]<mode M>() {
                constexpr auto t = shift_type(Type);
                const uint8_t cycles = uint8_t(8 + ea_cycles(M, 2));
                add_record(out, op_shift_memory<t, Left != 0, M>, ea_record_mask(M),
                           uint16_t(0xE0C0 | Type << 9 | Left << 8 | mode_field(M)),
                           {cycles, cycles, uint8_t(cycles_68020(t, M))},
                           op_name(mnemonic(t, Left).c_str(), 2, {mode_name(M)}));
            });
        });
    });
}
