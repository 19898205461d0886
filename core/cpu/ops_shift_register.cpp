// Shifts and rotates of a data register, by a count in the opcode or in a data register: 48 records.
#include "ops_shift.h"

namespace {

using namespace shift_family;

// The count in the opcode (1 to 8, 0 meaning 8) costs nothing here: the table builder has
// folded 2 cycles a place into each opcode's entry. A count register's low six bits are the
// count, charged here.
template <shift_type T, bool Left, int Bytes, bool CountInRegister>
void op_shift_dn(mc68000& c)
{
    uint32_t n;
    if constexpr (CountInRegister) {
        n = c.reg_da[register_number<field::high>(c)] & 63;
        c.cycles_left -= int32_t(n) << c.cyc_shift;
    } else {
        n = ((register_number<field::high>(c) - 1) & 7) + 1;
    }
    constexpr int max_count = CountInRegister ? 63 : 8;
    modify_operand<mode::dn, Bytes>(
        c, [&c, n](uint32_t d) { return shift_operand<T, Left, Bytes, max_count>(c, d, n); });
}

// Estimates of the 68020's times (its column is stored but never timed).
constexpr int cycles_68020(shift_type t, bool count_in_register)
{
    switch (t) {
        case shift_type::as:
            return 8;
        case shift_type::ls:
            return count_in_register ? 6 : 4;
        case shift_type::rox:
            return 12;
        default:
            return 8;
    }
}

}  // namespace

void add_shift_register_records(op_record_list& out)
{
    for_each_index<4>([&]<int Type>() {
        for_each_index<2>([&]<int Left>() {
            for_each_index<3>([&]<int Size>() {
                for_each_index<2>([&]<int CountInRegister>() {
                    constexpr auto t = shift_type(Type);
                    constexpr int bytes = 1 << Size;
                    const uint8_t cycles = bytes == 4 ? 8 : 6;
                    const uint16_t match =
                        uint16_t(0xE000 | Left << 8 | Size << 6 | CountInRegister << 5 | Type << 3);
                    add_record(
                        out, op_shift_dn<t, Left != 0, bytes, CountInRegister != 0>, 0xF1F8, match,
                        {cycles, cycles, uint8_t(cycles_68020(t, CountInRegister))},
                        op_name(mnemonic(t, Left).c_str(), bytes, {CountInRegister ? "dn" : "q", "dn"}));
                });
            });
        });
    });
}
