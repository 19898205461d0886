// The later models: the forms that the 68000 lacks, what they cost and what they are on the
// models that lack them; the 68020's memory-indirect index modes inside the operands of families
// that behave alike on every model, and the cycle columns of the other models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opcode_table.h"
#include "single_instruction.h"

namespace {

// A full-format index word: no index, a word base displacement, memory indirect without an
// outer displacement: ([d16,base]). It adds index_ea_cycle_table[0x21], 7 cycles.
constexpr uint16_t memory_indirect_word_disp = 0x0161;

}  // namespace

// A read-modify-write operand through ([d16,A0]): the pointer is read once, then the operand is
// read and written at the address it gives.
TEST(LaterModelPaths, ReadModifyWriteFormsItsMemoryIndirectAddressOnce)
{
    single_instruction c({0x52B0, memory_indirect_word_disp, 0x0010}, M68020);  // ADDQ.L #1,([16,A0])
    c.a(0) = 0x3000;
    c.poke32(0x3010, 0x5000);
    c.poke32(0x5000, 0x7FFFFFFF);
    EXPECT_EQ(c.run(), shared_opcode_tables().cycles[0][0x52B0] + 7);
    EXPECT_EQ(c.peek32(0x5000), 0x80000000u);
    EXPECT_EQ(c.ccr(), ccr_n | ccr_v);
    EXPECT_EQ(c.reg_pc, program_start + 6);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[3], (bus_event{bus_op::read32, 0x3010, 5, 0x5000}));
    EXPECT_EQ(a[4], (bus_event{bus_op::read32, 0x5000, 5, 0x7FFFFFFF}));
    EXPECT_EQ(a[5], (bus_event{bus_op::write32, 0x5000, 5, 0x80000000}));
}

// Through ([d16,PC]) both the pointer and the operand are program-space reads.
TEST(LaterModelPaths, PcMemoryIndirectReadsInProgramSpace)
{
    single_instruction c({0xB07B, memory_indirect_word_disp, 0x0020}, M68020);  // CMP.W ([32,PC]),D0
    c.poke32(program_start + 0x22, 0x5000);
    c.poke16(0x5000, 0x1234);
    c.d(0) = 0x1234;
    c.run();
    EXPECT_EQ(c.ccr(), ccr_z);
    const auto a = c.accesses();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[3], (bus_event{bus_op::read32, program_start + 0x22, 6, 0x5000}));
    EXPECT_EQ(a[4], (bus_event{bus_op::read16, 0x5000, 6, 0x1234}));
}

// The rows given for all three models of the families whose handlers ignore the model.
TEST(LaterModelPaths, CycleColumnsOfTheOtherModels)
{
    const opcode_tables& t = shared_opcode_tables();
    for (uint16_t opcode : {0xD081, 0x9081}) {  // ADD.L D1,D0 and SUB.L D1,D0
        EXPECT_EQ(t.cycles[0][opcode], 6) << std::hex << opcode;
        EXPECT_EQ(t.cycles[1][opcode], 6) << std::hex << opcode;
        EXPECT_EQ(t.cycles[2][opcode], 2) << std::hex << opcode;
    }
}

namespace {

// A form that the 68000 lacks, as the opcode table holds it.
struct later_form {
    const char* instruction;
    uint16_t opcode;
    const char* record;
    cycle_columns cycles;  // 68000, 68010, 68EC020/68020
};

void PrintTo(const later_form& f, std::ostream* os)
{
    *os << f.instruction;
}

}  // namespace

class LaterForm : public testing::TestWithParam<later_form> {};

