// EOR Dn,<ea>, NOT <ea>, and ANDI, ORI, EORI #<data>,<ea>: 130 records.
#include "ops_logical.h"

namespace {

using namespace logical_family;

template <int Bytes>
void add_eor_not_imm(op_record_list& out)
{
    // Each alterable mode of the size gets five records: EOR Dn,<ea>, NOT, ANDI, ORI and EORI. All
    // five share the size and mode bits and the 68020 cost.
    for_each_mode(alterable_modes_of<Bytes>{}, [&]<mode M>() {
        const uint16_t size = uint16_t(size_field(Bytes) << 6 | mode_field(M));
        const uint8_t cycles020 = modify_cycles_68020(M);

        // A register destination costs 4, or 8 for long. A memory destination takes the
        // read-and-write-back cost.
        const uint8_t eor = uint8_t(M == mode::dn ? (Bytes == 4 ? 8 : 4) : memory_modify_cycles(M, Bytes));
        add_record(out, op_logic_dn_ea<logic::eor, Bytes, M>, ea_record_mask(M, 0x0E00),
                   uint16_t(0xB100 | size), {eor, eor, cycles020},
                   op_name("eor", Bytes, {"dn", mode_name(M)}));

        // NOT.L Dn costs 6, while EOR.L Dn,Dn costs 8.
        const uint8_t not_ = uint8_t(M == mode::dn ? (Bytes == 4 ? 6 : 4) : memory_modify_cycles(M, Bytes));
        add_record(out, op_not<Bytes, M>, ea_record_mask(M), uint16_t(0x4600 | size), {not_, not_, cycles020},
                   op_name("not", Bytes, {mode_name(M)}));

        // The operation is a template parameter of op_logic_imm, so this lambda is called once per
        // operation with an explicit template argument.
        auto add_immediate = [&]<logic Op>() {
            const uint8_t cycles = uint8_t(immediate_cycles(Op, M, Bytes));
            add_record(out, op_logic_imm<Op, Bytes, M>, ea_record_mask(M), uint16_t(imm_base(Op) | size),
                       {cycles, cycles, cycles020},
                       op_name((std::string(mnemonic(Op)) + "i").c_str(), Bytes, {mode_name(M)}));
        };
        add_immediate.template operator()<logic::and_>();
        add_immediate.template operator()<logic::or_>();
        add_immediate.template operator()<logic::eor>();
    });
}

}  // namespace

void add_logical_eor_not_imm_records(op_record_list& out)
{
    // The records are appended size by size (1, 2, then 4), and within each size in the order of
    // the modes.
    add_eor_not_imm<1>(out);
    add_eor_not_imm<2>(out);
    add_eor_not_imm<4>(out);
}
