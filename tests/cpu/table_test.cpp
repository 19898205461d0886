// The opcode records and the dispatch and cycle tables built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "opcode_table.h"
#include "test_bus.h"

namespace {

// Built once for the whole test program; every test here inspects these tables without changing
// them.
const opcode_tables& tables = shared_opcode_tables();

std::string record_name(uint32_t opcode)
{
    // A null record means no record claims the opcode; the dispatch rows expect "(none)" for
    // those.
    const op_handler_entry* r = tables.record[opcode];
    return r ? r->name : "(none)";
}

bool family_registered(const std::string& family)
{
    // A linear search of the registered names.
    const auto& f = registered_families();
    return std::find(f.begin(), f.end(), family) != f.end();
}

// Records of the whole table per mask class.
std::map<uint16_t, int> class_counts()
{
    std::map<uint16_t, int> counts;
    // Keyed by mask, so the map lists the classes in ascending mask order, as the expected map in
    // FullTableCounts does.
    for (const op_handler_entry& r : opcode_records()) ++counts[r.mask];
    return counts;
}

}  // namespace

TEST(OpcodeTable, NoTwoRecordsOfOneClassShareAnOpcode)
{
    // Keyed by mask and opcode: records of different classes may cover the same opcode, and only a
    // clash within one class fails.
    std::map<std::pair<uint16_t, uint32_t>, std::string> owner;
    for (const op_handler_entry& r : opcode_records()) {
        // Every record is tested against all 65536 opcodes, so this test does about 1962 × 65536
        // mask checks.
        for (uint32_t opcode = 0; opcode < 0x10000; ++opcode) {
            if ((opcode & r.mask) != r.match) continue;
            // emplace fails on a pair already owned; it then points at the earlier owner, whose
            // name goes in the message.
            auto [it, fresh] = owner.emplace(std::make_pair(r.mask, opcode), r.name);
            EXPECT_TRUE(fresh) << std::hex << opcode << ": " << r.name << " and " << it->second;
        }
    }
}

TEST(OpcodeTable, EveryRecordMaskIsAClassAndItsMatchLiesInsideIt)
{
    for (const op_handler_entry& r : opcode_records()) {
        EXPECT_GE(mask_class_rank(r.mask), 0) << r.name;
        // A match bit outside the mask could never equal opcode & mask, so such a record would
        // reach no opcode at all.
        EXPECT_EQ(r.match & ~r.mask, 0) << r.name;
    }
}

TEST(OpcodeTable, MoveAndMoveaReachExactlyTheValidOpcodes)
{
    // opcode >> 12 is 1, 2 or 3 across 0x1000 to 0x3FFF, so per_size[0] stays unused.
    int per_size[4] = {};
    // An opcode counts as reached when its jump entry is anything other than op_illegal.
    for (uint32_t opcode = 0x1000; opcode < 0x4000; ++opcode)
        if (tables.jump[opcode] != &op_illegal) ++per_size[opcode >> 12];
    EXPECT_EQ(per_size[1], 2650);  // byte
    EXPECT_EQ(per_size[3], 3538);  // word
    EXPECT_EQ(per_size[2], 3538);  // long
    // The sum, 2650 + 3538 + 3538 = 9726, is checked too, so a change shows up in both the size
    // line and the total.
    EXPECT_EQ(per_size[1] + per_size[2] + per_size[3], 9726);
}

struct dispatch_case {
    uint16_t opcode;
    const char* record;
};

// Google Test calls this to print a parameter, so a failing row is named by its opcode in hex.
void PrintTo(const dispatch_case& c, std::ostream* os)
{
    *os << std::hex << c.opcode;
}

class Dispatch : public testing::TestWithParam<dispatch_case> {};

TEST_P(Dispatch, OpcodeGoesToItsRecord)
{
    EXPECT_EQ(record_name(GetParam().opcode), GetParam().record);
}

