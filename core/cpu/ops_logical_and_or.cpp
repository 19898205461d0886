// AND and OR in both directions: 116 records.
#include "ops_logical.h"

namespace {

using namespace logical_family;

// For each operation and size, this adds <ea>,Dn records over the data modes, costed by
// ea_dn_cycles. It also adds Dn,<ea> records over the memory-alterable modes, costed as a read
// followed by a write back.
template <logic Op, int Bytes>
void add_and_or(op_record_list& out)
{
    for_each_mode(data_modes_of<Bytes>{}, [&]<mode M>() {
        const uint8_t cycles = uint8_t(ea_dn_cycles(M, Bytes));
        add_record(out, op_logic_ea_dn<Op, Bytes, M>, ea_record_mask(M, 0x0E00),
                   uint16_t(ea_dn_base(Op) | size_field(Bytes) << 6 | mode_field(M)),
                   {cycles, cycles, register_cycles_68020(M)},
                   op_name(mnemonic(Op), Bytes, {mode_name(M), "dn"}));
    });
    // Because only memory modes are listed, the Dn,<ea> direction never gets a register
    // destination, and a register result always comes from the <ea>,Dn records.
    for_each_mode(memory_alterable_modes_of<Bytes>{}, [&]<mode M>() {
        const uint8_t cycles = uint8_t(memory_modify_cycles(M, Bytes));
        add_record(out, op_logic_dn_ea<Op, Bytes, M>, ea_record_mask(M, 0x0E00),
                   uint16_t(dn_ea_base(Op) | size_field(Bytes) << 6 | mode_field(M)),
                   {cycles, cycles, modify_cycles_68020(M)},
                   op_name(mnemonic(Op), Bytes, {"dn", mode_name(M)}));
    });
}

}  // namespace

void add_logical_and_or_records(op_record_list& out)
{
    // The records are appended in call order: AND for sizes 1, 2 and 4, then OR for the same
    // sizes.
    add_and_or<logic::and_, 1>(out);
    add_and_or<logic::and_, 2>(out);
    add_and_or<logic::and_, 4>(out);
    add_and_or<logic::or_, 1>(out);
    add_and_or<logic::or_, 2>(out);
    add_and_or<logic::or_, 4>(out);
}
