// The record table: its size, which opcodes it claims and that the choice of record is never a tie.
#include "m68k_dasm.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

namespace {

// Walks dasm_table up to the first record whose formatter is null and counts the records before
// it, so the table must end with such an entry and the count leaves that entry out.
int record_count()
{
    int count = 0;
    while (dasm_table[count].formatter != nullptr) count++;
    return count;
}

TEST(RecordTable, HasOneRecordPerFormatter)
{
    // 298 real records, not counting the null-formatter end marker.
    EXPECT_EQ(record_count(), 298);
}

TEST(RecordTable, ClaimsTheDocumentedNumberOfOpcodes)
{
    int claimed = 0;
    // A uint32_t counter is used because a uint16_t one could never reach 65536 and the loop would
    // not end; the bool from >= 0 adds 1 for each opcode with a record.
    for (uint32_t opcode = 0; opcode < 65536; opcode++)
        claimed += dasm_record_for(static_cast<uint16_t>(opcode)) >= 0;
    // The other 65536 - 57086 = 8450 opcodes get -1.
    EXPECT_EQ(claimed, 57086);
}

TEST(RecordTable, TheRecordMeantAlwaysHasStrictlyTheMostMaskBits)
{
    // Counted once, outside the 65536-opcode loop.
    int records = record_count();
    for (uint32_t opcode = 0; opcode < 65536; opcode++) {
        int chosen = dasm_record_for(static_cast<uint16_t>(opcode));
        if (chosen < 0) continue;
        int chosen_bits = std::popcount(dasm_table[chosen].mask);
        for (int i = 0; i < records; i++) {
            // Every other record that also applies must have strictly fewer mask bits, so an equal
            // count counts as a tie and fails; ASSERT stops at the first bad pair instead of
            // reporting one per opcode.
            if (i == chosen || !dasm_record_applies(dasm_table[i], static_cast<uint16_t>(opcode))) continue;
            ASSERT_LT(std::popcount(dasm_table[i].mask), chosen_bits)
                << "opcode " << std::hex << opcode << ": records " << std::dec << i << " and " << chosen;
        }
    }
}

TEST(RecordTable, SpecificRecordsWinOverGeneralOnes)
{
    // Pairs an opcode with the member function expected to format it, compared by pointer
    // identity.
    struct winner {
        uint16_t opcode;
        void (m68k_dasm::*formatter)();
    };
    const winner cases[] = {
        {0x6000, &m68k_dasm::dasm_bra_16},
        {0x6700, &m68k_dasm::dasm_bcc_16},
        {0x61FF, &m68k_dasm::dasm_bsr_32},
        {0x6712, &m68k_dasm::dasm_bcc_8},
        {0x51C8, &m68k_dasm::dasm_dbra},
        {0x2040, &m68k_dasm::dasm_movea_l_ea_an},
        {0x48E7, &m68k_dasm::dasm_movem_l_list_predec},
        {0x48D0, &m68k_dasm::dasm_movem_l_list_ea},
        {0xF800, &m68k_dasm::dasm_cpgen},
        {0xF4D8, &m68k_dasm::dasm_cinv},
        {0xF620, &m68k_dasm::dasm_move16_postinc_postinc},
        {0xF100, &m68k_dasm::dasm_line1111},
        {0x0C3A, &m68k_dasm::dasm_cmpi_b_pcdisp},
        {0x4A7C, &m68k_dasm::dasm_tst_w_imm},
    };
    for (const winner& c : cases) {
        int chosen = dasm_record_for(c.opcode);
        // Checked first so that dasm_table is never indexed with -1.
        ASSERT_GE(chosen, 0) << std::hex << c.opcode;
        EXPECT_TRUE(dasm_table[chosen].formatter == c.formatter) << std::hex << c.opcode;
    }
}

// dasm_record_for returns -1 when no record applies.
TEST(RecordTable, SomeOpcodesHaveNoRecord)
{
    // MOVE.B from an address register, an effective address of mode 7 register 5, an unassigned
    // 0x4Exx opcode.
    for (uint16_t opcode : {0x1009, 0x103D, 0x4E7C})
        EXPECT_EQ(dasm_record_for(opcode), -1) << std::hex << opcode;
}

}  // namespace