// Each row names the record the shared tables hold for one opcode. Comparing names rather than
// handler pointers also tells apart records that share a handler, such as op_lea_l_ind_an serving
// MOVEA.L.
INSTANTIATE_TEST_SUITE_P(
    Opcodes, Dispatch,
    testing::Values(
        // Byte forms through A7 replace the general (An)+ and -(An) records.
        dispatch_case{0x101F, "op_move_b_postinc7_dn"}, dispatch_case{0x1018, "op_move_b_postinc_dn"},
        dispatch_case{0x1F00, "op_move_b_dn_predec7"}, dispatch_case{0x33FC, "op_move_w_imm_absl"},
        dispatch_case{0x3058, "op_movea_w_postinc_an"}, dispatch_case{0x2E48, "op_lea_l_ind_an"},
        dispatch_case{0x307C, "op_lea_l_absw_an"}, dispatch_case{0x227C, "op_lea_l_absl_an"},
        dispatch_case{0x3E1F, "op_move_w_postinc_dn"}, dispatch_case{0x11C0, "op_move_b_dn_absw"},
        dispatch_case{0x15C0, "(none)"}, dispatch_case{0x1008, "(none)"}, dispatch_case{0x103D, "(none)"},
        dispatch_case{0x1040, "(none)"},
        // Displacement bytes 0x00 and 0xFF select the word and long branches.
        dispatch_case{0x6700, "op_beq_w"}, dispatch_case{0x67FF, "op_beq_l"},
        dispatch_case{0x67FE, "op_beq_s"}, dispatch_case{0x6000, "op_bra_w"},
        dispatch_case{0x60FE, "op_bra_s"}, dispatch_case{0x61FF, "op_bsr_l"}, dispatch_case{0x51C8, "op_dbf"},
        dispatch_case{0x4EF0, "op_jmp_index"}, dispatch_case{0x4EBB, "op_jsr_pcindex"},
        dispatch_case{0x4E75, "op_rts"}, dispatch_case{0x4E74, "op_rtd"},
        // Scc, traps, unassigned opcodes.
        dispatch_case{0x57C3, "op_seq_b_dn"}, dispatch_case{0x56DF, "op_sne_b_postinc7"},
        dispatch_case{0x50FC, "op_trapt"}, dispatch_case{0x55FA, "op_trapcs_w"},
        dispatch_case{0x4E4F, "op_trap"}, dispatch_case{0x4AFC, "op_illegal"},
        dispatch_case{0x484F, "op_illegal"}, dispatch_case{0x4AFB, "(none)"},
        dispatch_case{0xA123, "op_line1010"}, dispatch_case{0xF100, "op_line1111"},
        dispatch_case{0xF200, "op_coprocessor"}, dispatch_case{0xF2BF, "op_coprocessor"},
        dispatch_case{0xF04F, "op_coprocessor"}, dispatch_case{0xF07B, "op_coprocessor"},
        // Status, address and register moves.
        dispatch_case{0x46FC, "op_move_w_imm_sr"}, dispatch_case{0x42C0, "op_move_w_ccr_dn"},
        dispatch_case{0x4E6F, "op_move_l_usp_an"}, dispatch_case{0x4E57, "op_link_w_a7"},
        dispatch_case{0x4E56, "op_link_w_an"}, dispatch_case{0x4E5F, "op_unlk_l_a7"},
        dispatch_case{0x7E80, "op_moveq_l_q_dn"}, dispatch_case{0x7F80, "(none)"},
        dispatch_case{0x7100, "(none)"}, dispatch_case{0x4227, "op_clr_b_predec7"},
        dispatch_case{0x4267, "op_clr_w_predec"}, dispatch_case{0xCF8F, "op_exg_l_dn_an"},
        dispatch_case{0x4FFB, "op_lea_l_pcindex_an"},
        // MOVES, CALLM, RTM: (xxx).W goes to the (d16,An) handler; TRAPF stays with TRAPcc.
        dispatch_case{0x0E1F, "op_moves_b_postinc7"}, dispatch_case{0x0E5F, "op_moves_w_postinc"},
        dispatch_case{0x0EB9, "op_moves_l_absl"}, dispatch_case{0x0E00, "(none)"},
        dispatch_case{0x06F8, "op_callm_disp"}, dispatch_case{0x06FB, "op_callm_pcindex"},
        dispatch_case{0x06CF, "op_rtm"}, dispatch_case{0x51FA, "op_trapf_w"},
        dispatch_case{0x51FC, "op_trapf"},
        // Bit fields: no (An)+, -(An), An or immediate operands, no PC-relative changing forms.
        dispatch_case{0xE8C3, "op_bftst_dn"}, dispatch_case{0xEFFB, "(none)"},
        dispatch_case{0xEDFB, "op_bfffo_pcindex"}, dispatch_case{0xE9D8, "(none)"},
        dispatch_case{0xE9E0, "(none)"}, dispatch_case{0xE9C8, "(none)"}, dispatch_case{0xE9FC, "(none)"},
        dispatch_case{0xEAFA, "(none)"}));

