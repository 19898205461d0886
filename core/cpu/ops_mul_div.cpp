// MULS.W, MULU.W, DIVS.W and DIVU.W, and the records of the long multiplies and divides.
//
// An instruction costs its table cycles whatever its operands; a zero divisor adds the cost of
// the zero-divide exception.
#include "flag_rules.h"
#include "opcode_table.h"
#include "operand.h"
#include "pending_68020.h"

namespace {

enum class signedness { unsigned_, signed_ };

// MULU.W and MULS.W <ea>,Dn: the low words multiplied into all 32 bits of Dn.
template <signedness S, mode M>
void op_mul_w(mc68000& c)
{
    const uint32_t src = operand<M, 2>::read(c);
    uint32_t& dn = operand<mode::dn, 2, field::high>::data_register(c);
    const uint32_t product = S == signedness::signed_ ? uint32_t(int32_t(int16_t(dn)) * int32_t(int16_t(src)))
                                                      : (dn & 0xFFFF) * src;
    dn = product;
    set_logic_flags<4>(c, product);
}

// DIVU.W and DIVS.W <ea>,Dn: Dn = remainder << 16 | quotient. A zero divisor traps with C clear;
// a quotient that does not fit 16 bits sets V, clears C and leaves Dn, N and Z alone.
template <signedness S, mode M>
void op_div_w(mc68000& c)
{
    const uint32_t src = operand<M, 2>::read(c);
    uint32_t& dn = operand<mode::dn, 2, field::high>::data_register(c);
    if (src == 0) {
        c.flag_c = 0;
        c.exception_trap(5);
        return;
    }
    uint32_t quotient, remainder;
    bool overflow;
    if constexpr (S == signedness::signed_) {
        const int32_t dividend = int32_t(dn);
        const int32_t divisor = int16_t(src);
        // 0x80000000 / -1 does not fit, and must not reach the host's division.
        overflow = dividend == INT32_MIN && divisor == -1;
        const int32_t q = overflow ? 0 : dividend / divisor;
        overflow = overflow || q < -32768 || q > 32767;
        quotient = uint32_t(q);
        remainder = overflow ? 0 : uint32_t(dividend - q * divisor);
    } else {
        quotient = dn / src;
        remainder = dn % src;
        overflow = quotient > 0xFFFF;
    }
    if (overflow) {
        c.flag_v = 0x80;
        c.flag_c = 0;
        return;
    }
    quotient &= 0xFFFF;
    dn = remainder << 16 | quotient;
    set_logic_flags<2>(c, quotient);
}

struct word_form_cycles {
    uint8_t m68000, m68010, m68020;
};

template <signedness S, bool Divide>
void add_word_records(op_record_list& out, const char* mnemonic, uint16_t base, word_form_cycles base_cycles)
{
    for_each_mode(word_data_modes{}, [&]<mode M>() {
        const uint8_t ea = uint8_t(ea_cycles(M, 2));
        const cycle_columns cycles = {uint8_t(base_cycles.m68000 + ea), uint8_t(base_cycles.m68010 + ea),
                                      uint8_t(base_cycles.m68020 + ea_cycles_68020(M))};
        const m68k_handler handler = Divide ? op_div_w<S, M> : op_mul_w<S, M>;
        add_record(out, handler, ea_record_mask(M, 0x0E00), uint16_t(base | mode_field(M)), cycles,
                   op_name(mnemonic, 2, {mode_name(M), "dn"}));
    });
}

}  // namespace

void add_mul_div_records(op_record_list& out)
{
    using enum signedness;
    add_word_records<unsigned_, false>(out, "mulu", 0xC0C0, {54, 30, 27});
    add_word_records<signed_, false>(out, "muls", 0xC1C0, {54, 32, 27});
    add_word_records<unsigned_, true>(out, "divu", 0x80C0, {140, 108, 44});
    add_word_records<signed_, true>(out, "divs", 0x81C0, {158, 122, 56});
    // MULS.L/MULU.L and DIVS.L/DIVU.L: one record per source mode, an extension word chooses the form.
    for_each_mode(word_data_modes{}, [&]<mode M>() {
        const uint8_t ea = uint8_t(ea_cycles_68020(M));
        add_record(out, op_68020_pending, ea_record_mask(M), uint16_t(0x4C00 | mode_field(M)), {0, 0, uint8_t(43 + ea)},
                   op_name("mull", 4, {mode_name(M)}));
        add_record(out, op_68020_pending, ea_record_mask(M), uint16_t(0x4C40 | mode_field(M)), {0, 0, uint8_t(90 + ea)},
                   op_name("divl", 4, {mode_name(M)}));
    });
}
