// ASL, ASR, LSL, LSR, ROL, ROR, ROXL and ROXR. Every result is formed in constant time, with
// explicit cases for counts of 0 and at or beyond the operand width, so that no host shift is
// ever made by the width of its word or more. The register forms are instantiated in
// ops_shift_register.cpp, the memory forms in ops_shift_memory.cpp.
#pragma once

#include <string>

#include "opcode_table.h"
#include "operand.h"
#include "operand_modify.h"

void add_shift_register_records(op_record_list& out);
void add_shift_memory_records(op_record_list& out);

// Entry n of each width has the top n bits of the width set; from n = width on, all bits.
struct shift_masks {
    uint8_t byte[65];
    uint16_t word[65];
    uint32_t longword[65];
};

constexpr shift_masks make_shift_masks()
{
    shift_masks t{};
    for (int n = 0; n <= 64; ++n) {
        t.byte[n] = uint8_t(n >= 8 ? 0xFF : 0xFF00 >> n);
        t.word[n] = uint16_t(n >= 16 ? 0xFFFF : 0xFFFF0000u >> n);
        t.longword[n] = n >= 32 ? 0xFFFFFFFFu : uint32_t(0xFFFFFFFF00000000ull >> n);
    }
    return t;
}

inline constexpr shift_masks shift_mask_table = make_shift_masks();

namespace shift_family {

// The type field, opcode bits 4-3 (register forms) or 10-9 (memory forms).
enum class shift_type { as, ls, rox, ro };

template <int Bytes>
inline uint32_t shift_mask(uint32_t n)
{
    if constexpr (Bytes == 1)
        return shift_mask_table.byte[n];
    else if constexpr (Bytes == 2)
        return shift_mask_table.word[n];
    else
        return shift_mask_table.longword[n];
}

// X and C together, as the bit-8 words they are kept in.
inline void set_extend_and_carry(mc68000& c, uint32_t bit)
{
    c.flag_x = c.flag_c = bit << 8;
}

// ASL and LSL by 1 <= n <= MaxCount places; sets X, C and V.
template <bool Arithmetic, int Bytes, int MaxCount>
inline uint32_t shift_left(mc68000& c, uint32_t operand, uint32_t n)
{
    constexpr uint32_t width = 8 * Bytes;
    if constexpr (MaxCount >= int(width)) {
        if (n >= width) {
            set_extend_and_carry(c, n == width ? operand & 1 : 0);
            c.flag_v = Arithmetic && operand != 0 ? 0x80 : 0;
            return 0;
        }
    }
    set_extend_and_carry(c, (operand >> (width - n)) & 1);
    if constexpr (Arithmetic) {
        // V when the bits that pass through the sign position are not all equal.
        const uint32_t passing = shift_mask<Bytes>(n + 1);
        const uint32_t bits = operand & passing;
        c.flag_v = bits != 0 && bits != passing ? 0x80 : 0;
    } else {
        c.flag_v = 0;
    }
    return (operand << n) & size_mask<Bytes>;
}

// ASR and LSR by 1 <= n <= MaxCount places; sets X, C and V.
template <bool Arithmetic, int Bytes, int MaxCount>
inline uint32_t shift_right(mc68000& c, uint32_t operand, uint32_t n)
{
    constexpr uint32_t width = 8 * Bytes;
    const uint32_t sign = operand >> (width - 1);
    c.flag_v = 0;
    if constexpr (MaxCount >= int(width)) {
        if (n >= width) {
            if constexpr (Arithmetic) {
                set_extend_and_carry(c, sign);
                return sign ? size_mask<Bytes> : 0;
            } else {
                set_extend_and_carry(c, n == width ? sign : 0);
                return 0;
            }
        }
    }
    set_extend_and_carry(c, (operand >> (n - 1)) & 1);
    const uint32_t shifted = operand >> n;
    return Arithmetic && sign ? shifted | shift_mask<Bytes>(n) : shifted;
}

// ROL and ROR by n >= 1 places (modulo the width); sets C and V, leaves X.
template <bool Left, int Bytes>
inline uint32_t rotate(mc68000& c, uint32_t operand, uint32_t n)
{
    constexpr uint32_t width = 8 * Bytes;
    const uint32_t r = n & (width - 1);
    uint32_t result = operand;
    if (r != 0)
        result = Left ? (operand << r | operand >> (width - r)) : (operand >> r | operand << (width - r));
    result &= size_mask<Bytes>;
    c.flag_c = (Left ? result & 1 : result >> (width - 1)) << 8;
    c.flag_v = 0;
    return result;
}

// ROXL and ROXR: X above the operand makes a value one bit wider, rotated by n modulo that width.
template <bool Left, int Bytes>
inline uint32_t rotate_extend(mc68000& c, uint32_t operand, uint32_t n)
{
    constexpr uint32_t width = 8 * Bytes + 1;
    const uint32_t r = n % width;
    c.flag_v = 0;
    if (r == 0) {
        c.flag_c = c.flag_x;
        return operand;
    }
    const uint64_t all = (uint64_t(1) << width) - 1;
    const uint64_t value = uint64_t((c.flag_x >> 8) & 1) << (width - 1) | operand;
    const uint64_t rotated =
        (Left ? (value << r | value >> (width - r)) : (value >> r | value << (width - r))) & all;
    set_extend_and_carry(c, uint32_t(rotated >> (width - 1)));
    return uint32_t(rotated) & size_mask<Bytes>;
}

// One shift or rotate of an operand by 0 <= n <= MaxCount places, with all five flags.
template <shift_type T, bool Left, int Bytes, int MaxCount>
inline uint32_t shift_operand(mc68000& c, uint32_t operand, uint32_t n)
{
    uint32_t result;
    if (MaxCount > 8 && n == 0) {
        // Only a count register gives 0: the operand stays, X stays, C is cleared (X for ROX).
        result = operand;
        c.flag_v = 0;
        c.flag_c = T == shift_type::rox ? c.flag_x : 0;
    } else if constexpr (T == shift_type::as || T == shift_type::ls) {
        constexpr bool arithmetic = T == shift_type::as;
        result = Left ? shift_left<arithmetic, Bytes, MaxCount>(c, operand, n)
                      : shift_right<arithmetic, Bytes, MaxCount>(c, operand, n);
    } else if constexpr (T == shift_type::ro) {
        result = rotate<Left, Bytes>(c, operand, n);
    } else {
        result = rotate_extend<Left, Bytes>(c, operand, n);
    }
    c.flag_n = result >> sign_to_bit7<Bytes>;
    c.flag_not_z = result;
    return result;
}

constexpr const char* type_names[] = {"as", "ls", "rox", "ro"};

inline std::string mnemonic(shift_type t, bool left)
{
    return std::string(type_names[int(t)]) + (left ? "l" : "r");
}

}  // namespace shift_family
