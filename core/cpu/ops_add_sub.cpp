// ADD and SUB between a data register and an operand, in both directions.
#include "ops_arith.h"

namespace {

using namespace arith;

// ADD, SUB ea,Dn.
template <bool Subtract, int Bytes, mode M>
void op_to_register(mc68000& c)
{
    // The source is read before Dn, so any extension words or address-register step of the source
    // come before the register is touched.
    const uint32_t s = operand<M, Bytes>::read(c);
    using dn = operand<mode::dn, Bytes, field::high>;
    // Dn is the register in opcode bits 11-9; only its low `Bytes` bytes are replaced by the
    // result.
    dn::write(c, add_or_subtract<Subtract, Bytes>(c, s, dn::read(c)));
}

// ADD, SUB Dn,ea: Dn is taken before the destination is read.
template <bool Subtract, int Bytes, mode M>
void op_to_memory(mc68000& c)
{
    const uint32_t s = operand<mode::dn, Bytes, field::high>::read(c);
    // The destination address is formed once inside modify_operand, so (An)+ and -(An) step An
    // once even though memory is both read and written.
    modify_operand<M, Bytes>(c, [&](uint32_t d) { return add_or_subtract<Subtract, Bytes>(c, s, d); });
}

template <bool Subtract, int Bytes>
void add_size_records(op_record_list& out)
{
    const char* mnemonic = Subtract ? "sub" : "add";
    const uint16_t base = uint16_t((Subtract ? 0x9000 : 0xD000) | size_field(Bytes) << 6);

    // Byte sources leave out An.
    for_each_mode(modes_for_size<Bytes, byte_data_modes, all_source_modes>(), [&]<mode M>() {
        const uint8_t cycles = add_to_register_cycles(Bytes == 4 ? 6 : 4, M, Bytes);
        add_record(out, op_to_register<Subtract, Bytes, M>, ea_record_mask(M, 0x0E00),
                   uint16_t(base | mode_field(M)), {cycles, cycles, register_cycles_68020(M)},
                   op_name(mnemonic, Bytes, {mode_name(M), "dn"}));
    });
    // Bit 8 (0x0100) selects the Dn,ea direction, which allows only memory destinations.
    for_each_mode(
        modes_for_size<Bytes, byte_memory_alterable_modes, memory_alterable_modes>(), [&]<mode M>() {
            const uint8_t cycles = operand_cycles(M, Bytes, {0, 8}, {0, 12});  // memory destinations only
            add_record(out, op_to_memory<Subtract, Bytes, M>, ea_record_mask(M, 0x0E00),
                       uint16_t(base | 0x0100 | mode_field(M)), {cycles, cycles, modify_cycles_68020(M)},
                       op_name(mnemonic, Bytes, {"dn", mode_name(M)}));
        });
}

}  // namespace

void add_add_sub_records(op_record_list& out)
{
    // All ADD records are added before any SUB record.
    for_each_size([&]<int Bytes>() { add_size_records<false, Bytes>(out); });
    for_each_size([&]<int Bytes>() { add_size_records<true, Bytes>(out); });
}
