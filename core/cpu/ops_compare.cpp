// CMP, CMPA, CMPI, CMPM and TST: flags only, no result stored and X untouched.
#include "ops_arith.h"

namespace {

using namespace arith;

template <int Bytes>
void compare(mc68000& c, uint32_t s, uint32_t d)
{
    set_compare_flags<Bytes>(c, s, d, d - s);
}

// Forms that only the 68EC020 and 68020 accept: PC-relative CMPI, and TST of an address
// register, a PC-relative operand or an immediate.
template <mode M>
constexpr bool only_68020(bool tst)
{
    return M == mode::pcdisp || M == mode::pcindex || (tst && (M == mode::an || M == mode::imm));
}

// Raises the illegal-instruction exception for a form the model lacks, before anything is read.
template <bool Only68020>
bool refused_by_model(mc68000& c)
{
    if constexpr (Only68020) {
        if (!c.model_68020_up()) {
            c.exception_illegal();
            return true;
        }
    }
    return false;
}

// CMP ea,Dn.
template <int Bytes, mode M>
void op_cmp(mc68000& c)
{
    const uint32_t s = operand<M, Bytes>::read(c);
    compare<Bytes>(c, s, operand<mode::dn, Bytes, field::high>::read(c));
}

// CMPA ea,An: always a long comparison, a word source sign-extended.
template <int Bytes, mode M>
void op_cmpa(mc68000& c)
{
    const uint32_t read = operand<M, Bytes>::read(c);
    compare<4>(c, Bytes == 2 ? sext16(read) : read, c.reg_da[8 + register_number<field::high>(c)]);
}

// CMPI #data,ea: the immediate comes before the destination's extension words.
template <int Bytes, mode M>
void op_cmpi(mc68000& c)
{
    if (refused_by_model<only_68020<M>(false)>(c)) return;
    const uint32_t s = operand<mode::imm, Bytes>::read(c);
    compare<Bytes>(c, s, operand<M, Bytes>::read(c));
}

// CMPM (Ay)+,(Ax)+: Ay is stepped and read first, then Ax.
template <int Bytes, mode Source, mode Destination>
void op_cmpm(mc68000& c)
{
    const uint32_t s = operand<Source, Bytes>::read(c);
    compare<Bytes>(c, s, operand<Destination, Bytes, field::high>::read(c));
}

template <int Bytes, mode M>
void op_tst(mc68000& c)
{
    if (refused_by_model<only_68020<M>(true)>(c)) return;
    set_logic_flags<Bytes>(c, operand<M, Bytes>::read(c));
}

void add_cmp_records(op_record_list& out)
{
    for_each_size([&]<int Bytes>() {
        for_each_mode(modes_for_size<Bytes, byte_data_modes, all_source_modes>(), [&]<mode M>() {
            const uint8_t cycles = plus_ea_cycles(Bytes == 4 ? 6 : 4, M, Bytes);
            add_record(out, op_cmp<Bytes, M>, ea_record_mask(M, 0x0E00),
                       uint16_t(0xB000 | size_field(Bytes) << 6 | mode_field(M)),
                       {cycles, cycles, register_cycles_68020(M)},
                       op_name("cmp", Bytes, {mode_name(M), "dn"}));
        });
    });
}

void add_cmpa_records(op_record_list& out)
{
    auto add_size = [&]<int Bytes>() {
        for_each_mode(all_source_modes{}, [&]<mode M>() {
            const uint8_t cycles = plus_ea_cycles(6, M, Bytes);
            add_record(out, op_cmpa<Bytes, M>, ea_record_mask(M, 0x0E00),
                       uint16_t((Bytes == 4 ? 0xB1C0 : 0xB0C0) | mode_field(M)),
                       {cycles, cycles, register_cycles_68020(M)},
                       op_name("cmpa", Bytes, {mode_name(M), "an"}));
        });
    };
    add_size.template operator()<2>();
    add_size.template operator()<4>();
}

// 68000 and 68010 cycles of a form the 68000 lacks are 0: the illegal-instruction exception's
// cost replaces them.
template <mode M>
cycle_columns cycles_unless_68020_only(bool tst, uint8_t cycles, uint8_t cycles68020)
{
    return only_68020<M>(tst) ? cycle_columns{0, 0, cycles68020} : cycle_columns{cycles, cycles, cycles68020};
}

void add_cmpi_records(op_record_list& out)
{
    for_each_size([&]<int Bytes>() {
        using byte_modes = decltype(byte_data_alterable_modes{} + pc_relative_modes{});
        using word_long_modes = decltype(data_alterable_modes{} + pc_relative_modes{});
        for_each_mode(modes_for_size<Bytes, byte_modes, word_long_modes>(), [&]<mode M>() {
            const uint8_t cycles = operand_cycles(M, Bytes, {8, 8}, {14, 12});
            add_record(out, op_cmpi<Bytes, M>, ea_record_mask(M),
                       uint16_t(0x0C00 | size_field(Bytes) << 6 | mode_field(M)),
                       cycles_unless_68020_only<M>(false, cycles, register_cycles_68020(M)),
                       op_name("cmpi", Bytes, {mode_name(M)}));
        });
    });
}

void add_cmpm_records(op_record_list& out)
{
    for_each_size([&]<int Bytes>() {
        const uint8_t cycles = Bytes == 4 ? 20 : 12;
        add_record(out, op_cmpm<Bytes, mode::postinc, mode::postinc>, 0xF1F8,
                   uint16_t(0xB108 | size_field(Bytes) << 6), {cycles, cycles, 9},
                   op_name("cmpm", Bytes, {"postinc", "postinc"}));
    });
    // Bytes through A7 step it by 2: Ay = A7, Ax = A7, or both.
    add_record(out, op_cmpm<1, mode::postinc7, mode::postinc>, 0xF1FF, 0xB10F, {12, 12, 9},
               "op_cmpm_b_postinc7_postinc");
    add_record(out, op_cmpm<1, mode::postinc, mode::postinc7>, 0xFFF8, 0xBF08, {12, 12, 9},
               "op_cmpm_b_postinc_postinc7");
    add_record(out, op_cmpm<1, mode::postinc7, mode::postinc7>, 0xFFFF, 0xBF0F, {12, 12, 9},
               "op_cmpm_b_postinc7_postinc7");
}

void add_tst_records(op_record_list& out)
{
    for_each_size([&]<int Bytes>() {
        for_each_mode(modes_for_size<Bytes, byte_data_modes, all_source_modes>(), [&]<mode M>() {
            add_record(
                out, op_tst<Bytes, M>, ea_record_mask(M),
                uint16_t(0x4A00 | size_field(Bytes) << 6 | mode_field(M)),
                cycles_unless_68020_only<M>(true, plus_ea_cycles(4, M, Bytes), register_cycles_68020(M)),
                op_name("tst", Bytes, {mode_name(M)}));
        });
    });
}

}  // namespace

void add_compare_records(op_record_list& out)
{
    add_cmp_records(out);
    add_cmpa_records(out);
    add_cmpi_records(out);
    add_cmpm_records(out);
    add_tst_records(out);
}
