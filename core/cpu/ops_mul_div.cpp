// MULS, MULU, DIVS and DIVU: the word forms of every model and the long forms of the 68EC020
// and 68020 (32-bit and 64-bit products and dividends).
//
// An instruction costs its table cycles whatever its operands; a zero divisor adds the cost of
// the zero-divide exception.
#include "flag_rules.h"
#include "only_68020.h"
#include "opcode_table.h"
#include "operand.h"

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

// A zero divisor, found once the source has been read: C cleared, then the zero-divide trap.
bool zero_divisor_trapped(mc68000& c, uint32_t divisor)
{
    if (divisor != 0) return false;
    c.flag_c = 0;
    c.exception_trap(5);
    return true;
}

// Both overflow cases of a divide: V set, C cleared; the registers, N, Z and X keep their values.
void set_divide_overflow(mc68000& c)
{
    c.flag_v = 0x80;
    c.flag_c = 0;
}

// DIVU.W and DIVS.W <ea>,Dn: Dn = remainder << 16 | quotient. A zero divisor traps with C clear;
// a quotient that does not fit 16 bits sets V, clears C and leaves Dn, N and Z alone.
template <signedness S, mode M>
void op_div_w(mc68000& c)
{
    const uint32_t src = operand<M, 2>::read(c);
    uint32_t& dn = operand<mode::dn, 2, field::high>::data_register(c);
    if (zero_divisor_trapped(c, src)) return;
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
        set_divide_overflow(c);
        return;
    }
    quotient &= 0xFFFF;
    dn = remainder << 16 | quotient;
    set_logic_flags<2>(c, quotient);
}

// The extension word of the long forms.
struct long_form {
    uint32_t& low;   // Dl (the multiplicand and the product's low half) or Dq (dividend, quotient)
    uint32_t& high;  // Dh (the product's high half) or Dr (remainder, the dividend's high half)
    bool is_signed;
    bool wide;  // 64-bit product or dividend

    long_form(mc68000& c, uint32_t extension)
        : low(c.reg_da[(extension >> 12) & 7]),
          high(c.reg_da[extension & 7]),
          is_signed(extension & 0x800),
          wide(extension & 0x400)
    {
    }
};

// MULS.L and MULU.L <ea>,Dl and <ea>,Dh:Dl: the exact 64-bit product of Dl and the source. The
// 32-bit form keeps the low half and sets V when the high half is more than its extension.
template <mode M>
void op_mull(mc68000& c)
{
    const uint32_t extension = c.read_imm_16();
    const uint32_t src = operand<M, 4>::read(c);
    const long_form f(c, extension);
    const uint64_t product =
        f.is_signed ? uint64_t(int64_t(int32_t(f.low)) * int32_t(src)) : uint64_t(f.low) * src;
    const uint32_t low = uint32_t(product), high = uint32_t(product >> 32);
    if (f.wide) {
        f.high = high;
        f.low = low;  // after Dh, so that a Dh equal to Dl ends with the low half
        c.flag_n = high >> 24;
        c.flag_not_z = high | low;
        c.flag_v = 0;
    } else {
        f.low = low;
        c.flag_n = low >> 24;
        c.flag_not_z = low;
        const uint32_t extension_of_low = f.is_signed && (low & 0x80000000) ? 0xFFFFFFFF : 0;
        c.flag_v = high != extension_of_low ? 0x80 : 0;
    }
    c.flag_c = 0;
}

struct long_division {
    uint32_t quotient, remainder;
    bool overflow;
};

// A 64-bit dividend by a 32-bit divisor, signed (two's complement) or not: the quotient
// truncated toward zero, the remainder with the dividend's sign. Overflow when the quotient does
// not fit 32 bits (signed or unsigned), decided from the magnitudes before any division.
long_division divide_long(uint64_t dividend, uint32_t divisor, bool is_signed)
{
    const bool negative_dividend = is_signed && int64_t(dividend) < 0;
    const bool negative_divisor = is_signed && int32_t(divisor) < 0;
    const uint64_t n = negative_dividend ? 0 - dividend : dividend;
    const uint32_t d = negative_divisor ? 0 - divisor : divisor;
    if ((n >> 32) >= d) return {0, 0, true};
    const uint64_t q = n / d;
    const uint32_t r = uint32_t(n % d);
    const bool negative_quotient = negative_dividend != negative_divisor;
    if (is_signed && q > (negative_quotient ? 0x80000000u : 0x7FFFFFFFu)) return {0, 0, true};
    return {negative_quotient ? 0 - uint32_t(q) : uint32_t(q), negative_dividend ? 0 - r : r, false};
}

// DIVS.L and DIVU.L <ea>,Dq, <ea>,Dr:Dq (32-bit dividend, separate remainder) and <ea>,Dr:Dq
// (64-bit dividend Dr:Dq). Dr takes the remainder before Dq the quotient, so that Dr equal to
// Dq (the plain <ea>,Dq form) ends with the quotient.
template <mode M>
void op_divl(mc68000& c)
{
    const uint32_t extension = c.read_imm_16();
    const uint32_t divisor = operand<M, 4>::read(c);
    if (zero_divisor_trapped(c, divisor)) return;
    const long_form f(c, extension);
    const uint64_t dividend = f.wide        ? uint64_t(f.high) << 32 | f.low
                              : f.is_signed ? uint64_t(int64_t(int32_t(f.low)))
                                            : uint64_t(f.low);
    const long_division d = divide_long(dividend, divisor, f.is_signed);
    if (d.overflow) {
        set_divide_overflow(c);
        return;
    }
    f.high = d.remainder;
    f.low = d.quotient;
    set_logic_flags<4>(c, d.quotient);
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
        add_record(out, only_on_68020<op_mull<M>>, ea_record_mask(M), uint16_t(0x4C00 | mode_field(M)),
                   {0, 0, uint8_t(43 + ea)}, op_name("mull", 4, {mode_name(M)}));
        add_record(out, only_on_68020<op_divl<M>>, ea_record_mask(M), uint16_t(0x4C40 | mode_field(M)),
                   {0, 0, uint8_t(90 + ea)}, op_name("divl", 4, {mode_name(M)}));
    });
}
