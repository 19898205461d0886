// The bit-field instructions of the 68EC020 and 68020: BFTST, BFEXTU, BFCHG, BFEXTS, BFCLR, BFFFO,
// BFSET and BFINS. A field of 1 to 32 bits lies in a data register (wrapping from bit 0 to bit 31)
// or in memory, where it starts at a signed bit offset from the base address and may span five
// bytes.
#include <bit>

#include "opcode_table.h"
#include "operand.h"

namespace {

// The operation, opcode bits 10-8.
enum class bf_op { tst, extu, chg, exts, clr, ffo, set, ins };

constexpr const char* mnemonics[] = {"bftst", "bfextu", "bfchg", "bfexts",
                                     "bfclr", "bfffo",  "bfset", "bfins"};

constexpr bool changes_field(bf_op op)
{
    return op == bf_op::chg || op == bf_op::clr || op == bf_op::set || op == bf_op::ins;
}

// Offset, width and Dn of the extension word.
struct field_spec {
    int32_t offset;  // 0-31 immediate, or a data register taken as signed
    uint32_t width;  // 1-32
    uint32_t& dn;    // destination of BFEXTU, BFEXTS, BFFFO; source of BFINS
};

field_spec decode(mc68000& c, uint32_t word)
{
    const int32_t offset = (word & 0x800) ? int32_t(c.reg_da[(word >> 6) & 7]) : int32_t((word >> 6) & 31);
    const uint32_t width_bits = (word & 0x20) ? c.reg_da[word & 7] : word;
    return {offset, ((width_bits - 1) & 31) + 1, c.reg_da[(word >> 12) & 7]};
}

// The top `width` bits of a long set.
uint32_t top_mask(uint32_t width)
{
    return 0xFFFFFFFFu << (32 - width);
}

// Sets the flags from a field aligned to the top of 32 bits: N its top bit, Z when it is 0; V and
// C cleared, X kept. Every operation but BFINS then stores its result in Dn.
template <bf_op Op>
void test_and_extract(mc68000& c, const field_spec& f, uint32_t field_top, int32_t ffo_offset)
{
    const uint32_t value = field_top >> (32 - f.width);
    c.flag_n = field_top >> 24;
    c.flag_not_z = value;
    c.flag_v = 0;
    c.flag_c = 0;
    if constexpr (Op == bf_op::extu)
        f.dn = value;
    else if constexpr (Op == bf_op::exts)
        f.dn = uint32_t(int32_t(field_top) >> (32 - f.width));
    else if constexpr (Op == bf_op::ffo)
        f.dn = uint32_t(ffo_offset) + (field_top ? uint32_t(std::countl_zero(field_top)) : f.width);
}

// BFINS takes its flags from the inserted value, the low `width` bits of Dn.
void test_inserted(mc68000& c, uint32_t inserted_top, uint32_t width)
{
    c.flag_n = inserted_top >> 24;
    c.flag_not_z = inserted_top >> (32 - width);
    c.flag_v = 0;
    c.flag_c = 0;
}

// The changing operations on any bit string: `mask` marks the field, `inserted` holds BFINS's bits
// in place.
template <bf_op Op, typename T>
T change(T bits, T mask, T inserted)
{
    if constexpr (Op == bf_op::chg)
        return bits ^ mask;
    else if constexpr (Op == bf_op::clr)
        return bits & ~mask;
    else if constexpr (Op == bf_op::set)
        return bits | mask;
    else
        return (bits & ~mask) | (inserted & mask);
}

template <bf_op Op>
void register_field(mc68000& c, const field_spec& f)
{
    uint32_t& dy = c.reg_da[c.reg_ir & 7];
    const uint32_t o = uint32_t(f.offset) & 31;
    const uint32_t top = top_mask(f.width);
    if constexpr (Op == bf_op::ins) {
        const uint32_t inserted_top = f.dn << (32 - f.width);  // Dn read before Dy is written
        test_inserted(c, inserted_top, f.width);
        dy = change<Op>(dy, std::rotr(top, int(o)), std::rotr(inserted_top, int(o)));
    } else {
        test_and_extract<Op>(c, f, std::rotl(dy, int(o)) & top, int32_t(o));
        if constexpr (changes_field(Op)) dy = change<Op>(dy, std::rotr(top, int(o)), 0u);
    }
}

// In memory the field is read as the long at A (the byte holding its first bit) and, when it runs
// past that long, the byte at A + 4: a 40-bit string whose bit 39 is bit 7 of the byte at A. A
// changing operation writes the long back before it reads that fifth byte.
template <bf_op Op, mode M>
void memory_field(mc68000& c, const field_spec& f)
{
    const uint32_t base = operand<M, 4>::address(c);
    const uint32_t a = base + uint32_t(f.offset >> 3);
    const uint32_t b = uint32_t(f.offset) & 7;
    const bool five_bytes = b + f.width > 32;
    const uint64_t mask = (uint64_t(top_mask(f.width)) << 8) >> b;
    const uint32_t inserted_top = f.dn << (32 - f.width);
    const uint64_t inserted = (uint64_t(inserted_top) << 8) >> b;

    uint64_t bits = uint64_t(c.read_32(a)) << 8;
    if constexpr (changes_field(Op)) c.write_32(a, uint32_t(change<Op>(bits, mask, inserted) >> 8));
    if (five_bytes) {
        bits |= c.read_8(a + 4);
        if constexpr (changes_field(Op)) c.write_8(a + 4, uint32_t(change<Op>(bits, mask, inserted) & 0xFF));
    }

    if constexpr (Op == bf_op::ins)
        test_inserted(c, inserted_top, f.width);
    else
        test_and_extract<Op>(c, f, uint32_t(((bits & mask) << b) >> 8), f.offset);
}

template <bf_op Op, mode M>
void op_bitfield(mc68000& c)
{
    if (!c.model_68020_up()) {
        c.exception_illegal();
        return;
    }
    const field_spec f = decode(c, c.read_imm_16());
    if constexpr (M == mode::dn)
        register_field<Op>(c, f);
    else
        memory_field<Op, M>(c, f);
}

// Estimates of the 68020's times (its column is stored but never timed): register, then memory
// before the address time.
constexpr uint8_t register_cycles[] = {6, 8, 12, 8, 12, 18, 12, 10};
constexpr uint8_t memory_cycles[] = {13, 15, 20, 15, 20, 28, 20, 17};

template <bf_op Op>
void add_bitfield_records(op_record_list& out)
{
    using changing_modes = modes<mode::dn, mode::ind, mode::disp, mode::index, mode::absw, mode::absl>;
    using reading_modes = decltype(changing_modes{} + pc_relative_modes{});
    using op_modes = std::conditional_t<changes_field(Op), changing_modes, reading_modes>;
    for_each_mode(op_modes{}, [&]<mode M>() {
        const int t = int(Op);
        const uint8_t cycles020 =
            M == mode::dn ? register_cycles[t] : uint8_t(memory_cycles[t] + ea_cycles_68020(M));
        add_record(out, op_bitfield<Op, M>, ea_record_mask(M), uint16_t(0xE8C0 | t << 8 | mode_field(M)),
                   {0, 0, cycles020}, std::string("op_") + mnemonics[t] + "_" + mode_name(M));
    });
}

}  // namespace

void add_bit_field_records(op_record_list& out)
{
    for_each_index<8>([&]<int T>() { add_bitfield_records<bf_op(T)>(out); });
}