struct cycle_case {
    uint16_t opcode;
    // A cycle_columns with one value per model, in the order 68000, 68010, 68020.
    cycle_columns cycles;  // 68010 and 68020 are checked where the value is given (0xFF: not checked)
};

void PrintTo(const cycle_case& c, std::ostream* os)
{
    *os << std::hex << c.opcode;
}

class Cycles : public testing::TestWithParam<cycle_case> {};

TEST_P(Cycles, TableHoldsTheRecordCycles)
{
    const cycle_case& c = GetParam();
    // The 68000 column is compared on every row.
    EXPECT_EQ(tables.cycles[0][c.opcode], c.cycles.m68000) << std::hex << c.opcode;
    // The 0xFF sentinel makes a 68010 or 68020 column unchecked, so no row can expect 255 cycles
    // in those columns.
    if (c.cycles.m68010 != 0xFF) {
        EXPECT_EQ(tables.cycles[1][c.opcode], c.cycles.m68010) << std::hex << c.opcode;
    }
    if (c.cycles.m68020 != 0xFF) {
        EXPECT_EQ(tables.cycles[2][c.opcode], c.cycles.m68020) << std::hex << c.opcode;
    }
}

// Used in the rows below as the skip sentinel tested at 373 and 376.
constexpr uint8_t any = 0xFF;

