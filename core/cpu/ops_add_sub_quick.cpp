// ADDA, SUBA, ADDI, SUBI, ADDQ and SUBQ.
#include "ops_arith.h"

namespace {

using namespace arith;

uint32_t& destination_address_register(mc68000& c)
{
    return c.reg_da[8 + register_number<field::high>(c)];
}

// ADDA, SUBA ea,An: all 32 bits of An, a word source sign-extended; no flag changes. The source
// is read first, so that a source mode that steps An itself is seen by the sum.
template <bool Subtract, int Bytes, mode M>
void op_address(mc68000& c)
{
    const uint32_t read = operand<M, Bytes>::read(c);
    const uint32_t s = Bytes == 2 ? sext16(read) : read;
    uint32_t& an = destination_address_register(c);
    an = Subtract ? an - s : an + s;
}

// ADDI, SUBI #data,ea: the immediate comes before the destination's extension words.
template <bool Subtract, int Bytes, mode M>
void op_immediate(mc68000& c)
{
    const uint32_t s = operand<mode::imm, Bytes>::read(c);
    modify_operand<M, Bytes>(c, [&](uint32_t d) { return add_or_subtract<Subtract, Bytes>(c, s, d); });
}

// The data of ADDQ and SUBQ: bits 11-9, with 0 standing for 8.
uint32_t quick_data(const mc68000& c)
{
    return (((c.reg_ir >> 9) - 1) & 7) + 1;
}

template <bool Subtract, int Bytes, mode M>
void op_quick(mc68000& c)
{
    const uint32_t s = quick_data(c);
    modify_operand<M, Bytes>(c, [&](uint32_t d) { return add_or_subtract<Subtract, Bytes>(c, s, d); });
}

// ADDQ, SUBQ #q,An, word and long alike: all 32 bits, no flag changes.
template <bool Subtract>
void op_quick_address(mc68000& c)
{
    uint32_t& an = c.reg_da[8 + (c.reg_ir & 7)];
    an = Subtract ? an - quick_data(c) : an + quick_data(c);
}

template <bool Subtract>
void add_address_records(op_record_list& out)
{
    const char* mnemonic = Subtract ? "suba" : "adda";
    const uint16_t base = Subtract ? 0x90C0 : 0xD0C0;
    auto add_size = [&]<int Bytes>() {
        for_each_mode(all_source_modes{}, [&]<mode M>() {
            const uint8_t cycles = add_to_register_cycles(Bytes == 4 ? 6 : 8, M, Bytes);
            add_record(out, op_address<Subtract, Bytes, M>, ea_record_mask(M, 0x0E00),
                       uint16_t(base | (Bytes == 4 ? 0x0100 : 0) | mode_field(M)),
                       {cycles, cycles, register_cycles_68020(M)},
                       op_name(mnemonic, Bytes, {mode_name(M), "an"}));
        });
    };
    add_size.template operator()<2>();
    add_size.template operator()<4>();
}

template <bool Subtract>
void add_immediate_records(op_record_list& out)
{
    const char* mnemonic = Subtract ? "subi" : "addi";
    for_each_size([&]<int Bytes>() {
        const uint16_t base = uint16_t((Subtract ? 0x0400 : 0x0600) | size_field(Bytes) << 6);
        for_each_mode(modes_for_size<Bytes, byte_data_alterable_modes, data_alterable_modes>(),
                      [&]<mode M>() {
                          const uint8_t cycles = operand_cycles(M, Bytes, {8, 12}, {16, 20});
                          add_record(out, op_immediate<Subtract, Bytes, M>, ea_record_mask(M),
                                     uint16_t(base | mode_field(M)), {cycles, cycles, modify_cycles_68020(M)},
                                     op_name(mnemonic, Bytes, {mode_name(M)}));
                      });
    });
}

template <bool Subtract>
void add_quick_records(op_record_list& out)
{
    const char* mnemonic = Subtract ? "subq" : "addq";
    using word_long_modes = decltype(modes<mode::dn, mode::an>{} + memory_alterable_modes{});
    for_each_size([&]<int Bytes>() {
        const uint16_t base = uint16_t((Subtract ? 0x5100 : 0x5000) | size_field(Bytes) << 6);
        for_each_mode(modes_for_size<Bytes, byte_data_alterable_modes, word_long_modes>(), [&]<mode M>() {
            const uint16_t mask = ea_record_mask(M, 0x0E00), match = uint16_t(base | mode_field(M));
            if constexpr (M == mode::an) {
                // One handler serves the word and the long record.
                add_record(out, op_quick_address<Subtract>, mask, match, {8, 8, 2},
                           std::string("op_") + mnemonic + "_q_an");
            } else {
                const uint8_t cycles = operand_cycles(M, Bytes, {4, 8}, {8, 12});
                add_record(out, op_quick<Subtract, Bytes, M>, mask, match,
                           {cycles, cycles, modify_cycles_68020(M)},
                           op_name(mnemonic, Bytes, {"q", mode_name(M)}));
            }
        });
    });
}

}  // namespace

void add_add_sub_quick_records(op_record_list& out)
{
    add_address_records<false>(out);
    add_address_records<true>(out);
    add_immediate_records<false>(out);
    add_immediate_records<true>(out);
    add_quick_records<false>(out);
    add_quick_records<true>(out);
}