// The 68000 column holds 0 (the 68000 pays for its exception instead); a model that has the form
// pays its own column.
TEST_P(LaterForm, HasItsRecordAndCosts)
{
    const later_form& f = GetParam();
    const opcode_tables& t = shared_opcode_tables();
    ASSERT_NE(t.record[f.opcode], nullptr);
    EXPECT_EQ(t.record[f.opcode]->name, f.record);
    EXPECT_EQ(t.cycles[0][f.opcode], f.cycles.m68000);
    EXPECT_EQ(t.cycles[1][f.opcode], f.cycles.m68010);
    EXPECT_EQ(t.cycles[2][f.opcode], f.cycles.m68020);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LaterForm,
    testing::Values(later_form{"BRA.L", 0x60FF, "op_bra_l", {0, 0, 10}},
                    later_form{"BEQ.L", 0x67FF, "op_beq_l", {0, 0, 6}},
                    later_form{"BSR.L", 0x61FF, "op_bsr_l", {0, 0, 7}},
                    later_form{"MOVE CCR,D0", 0x42C0, "op_move_w_ccr_dn", {0, 4, 8}},
                    later_form{"MOVEC Rc,Rn", 0x4E7A, "op_movec_l_cr_rn", {0, 12, 6}},
                    later_form{"MOVEC Rn,Rc", 0x4E7B, "op_movec_l_rn_cr", {0, 10, 12}},
                    later_form{"EXTB.L D0", 0x49C0, "op_extb_l_dn", {0, 0, 4}},
                    later_form{"LINK.L A6", 0x480E, "op_link_l_an", {0, 0, 6}},
                    later_form{"TST.W A0", 0x4A48, "op_tst_w_an", {0, 0, 2}},
                    later_form{"TST.L #", 0x4ABC, "op_tst_l_imm", {0, 0, 4}},
                    later_form{"CMPI.B #,(d16,PC)", 0x0C3A, "op_cmpi_b_pcdisp", {0, 0, 5}},
                    later_form{"PACK D0,D1", 0x8340, "op_pack_dn_dn", {0, 0, 6}},
                    later_form{"UNPK -(A0),-(A1)", 0x8388, "op_unpk_predec_predec", {0, 0, 13}},
                    later_form{"CHK.L D1,D0", 0x4101, "op_chk_l_dn_dn", {0, 0, 8}},
                    later_form{"CHK2.B (A0)", 0x00D0, "op_chk2_b_ind", {0, 0, 21}},
                    later_form{"CMP2.L (xxx).L", 0x04F9, "op_chk2_l_absl", {0, 0, 21}},
                    later_form{"MULU.L D1", 0x4C01, "op_mull_l_dn", {0, 0, 43}},
                    later_form{"DIVS.L (A0)", 0x4C50, "op_divl_l_ind", {0, 0, 93}},
                    later_form{"CAS.B (A0)", 0x0AD0, "op_cas_b_ind", {0, 0, 15}},
                    later_form{"CAS2.W", 0x0CFC, "op_cas2_w", {0, 0, 23}},
                    later_form{"CAS2.L", 0x0EFC, "op_cas2_l", {0, 0, 25}},
                    later_form{"MOVES.B (A0)", 0x0E10, "op_moves_b_ind", {0, 18, 8}},
                    later_form{"CALLM (A0)", 0x06D0, "op_callm_ind", {0, 0, 63}},
                    later_form{"RTM D0", 0x06C0, "op_rtm", {0, 0, 19}},
                    later_form{"BFTST D0", 0xE8C0, "op_bftst_dn", {0, 0, 6}},
                    later_form{"BFEXTU (A0)", 0xE9D0, "op_bfextu_ind", {0, 0, 18}},
                    later_form{"BFINS (d16,A0)", 0xEFE8, "op_bfins_disp", {0, 0, 20}}));

namespace {

// Forms that only the 68EC020 and 68020 have, a few opcodes of each.
struct forms_of_the_68020 {
    const char* instructions;
    std::vector<uint16_t> opcodes;
};

void PrintTo(const forms_of_the_68020& f, std::ostream* os)
{
    *os << f.instructions;
}

}  // namespace

class FormsOfThe68020 : public testing::TestWithParam<forms_of_the_68020> {};

TEST_P(FormsOfThe68020, AreIllegalBeforeTheirWordsOnThe68000And68010)
{
    for (uint32_t model : {M68000, M68010})
        for (uint16_t opcode : GetParam().opcodes) expect_illegal_before_operands(opcode, model);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormsOfThe68020,
    testing::Values(
        forms_of_the_68020{"CHK.L, CHK2 and CMP2",
                           {0x4101, 0x4110, 0x413C, 0x00D0, 0x00FB, 0x02E8, 0x02F9, 0x04F0, 0x04FA}},
        forms_of_the_68020{"MULS.L, MULU.L, DIVS.L and DIVU.L",
                           {0x4C01, 0x4C10, 0x4C3C, 0x4C3B, 0x4C41, 0x4C58, 0x4C7C, 0x4C79}},
        forms_of_the_68020{"PACK and UNPK",
                           {0x8141, 0x8149, 0x814F, 0x8F49, 0x8F4F, 0x8181, 0x8189, 0x818F, 0x8F89, 0x8F8F}},
        forms_of_the_68020{"CAS and CAS2",
                           {0x0AD0, 0x0ADF, 0x0AE7, 0x0CD8, 0x0CF9, 0x0EE0, 0x0EF8, 0x0CFC, 0x0EFC}}));