// Rows checked only on the 68000 put any in the other two columns.
INSTANTIATE_TEST_SUITE_P(Rows, Cycles,
                         testing::Values(
                             // Rows given for all three models.
                             cycle_case{0x4E71, {4, 4, 2}},           // NOP
                             cycle_case{0x2200, {4, 4, 2}},           // MOVE.L D0,D1
                             cycle_case{0x4E75, {16, 16, 10}},        // RTS
                             cycle_case{0x4E73, {20, 24, 20}},        // RTE
                             cycle_case{0x6100 | 0x10, {18, 18, 7}},  // BSR.S
                             cycle_case{0x4E56, {16, 16, 5}},         // LINK A6
                             cycle_case{0x6610, {8, 8, 6}},           // BNE.S
                             cycle_case{0x4848, {0, 10, 10}},         // BKPT
                             cycle_case{0x4E74, {0, 16, 10}},         // RTD
                             cycle_case{0x56FC, {0, 0, 4}},           // TRAPNE
                             cycle_case{0x56FA, {0, 0, 6}},           // TRAPNE.W
                             cycle_case{0x56FB, {0, 0, 8}},           // TRAPNE.L
                             cycle_case{0xF200, {0, 0, 4}},           // cpGEN
                             // Flow, with the charged departures: Bcc.S 8, DBF 14, JMP (d8,An,Xn) 12.
                             cycle_case{0x6700, {10, any, any}}, cycle_case{0x67FF, {0, any, any}},
                             cycle_case{0x60FE, {10, any, any}}, cycle_case{0x51C8, {14, any, any}},
                             cycle_case{0x56C9, {12, any, any}}, cycle_case{0x50C8, {12, any, any}},
                             cycle_case{0x4ED0, {8, any, any}}, cycle_case{0x4EE8, {10, any, any}},
                             cycle_case{0x4EF0, {12, any, any}}, cycle_case{0x4EF8, {10, any, any}},
                             cycle_case{0x4EF9, {12, any, any}}, cycle_case{0x4EFA, {10, any, any}},
                             cycle_case{0x4EFB, {14, any, any}}, cycle_case{0x4E90, {16, any, any}},
                             cycle_case{0x4EA8, {18, any, any}}, cycle_case{0x4EB0, {22, any, any}},
                             cycle_case{0x4EB8, {18, any, any}}, cycle_case{0x4EB9, {20, any, any}},
                             cycle_case{0x4EBA, {18, any, any}}, cycle_case{0x4EBB, {22, any, any}},
                             cycle_case{0x4E77, {20, any, any}},
                             // Scc: 4 into a register whatever the outcome, ST 6; memory as published.
                             cycle_case{0x50C0, {6, any, any}}, cycle_case{0x51C0, {4, any, any}},
                             cycle_case{0x56C3, {4, any, any}}, cycle_case{0x52D0, {12, any, any}},
                             cycle_case{0x52DF, {12, any, any}}, cycle_case{0x52E7, {14, any, any}},
                             cycle_case{0x52E8, {16, any, any}}, cycle_case{0x52F0, {18, any, any}},
                             cycle_case{0x52F8, {16, any, any}}, cycle_case{0x52F9, {20, any, any}},
                             // Traps and unassigned opcodes.
                             cycle_case{0x4E40, {4, any, any}}, cycle_case{0x4E76, {4, any, any}},
                             cycle_case{0xA000, {4, any, any}}, cycle_case{0x4AFC, {4, any, any}},
                             cycle_case{0x4AFB, {0, 0, 0}},
                             // Status instructions.
                             cycle_case{0x023C, {20, any, any}}, cycle_case{0x007C, {20, any, any}},
                             cycle_case{0x44C0, {12, any, any}}, cycle_case{0x46D0, {16, any, any}},
                             cycle_case{0x46E0, {18, any, any}}, cycle_case{0x46F9, {24, any, any}},
                             cycle_case{0x46FB, {22, any, any}}, cycle_case{0x46FC, {16, any, any}},
                             cycle_case{0x40C0, {6, any, any}}, cycle_case{0x40E0, {14, any, any}},
                             cycle_case{0x40F9, {20, any, any}}, cycle_case{0x42D0, {0, any, any}},
                             cycle_case{0x4E60, {4, any, any}}, cycle_case{0x4E7A, {0, any, any}},
                             cycle_case{0x4E72, {4, any, any}}, cycle_case{0x4E70, {0, any, any}},
                             // Address and register moves, PEA (An) charged 10.
                             cycle_case{0x41D0, {4, any, any}}, cycle_case{0x41E8, {8, any, any}},
                             cycle_case{0x41F0, {12, any, any}}, cycle_case{0x41FB, {12, any, any}},
                             cycle_case{0x4850, {10, any, any}}, cycle_case{0x4868, {16, any, any}},
                             cycle_case{0x4870, {20, any, any}}, cycle_case{0x4879, {20, any, any}},
                             cycle_case{0x4E5E, {12, any, any}}, cycle_case{0xC141, {6, any, any}},
                             cycle_case{0x4841, {4, any, any}}, cycle_case{0x4881, {4, any, any}},
                             cycle_case{0x48C1, {4, any, any}}, cycle_case{0x49C1, {0, any, any}},
                             cycle_case{0x480E, {0, any, any}}, cycle_case{0x7001, {4, any, any}},
                             cycle_case{0x4200, {4, any, any}}, cycle_case{0x4227, {14, any, any}},
                             cycle_case{0x4250, {12, any, any}}, cycle_case{0x4280, {6, any, any}},
                             cycle_case{0x4290, {20, any, any}}, cycle_case{0x42A0, {22, any, any}},
                             cycle_case{0x42B0, {26, any, any}}, cycle_case{0x42B9, {28, any, any}},
                             // MOVE and MOVEA: 4 + source + destination.
                             cycle_case{0x2208, {4, any, any}},   // MOVE.L A0,D1
                             cycle_case{0x1F27, {14, any, any}},  // MOVE.B -(A7),-(A7)
                             cycle_case{0x31A9, {22, any, any}},  // MOVE.W (d16,A1),(d8,A0,Xn)
                             cycle_case{0x21BB, {32, any, any}},  // MOVE.L (d8,PC,Xn),(d8,A0,Xn)
                             cycle_case{0x23F9, {36, any, any}},  // MOVE.L (xxx).L,(xxx).L
                             cycle_case{0x3220, {10, any, any}},  // MOVE.W -(A0),D1
                             cycle_case{0x2320, {22, any, any}},  // MOVE.L -(A0),-(A1)
                             cycle_case{0x13FC, {20, any, any}},  // MOVE.B #,(xxx).L
                             cycle_case{0x3048, {4, any, any}},   // MOVEA.W A0,A0
                             cycle_case{0x2048, {4, any, any}},   // MOVEA.L A0,A0 (LEA handler)
                             cycle_case{0x307C, {8, any, any}},   // MOVEA.W # (LEA handler)
                             cycle_case{0x207C, {12, any, any}},  // MOVEA.L # (LEA handler)
                             cycle_case{0x2079, {20, any, any}}   // MOVEA.L (xxx).L
                             ));

// Opcodes of 1110 with bit 5 clear (shift or rotate of a register by an immediate count) in the
// 0xF1F8 class cost 2 more cycles per bit of count on the 68000 and 68010.
TEST(OpcodeTable, ShiftByImmediateAddsTwoCyclesPerCount)
{
    // A private record list built into its own tables, so the shared tables stay as they are.
    op_record_list records;
    // Bits 9 to 11 carry the count, with 0 meaning 8: 0xE140 is ASL.W #8,D0 and 0xE340 is ASL.W
    // #1,D0, giving 6 + 2 × 8 = 22 and 6 + 2 × 1 = 8.
    add_record(records, &op_illegal, 0xF1F8, 0xE140, {6, 6, 6}, "asl_w_imm");
    // ASR.L #8,D7 at 0xE087 starts from 8 and reaches 8 + 16 = 24.
    add_record(records, &op_illegal, 0xF1F8, 0xE080, {8, 8, 6}, "asr_l_imm");
    // ROXR.B #3,D1 at 0xE611 comes to 6 + 2 × 3 = 12.
    add_record(records, &op_illegal, 0xF1F8, 0xE010, {6, 6, 6}, "roxr_b_imm");
    // Bit 5 is set here, so the count comes from a register and 0xE360 keeps its 6.
    add_record(records, &op_illegal, 0xF1F8, 0xE160, {6, 6, 6}, "asl_w_reg");
    // 0xE741 also has bit 5 clear, but its mask is 0xFFFF rather than 0xF1F8, so it keeps its 6
    // too.
    add_record(records, &op_illegal, 0xFFFF, 0xE741, {6, 6, 6}, "not_in_the_class");
    // On the heap, because each table has one entry for every 16-bit opcode.
    auto t = std::make_unique<opcode_tables>();
    build_opcode_tables(records, *t);
    EXPECT_EQ(t->cycles[0][0xE340], 8);   // ASL.W #1,D0
    EXPECT_EQ(t->cycles[0][0xE140], 22);  // ASL.W #8,D0
    EXPECT_EQ(t->cycles[1][0xE340], 8);
    EXPECT_EQ(t->cycles[2][0xE340], 6);   // the 68020 column keeps the record's value
    EXPECT_EQ(t->cycles[0][0xE087], 24);  // ASR.L #8,D7
    EXPECT_EQ(t->cycles[0][0xE611], 12);  // ROXR.B #3,D1
    EXPECT_EQ(t->cycles[0][0xE360], 6);   // count in a register: no change
    EXPECT_EQ(t->cycles[0][0xE741], 6);   // ASL.W #3,D1 given by a 0xFFFF record
}

TEST(OpcodeTable, LaterClassesWinWhateverTheListOrder)
{
    // Two captureless lambdas, turned into plain function pointers by unary + so they can serve as
    // handlers.
    auto first = [](mc68000&) {};
    auto later = [](mc68000&) {};
    op_record_list records;
    // 0xF200 matches both records, since 0xF200 & 0xF1C0 and 0xF200 & 0xF000 both give 0xF000.
    // 0xF100 & 0xF1C0 gives 0xF100, so only the 0xF000 record covers 0xF100.
    add_record(records, +later, 0xF1C0, 0xF000, {1, 1, 1}, "later");
    add_record(records, +first, 0xF000, 0xF000, {2, 2, 2}, "first");
    auto t = std::make_unique<opcode_tables>();
    build_opcode_tables(records, *t);
    EXPECT_EQ(t->jump[0xF200], +later);
    EXPECT_EQ(t->jump[0xF100], +first);
    EXPECT_EQ(t->record[0xF200]->name, "later");
    // 0x1234 matches neither record, so it keeps the defaults: op_illegal and a null record.
    EXPECT_EQ(t->jump[0x1234], &op_illegal);
    EXPECT_EQ(t->record[0x1234], nullptr);
}

TEST(OpcodeTable, RejectsAMaskOutsideTheClasses)
{
    op_record_list records;
    // 0xFFFE is not one of the mask classes, so the build throws instead of placing the record.
    add_record(records, &op_illegal, 0xFFFE, 0x4E70, {4, 4, 4}, "odd_mask");
    auto t = std::make_unique<opcode_tables>();
    EXPECT_THROW(build_opcode_tables(records, *t), std::invalid_argument);
}

TEST(OpcodeTable, EveryObjectDispatchesThroughTheSharedTables)
{
    test_bus first;
    test_bus second;
    // Both objects point at the one jump table, so building a second CPU does not rebuild the
    // tables.
    EXPECT_EQ(first.op_jump_table, second.op_jump_table);
    EXPECT_EQ(second.op_jump_table, tables.jump);
    second.start(0x1000, {0x7005});  // MOVEQ #5,D0, run without the first object ever being reset
    // MOVEQ costs 4 cycles here, the figure the shared cycle table gives 0x7001.
    EXPECT_EQ(second.execute(0), 4);
    EXPECT_EQ(second.reg_da[0], 5u);
}

// The whole table, once every instruction family is registered.
TEST(OpcodeTable, FullTableCounts)
{
    const char* const all_families[] = {"flow",    "scc_traps",     "status",         "address_moves",
                                        "move",    "moves_callm",   "movem_movep",    "tas_cas",
                                        "add_sub", "add_sub_quick", "add_sub_extend", "compare",
                                        "neg",     "decimal",       "bounds",         "logical",
                                        "shift",   "bit",           "bit_field",      "mul_div"};
    std::string missing;
    // Every missing name is collected, so a failure lists all of them at once.
    for (const char* f : all_families)
        if (!family_registered(f)) missing += std::string(" ") + f;
    EXPECT_EQ(missing, "") << "families not registered";

    // The counts sum to 1962, the total checked at 533.
    const std::map<uint16_t, int> expected = {{0xF000, 2},   {0xF100, 1},   {0xF180, 1}, {0xF1C0, 2},
                                              {0xFF00, 16},  {0xF1F8, 533}, {0xFFF0, 2}, {0xF1FF, 343},
                                              {0xFFF8, 592}, {0xFFFF, 470}};
    EXPECT_EQ(class_counts(), expected);
    EXPECT_EQ(opcode_records().size(), 1962u);
    // The opcodes that no record names, ILLEGAL and the eight BKPT opcodes.
    EXPECT_EQ(std::count(std::begin(tables.jump), std::end(tables.jump), &op_illegal), 9933);
}
