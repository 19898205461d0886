// The 68010, 68EC020 and 68020 paths as the machine reaches them: through a restored state that
// names the model. Index formats, exception frames, RTE by frame format, the master stack, MOVEC,
// and the 68020-only forms of the flow and trap families. Timing stays the 68000's table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "single_instruction.h"

namespace {

// Saves the core's state words and restores them with another model, as loading a state file does.
void restore_model(single_instruction& cpu, uint32_t model)
{
    // The buffer is sized by the core's own state word count, so the save and the restore agree on
    // how many words there are and in what order.
    uint32_t words[mc68000::state_word_count];
    cpu.save_state_words(words);
    // Only slot 22 is changed. The assertion in the parameterised test that cpu_type equals the
    // requested model shows that restore reads the model from this slot.
    words[22] = model;
    // The model is applied through restore rather than by setting cpu_type directly. Per-model
    // rules on a loaded state therefore run as they would for a real state file, such as dropping
    // T0 and M on the 68010, which is checked further down.
    cpu.restore_state_words(words);
}

// One row of the restored-model table. The model is restored first, setup runs after that so its
// pokes are not overwritten, run must return exactly cycles, and check inspects registers, memory
// or the bus log afterwards.
struct model_case {
    const char* what;
    uint32_t model;
    std::vector<uint16_t> program;  // at 0x1000, supervisor mode, A7 = 0x8000
    // A std::function, so each row can poke memory, registers or the SR in whatever order its case
    // needs.
    std::function<void(single_instruction&)> setup;
    int cycles;
    std::function<void(single_instruction&)> check;
};

// Lets gtest name a failing row by its what string instead of dumping the struct's bytes.
void PrintTo(const model_case& c, std::ostream* os)
{
    *os << c.what;
}

// Shared empty setup for rows that start from the default state.
auto no_setup = [](single_instruction&) {};

}  // namespace

class RestoredModel : public testing::TestWithParam<model_case> {};

// The order is fixed: restore the model, confirm it took, apply the row's setup, run the program,
// then check.
TEST_P(RestoredModel, Runs)
{
    const model_case& mc = GetParam();
    single_instruction cpu;
    restore_model(cpu, mc.model);
    // ASSERT rather than EXPECT: if the restore did not take the model, every later expectation
    // would test the wrong path, so the row stops here.
    ASSERT_EQ(cpu.cpu_type, mc.model);
    mc.setup(cpu);
    // run's return value is the instruction's cycle count, which is compared against the row's
    // total.
    EXPECT_EQ(cpu.run(mc.program), mc.cycles);
    mc.check(cpu);
}

INSTANTIATE_TEST_SUITE_P(
    IndexFormats, RestoredModel,
    testing::Values(
        // LEA (d8,A0,Xn),A1 costs 12 on the 68000 column; full-format words add their table entry.
        model_case{"base_and_index_suppressed",
                   M68020,
                   {0x43F0, 0x01F0, 0x0001, 0x2345},
                   [](single_instruction& c) { c.a(0) = 0x3000; },
                   12 + 6,
                   [](single_instruction& c) {
                       // Extension word $01F0 is the full format with base and index suppressed
                       // and a long base displacement. A0's 0x3000 plays no part, so the
                       // displacement $00012345 is the whole address. The PC ends 8 bytes past
                       // 0x1000, after the opcode and three extension words.
                       EXPECT_EQ(c.a(1), 0x12345u);
                       EXPECT_EQ(c.reg_pc, 0x1008u);
                   }},
        // ([16,A0],D0.L*4,4): the pointer at A0 + 16, then the index and the outer displacement.
        model_case{"post_indexed",
                   M68020,
                   {0x43F0, 0x0D26, 0x0010, 0x0004},
                   [](single_instruction& c) {
                       c.a(0) = 0x3000;
                       c.d(0) = 2;
                       c.poke32(0x3010, 0x5000);
                   },
                   12 + 9,
                   [](single_instruction& c) {
                       // Trace: the pointer is read at 0x3000 + 0x10 = 0x3010 and holds 0x5000.
                       // D0.L*4 = 8 is added, then the outer displacement 4, giving 0x500C. LEA
                       // does not touch the final address, so the last bus access is that pointer
                       // read with data code 5.
                       EXPECT_EQ(c.a(1), 0x500Cu);
                       EXPECT_EQ(c.accesses().back(), (bus_event{bus_op::read32, 0x3010, 5, 0x5000}));
                   }},
        // ([16,PC,D0.W*2]): the pointer is read from program space, at the index word's address
        // + 16 + the scaled index.
        model_case{"pre_indexed_pc_reads_program_space",
                   M68EC020,
                   {0x43FB, 0x0321, 0x0010},
                   [](single_instruction& c) {
                       // Only D0's low word 0x0004 counts as a .W index. The upper half 0xFFFF
                       // must not reach the sum.
                       c.d(0) = 0xFFFF0004;
                       // Trace: the index word is at 0x1002, so the pointer address is 0x1002 +
                       // 0x10 + 4*2 = 0x101A. Reading it with program code 6 rather than data code
                       // 5 is what the check asserts.
                       c.poke32(0x101A, 0x6000);
                   },
                   12 + 7,
                   [](single_instruction& c) {
                       EXPECT_EQ(c.a(1), 0x6000u);
                       EXPECT_EQ(c.accesses().back(), (bus_event{bus_op::read32, 0x101A, 6, 0x6000}));
                   }},
        // The 68010 ignores the scale: (0,A0,D0.W*4) is A0 + D0.W.
        model_case{"scale_ignored_on_68010",
                   M68010,
                   {0x43F0, 0x0400},
                   [](single_instruction& c) {
                       // Brief extension word $0400 asks for D0.W scaled by 4 with a zero
                       // displacement. On the 68010 the result is 0x3000 + 0x10 = 0x3010.
                       c.a(0) = 0x3000;
                       c.d(0) = 0x10;
                   },
                   12,
                   [](single_instruction& c) { EXPECT_EQ(c.a(1), 0x3010u); }},
        model_case{"scale_on_68ec020",
                   M68EC020,
                   {0x43F0, 0x0400},
                   [](single_instruction& c) {
                       // The same words on the 68EC020 apply the scale: 0x3000 + 0x10*4 = 0x3040,
                       // at the same 12 cycles.
                       c.a(0) = 0x3000;
                       c.d(0) = 0x10;
                   },
                   12,
                   [](single_instruction& c) { EXPECT_EQ(c.a(1), 0x3040u); }}),
    [](const testing::TestParamInfo<model_case>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    ReturnFromException, RestoredModel,
    testing::Values(model_case{"rte_format_0_on_68010",
                               M68010,
                               {0x4E73},
                               [](single_instruction& c) {
                                   // The frame starts at A7 = 0x8000: SR 0x2015, then PC 0x4000,
                                   // then format word 0x0010 (format 0, vector offset 0x10).
                                   // Popping those 8 bytes leaves A7 at 0x8008.
                                   c.poke16(0x8000, 0x2015);
                                   c.poke32(0x8002, 0x4000);
                                   c.poke16(0x8006, 0x0010);
                               },
                               20,
                               [](single_instruction& c) {
                                   EXPECT_EQ(c.reg_pc, 0x4000u);
                                   EXPECT_EQ(c.a(7), 0x8008u);
                                   EXPECT_EQ(c.get_sr(), 0x2015u);
                               }},
                    // Format 2 drops the format word and the instruction address.
                    model_case{"rte_format_2",
                               M68020,
                               {0x4E73},
                               [](single_instruction& c) {
                                   // Format word 0x2018 marks format 2, so the long at 0x8008 is
                                   // also part of the frame. The pop is 12 bytes, leaving A7 at
                                   // 0x800C, and 0x1234 is never loaded anywhere.
                                   c.poke16(0x8000, 0x2015);
                                   c.poke32(0x8002, 0x4000);
                                   c.poke16(0x8006, 0x2018);
                                   c.poke32(0x8008, 0x1234);
                               },
                               20,
                               [](single_instruction& c) {
                                   EXPECT_EQ(c.reg_pc, 0x4000u);
                                   EXPECT_EQ(c.a(7), 0x800Cu);
                                   EXPECT_EQ(c.get_sr(), 0x2015u);
                               }},
                    // A format-0 RTE that lowers the mask takes the pending interrupt at the restored PC.
                    model_case{"rte_format_0_takes_pending_interrupt",
                               M68EC020,
                               {0x4E73},
                               [](single_instruction& c) {
                                   // The stacked SR 0x2000 clears the mask while int_level is
                                   // pending, so the interrupt is taken right after the RTE
                                   // completes.
                                   c.poke16(0x8000, 0x2000);
                                   c.poke32(0x8002, 0x4000);
                                   c.poke16(0x8006, 0x0000);
                                   c.int_level = 0x500;
                               },
                               20 + 44,  // the interrupt's cost is charged when the slice ends
                               [](single_instruction& c) {
                                   // Trace: the RTE leaves A7 at 0x8008, and the interrupt's
                                   // 8-byte frame goes just below it. That frame's stacked PC at
                                   // offset 2 is the restored 0x4000, and control lands in vector
                                   // 29's handler.
                                   EXPECT_EQ(c.reg_pc, handler_of(29));
                                   EXPECT_EQ(c.peek32(c.a(7) + 2), 0x4000u);
                                   EXPECT_EQ(c.a(7), 0x8008u - 8);
                               }},
                    // Formats other than 0, 1 and 2: format error (vector 14), with the PC after the RTE.
                    model_case{"rte_format_9_is_a_format_error",
                               M68020,
                               {0x4E73},
                               [](single_instruction& c) { c.poke16(0x8006, 0x9000); },
                               4,
                               [](single_instruction& c) {
                                   // Only the format word 0x9000 is written, and format 9 is
                                   // refused. A7 goes back to 0x8000 before the error frame is
                                   // pushed 8 bytes below it. The stacked PC is 0x1002, after the
                                   // RTE, and the format word is 14*4 with format 0.
                                   EXPECT_EQ(c.reg_pc, handler_of(14));
                                   EXPECT_EQ(c.a(7), 0x8000u - 8);
                                   EXPECT_EQ(c.peek32(c.a(7) + 2), 0x1002u);
                                   EXPECT_EQ(c.peek16(c.a(7) + 6), 14u * 4);
                               }},
                    // A throwaway frame is unwound before a bad one is found; it stays unwound.
                    model_case{"rte_throwaway_then_format_3",
                               M68020,
                               {0x4E73},
                               [](single_instruction& c) {
                                   // The first frame's format word 0x1064 is format 1 (throwaway),
                                   // and its SR 0x2700 keeps supervisor mode. The second frame
                                   // begins at 0x8008, and its format word at 0x800E reads 0x3000,
                                   // which is format 3.
                                   c.poke16(0x8000, 0x2700);
                                   c.poke16(0x8006, 0x1064);
                                   c.poke16(0x800E, 0x3000);
                               },
                               4,
                               [](single_instruction& c) {
                                   EXPECT_EQ(c.reg_pc, handler_of(14));
                                   // A7 is 0x8008 - 8. The throwaway frame's 8 bytes stay popped,
                                   // and the format error frame is pushed below the second,
                                   // rejected frame.
                                   EXPECT_EQ(c.a(7), 0x8008u - 8);
                               }}),
    [](const testing::TestParamInfo<model_case>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    ControlRegisters, RestoredModel,
    testing::Values(model_case{"cacr_keeps_all_32_bits",
                               M68020,
                               {0x4E7B, 0x0002},
                               [](single_instruction& c) { c.d(0) = 0xFFFFFFFF; },
                               12,
                               [](single_instruction& c) { EXPECT_EQ(c.reg_cacr, 0xFFFFFFFFu); }},
                    model_case{"caar_read",
                               M68EC020,
                               {0x4E7A, 0x1802},
                               [](single_instruction& c) { c.reg_caar = 0x1234; },
                               6,
                               [](single_instruction& c) { EXPECT_EQ(c.d(1), 0x1234u); }},
                    model_case{"dfc_keeps_three_bits",
                               M68010,
                               {0x4E7B, 0x0001},
                               [](single_instruction& c) { c.d(0) = 0x1D; },
                               10,
                               [](single_instruction& c) { EXPECT_EQ(c.reg_dfc, 5u); }},
                    model_case{"usp_write",
                               M68010,
                               {0x4E7B, 0x8800},
                               [](single_instruction& c) { c.a(0) = 0x5000; },
                               10,
                               [](single_instruction& c) {
                                   // MOVEC $800 writes the user stack slot sp_bank[0]. Supervisor
                                   // A7 is untouched and still reads stack_top.
                                   EXPECT_EQ(c.sp_bank[0], 0x5000u);
                                   EXPECT_EQ(c.a(7), stack_top);
                               }},
                    // Without M the master stack pointer is the inactive slot and the interrupt stack is A7.
                    model_case{"msp_write_without_m",
                               M68020,
                               {0x4E7B, 0x8803},
                               [](single_instruction& c) { c.a(0) = 0x6000; },
                               12,
                               [](single_instruction& c) {
                                   // MOVEC $803 with M clear lands in slot 6, and the live A7 does
                                   // not change.
                                   EXPECT_EQ(c.sp_bank[6], 0x6000u);
                                   EXPECT_EQ(c.a(7), stack_top);
                               }},
                    model_case{"isp_write_without_m",
                               M68020,
                               {0x4E7B, 0x8804},
                               [](single_instruction& c) { c.a(0) = 0x6000; },
                               12,
                               [](single_instruction& c) { EXPECT_EQ(c.a(7), 0x6000u); }},
                    // With M set the master stack is A7 and the interrupt stack the inactive slot.
                    model_case{"msp_read_with_m",
                               M68020,
                               {0x4E7A, 0x1803},
                               [](single_instruction& c) {
                                   // The slot is poked before the SR write, so setting M (bit 12
                                   // of 0x3000) swaps 0x6000 into A7. MOVEC $803 then reads the
                                   // live A7 into D1.
                                   c.sp_bank[6] = 0x6000;
                                   c.set_sr_no_int(0x3000);
                               },
                               6,
                               [](single_instruction& c) {
                                   EXPECT_EQ(c.a(7), 0x6000u);
                                   EXPECT_EQ(c.d(1), 0x6000u);
                               }},
                    model_case{"isp_write_with_m",
                               M68020,
                               {0x4E7B, 0x8804},
                               [](single_instruction& c) {
                                   // M is set first, so ISP ($804) is the inactive stack and the
                                   // write must land in slot 4 rather than A7.
                                   c.set_sr_no_int(0x3000);
                                   c.a(0) = 0x7000;
                               },
                               12,
                               [](single_instruction& c) {
                                   EXPECT_EQ(c.sp_bank[4], 0x7000u);
                                   // Clearing M swaps slot 4 back into A7, which shows the write
                                   // reached the slot the SR switch reads.
                                   c.set_sr_no_int(0x2000);
                                   EXPECT_EQ(c.a(7), 0x7000u);
                               }},
                    model_case{"isp_illegal_on_68010",
                               M68010,
                               {0x4E7A, 0x1804},
                               [](single_instruction& c) { c.d(1) = 0x55; },
                               34,
                               [](single_instruction& c) {
                                   // The 68010 rejects control register $804 as illegal (vector
                                   // 4), and D1 keeps its 0x55 because nothing was written.
                                   EXPECT_EQ(c.d(1), 0x55u);
                                   EXPECT_EQ(c.reg_pc, handler_of(4));
                               }},
                    model_case{"movec_privileged",
                               M68020,
                               {0x4E7A, 0x0801},
                               [](single_instruction& c) { c.set_sr_no_int(0); },
                               34,
                               [](single_instruction& c) { EXPECT_EQ(c.reg_pc, handler_of(8)); }},
                    // The vector base moves every vector read.
                    model_case{"vbr_moves_the_vectors",
                               M68010,
                               {0x4AFC},
                               [](single_instruction& c) {
                                   // ILLEGAL uses vector 4 at offset 0x10, so with VBR at 0x20000
                                   // the handler address is read from 0x20010.
                                   c.reg_vbr = 0x20000;
                                   c.poke32(0x20010, 0x7000);
                               },
                               34,
                               [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x7000u); }},
                    // SR bit 12 (M) exists from the 68EC020 on: setting it moves A7 to the master stack.
                    model_case{"move_to_sr_sets_m",
                               M68020,
                               {0x46FC, 0x3000},
                               [](single_instruction& c) { c.sp_bank[6] = 0x6000; },
                               16,
                               [](single_instruction& c) {
                                   // MOVE #$3000,SR sets S and M. The interrupt stack value
                                   // stack_top moves out to slot 4, and slot 6's 0x6000 becomes
                                   // A7.
                                   EXPECT_EQ(c.a(7), 0x6000u);
                                   EXPECT_EQ(c.sp_bank[4], stack_top);
                                   EXPECT_EQ(c.get_sr(), 0x3000u);
                               }},
                    model_case{"move_to_sr_drops_m_on_68010",
                               M68010,
                               {0x46FC, 0x3000},
                               [](single_instruction& c) { c.sp_bank[6] = 0x6000; },
                               16,
                               [](single_instruction& c) {
                                   // The 68010 has no M bit: SR reads back 0x2000 and A7 stays on
                                   // stack_top.
                                   EXPECT_EQ(c.a(7), stack_top);
                                   EXPECT_EQ(c.get_sr(), 0x2000u);
                               }}),
    [](const testing::TestParamInfo<model_case>& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    NewerForms, RestoredModel,
    testing::Values(
        // The long branches and RTD are charged their own model's cost (their 68000 cost is 0).
        model_case{"bne_l_taken",
                   M68020,
                   {0x66FF, 0x0000, 0x0100},
                   no_setup,
                   6,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x1102u); }},
        model_case{"bne_l_not_taken",
                   M68EC020,
                   {0x66FF, 0x0000, 0x0100},
                   [](single_instruction& c) { c.set_ccr(ccr_z); },
                   6,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x1006u); }},
        model_case{"beq_l_illegal_on_68010",
                   M68010,
                   {0x67FF, 0x0000, 0x0100},
                   no_setup,
                   34,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, handler_of(4)); }},
        // TRAPT: its own 4 cycles and the trap's 34; format 2 with the next instruction's address
        // and the TRAPT's own.
        model_case{"trapt",
                   M68EC020,
                   {0x50FC},
                   no_setup,
                   38,
                   [](single_instruction& c) {
                       // Frame layout checked: 12 bytes below stack_top. The PC of the next
                       // instruction, 0x1002, is at offset 2, the format word 0x2000 | 0x1C at
                       // offset 6, and the TRAPT's own address 0x1000 at offset 8.
                       EXPECT_EQ(c.reg_pc, handler_of(7));
                       EXPECT_EQ(c.a(7), stack_top - 12);
                       EXPECT_EQ(c.peek32(c.a(7) + 2), 0x1002u);
                       EXPECT_EQ(c.peek16(c.a(7) + 6), 0x2000u | 7 * 4);
                       EXPECT_EQ(c.peek32(c.a(7) + 8), 0x1000u);
                   }},
        model_case{"trapne_l_not_taken",
                   M68020,
                   {0x56FB, 0x1234, 0x5678},
                   [](single_instruction& c) { c.set_ccr(ccr_z); },
                   8,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x1006u); }},
        model_case{"trapcc_illegal_on_68010",
                   M68010,
                   {0x50FC},
                   no_setup,
                   34,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, handler_of(4)); }},
        model_case{"rtd_negative",
                   M68020,
                   {0x4E74, 0xFFFC},
                   [](single_instruction& c) { c.poke32(stack_top, 0x4000); },
                   10,
                   [](single_instruction& c) {
                       // Trace: RTD pops the 0x4000 at stack_top, which takes A7 up 4, then adds
                       // the displacement $FFFC = -4. A7 ends back at stack_top.
                       EXPECT_EQ(c.reg_pc, 0x4000u);
                       EXPECT_EQ(c.a(7), stack_top);
                   }},
        model_case{"link_l_illegal_on_68010",
                   M68010,
                   {0x480E, 0x0000, 0x0010},
                   no_setup,
                   34,
                   [](single_instruction& c) {
                       EXPECT_EQ(c.reg_pc, handler_of(4));
                       EXPECT_EQ(c.a(7), stack_top - 8);  // the exception's frame only
                   }},
        model_case{"extb_flags",
                   M68EC020,
                   {0x49C2},
                   [](single_instruction& c) { c.d(2) = 0x1234567F; },
                   4,
                   [](single_instruction& c) {
                       // EXTB.L sign-extends the low byte 0x7F to 0x0000007F. The result is
                       // positive and non-zero, so the CCR reads 0.
                       EXPECT_EQ(c.d(2), 0x7Fu);
                       EXPECT_EQ(c.ccr(), 0u);
                   }},
        // The coprocessor forms do nothing on the 68020 models and read no words...
        model_case{"cpscc_does_nothing",
                   M68020,
                   {0xF040},
                   no_setup,
                   4,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x1002u); }},
        model_case{"cpdbcc_does_nothing",
                   M68EC020,
                   {0xF048},
                   no_setup,
                   4,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x1002u); }},
        model_case{"cptrapcc_does_nothing",
                   M68020,
                   {0xF07C},
                   no_setup,
                   4,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x1002u); }},
        model_case{"cpbcc_does_nothing",
                   M68020,
                   {0xF0C1},
                   no_setup,
                   4,
                   [](single_instruction& c) { EXPECT_EQ(c.reg_pc, 0x1002u); }},
        // ...and are line-1111 exceptions on the 68010, with a format-0 frame.
        model_case{"cpgen_line1111_on_68010",
                   M68010,
                   {0xF200},
                   no_setup,
                   4,
                   [](single_instruction& c) {
                       // Vector 11 handler, with a format word of 11*4 = 0x2C and format 0 in its
                       // top four bits.
                       EXPECT_EQ(c.reg_pc, handler_of(11));
                       EXPECT_EQ(c.peek16(c.a(7) + 6), 11u * 4);
                   }}),
    [](const testing::TestParamInfo<model_case>& info) { return std::string(info.param.what); });

namespace {

// One exception-frame row: the instruction raises vector, and the test rebuilds the whole expected
// frame from the format and stacked_pc.
struct frame_case {
    const char* what;
    uint32_t model;
    std::vector<uint16_t> program;
    uint32_t sr;  // before the instruction; V set makes TRAPV trap
    uint32_t vector;
    uint32_t format;      // 0, or 2 with the instruction address
    uint32_t stacked_pc;  // relative to the opcode's address
};

void PrintTo(const frame_case& c, std::ostream* os)
{
    *os << c.what;
}

}  // namespace

// Separate fixture, because these rows check one frame layout rather than a custom check.
class RestoredModelFrames : public testing::TestWithParam<frame_case> {};

TEST_P(RestoredModelFrames, FrameOfTheModel)
{
    const frame_case& f = GetParam();
    single_instruction cpu;
    restore_model(cpu, f.model);
    // The interrupt-stack slot is set explicitly so that a row starting in user mode, such as the
    // privilege case with SR 0, still pushes its frame below stack_top.
    cpu.sp_bank[4] = stack_top;
    cpu.set_sr_no_int(f.sr);
    // The SR is read back rather than taken from f.sr, so the expected stacked SR is whatever the
    // model kept after set_sr_no_int.
    const uint32_t sr = cpu.get_sr();
    cpu.run(f.program);
    // Format 2 frames are 12 bytes, because they add the instruction address. Format 0 frames are
    // 8.
    const uint32_t a7 = stack_top - (f.format == 2 ? 12 : 8);
    EXPECT_EQ(cpu.reg_pc, handler_of(f.vector));
    ASSERT_EQ(cpu.a(7), a7);
    EXPECT_EQ(cpu.peek16(a7), sr);
    EXPECT_EQ(cpu.peek32(a7 + 2), program_start + f.stacked_pc);
    // Example: TRAPV on the 68020 gives 2 << 12 | 7*4 = 0x201C. On the 68010 it gives 0x001C.
    EXPECT_EQ(cpu.peek16(a7 + 6), f.format << 12 | f.vector * 4);
    if (f.format == 2) {
        // The extra long in format 2 is the faulting instruction's own address, which is the
        // program start.
        EXPECT_EQ(cpu.peek32(a7 + 8), program_start);
    }
}

// TRAP #1 gives vector 32 + 1 = 33. CHK #$FFFF has a bound of -1, so a non-negative D0 is above
// it. DIVU #0 traps on vector 5. The stacked PC is after the opcode (2) or after the operand word
// too (4).
INSTANTIATE_TEST_SUITE_P(
    Frames, RestoredModelFrames,
    testing::Values(frame_case{"illegal_68010", M68010, {0x4AFC}, 0x2700, 4, 0, 0},
                    frame_case{"illegal_68020", M68020, {0x4AFC}, 0x2700, 4, 0, 0},
                    frame_case{"privilege_68ec020", M68EC020, {0x4E70}, 0x0000, 8, 0, 0},
                    frame_case{"trap_n_68020", M68020, {0x4E41}, 0x2700, 33, 0, 2},
                    frame_case{"trapv_68010", M68010, {0x4E76}, 0x2702, 7, 0, 2},
                    frame_case{"trapv_68020", M68020, {0x4E76}, 0x2702, 7, 2, 2},
                    frame_case{"chk_68ec020", M68EC020, {0x41BC, 0xFFFF}, 0x2700, 6, 2, 4},
                    frame_case{"divu_by_zero_68020", M68020, {0x80FC, 0x0000}, 0x2700, 5, 2, 4}),
    [](const testing::TestParamInfo<frame_case>& info) { return std::string(info.param.what); });

// An interrupt taken on the master stack leaves a format-0 frame there and a throwaway frame on
// the interrupt stack; RTE unwinds both and comes back to the master stack.
TEST(RestoredModelStacks, InterruptOnTheMasterStackAndBack)
{
    single_instruction cpu({0x4E71});
    restore_model(cpu, M68020);
    cpu.sp_bank[6] = 0x6000;
    // The set_sr_no_int here puts A7 on the master stack, so the slot-6 value 0x6000 is live when
    // the interrupt is taken.
    cpu.set_sr_no_int(0x3015);  // S, M and some flags: A7 is the master stack
    cpu.reg_pc = 0x1234;
    // Level 3 interrupt: the format-0 frame is pushed on the master stack, M is cleared, and a
    // throwaway frame is pushed on the interrupt stack.
    cpu.exception_interrupt(3);
    EXPECT_EQ(cpu.a(7), stack_top - 8);
    EXPECT_EQ(cpu.flag_m, 0u);
    // Slot 6 now holds the master stack 8 bytes lower, 0x5FF8, where the format-0 frame sits.
    EXPECT_EQ(cpu.sp_bank[6], 0x6000u - 8);

    // The NOP at 0x1000 is overwritten with RTE, and the PC is set there directly, so no real
    // handler runs.
    cpu.poke16(0x1000, 0x4E73);  // the handler returns at once
    cpu.reg_pc = 0x1000;
    // A zero budget still runs the RTE, as the checks after it show. That RTE unwinds the
    // throwaway frame, follows its SR back to the master stack, then pops the format-0 frame.
    cpu.execute(0);
    EXPECT_EQ(cpu.reg_pc, 0x1234u);
    EXPECT_EQ(cpu.get_sr(), 0x3015u);
    EXPECT_EQ(cpu.a(7), 0x6000u);
    // The interrupt stack is back at stack_top, so the throwaway frame was fully popped.
    EXPECT_EQ(cpu.sp_bank[4], stack_top);
}

// The same from user mode: the format-0 frame goes on the master stack, the RTE returns to the
// user stack.
TEST(RestoredModelStacks, UserModeInterruptWithMSet)
{
    single_instruction cpu;
    restore_model(cpu, M68020);
    cpu.sp_bank[6] = 0x6000;
    cpu.sp_bank[0] = 0x4000;
    // SR 0x1000 is user mode with M set, so A7 is the user stack slot's 0x4000.
    cpu.set_sr_no_int(0x1000);  // user mode, M set
    EXPECT_EQ(cpu.a(7), 0x4000u);
    cpu.reg_pc = 0x1234;
    cpu.exception_interrupt(3);
    // The format-0 frame holds the user SR 0x1000 and sits on the master stack at 0x6000 - 8.
    EXPECT_EQ(cpu.peek16(0x6000 - 8), 0x1000u);
    // The throwaway frame on the interrupt stack holds 0x3000, which is S with M, so its RTE
    // unwinding leads to the master stack.
    EXPECT_EQ(cpu.peek16(stack_top - 8), 0x3000u);

    cpu.poke16(0x1000, 0x4E73);
    cpu.reg_pc = 0x1000;
    cpu.execute(0);
    EXPECT_EQ(cpu.reg_pc, 0x1234u);
    // After both frames are unwound the SR is user mode again, so A7 is the user stack's 0x4000.
    // Both supervisor slots are back at their starting values.
    EXPECT_EQ(cpu.a(7), 0x4000u);
    EXPECT_EQ(cpu.sp_bank[6], 0x6000u);
    EXPECT_EQ(cpu.sp_bank[4], stack_top);
}

// A restored state keeps T0 and M only on the models that have them.
TEST(RestoredModelStacks, MasterBitSurvivesOnlyWhereTheModelHasIt)
{
    // M is expected to survive as 2, and T0 as 0x4000, only on the 68020 models. The 68010 row
    // expects both cleared.
    for (const auto& [model, m] : {std::pair{M68010, 0u}, std::pair{M68EC020, 2u}, std::pair{M68020, 2u}}) {
        single_instruction cpu;
        uint32_t words[mc68000::state_word_count];
        cpu.save_state_words(words);
        words[22] = model;
        words[32] = 0x4000;  // flag_t0
        words[34] = 2;       // flag_m
        cpu.restore_state_words(words);
        EXPECT_EQ(cpu.flag_m, m) << model;
        // The expected T0 follows the same model split as M, chosen by whether m is non-zero.
        EXPECT_EQ(cpu.flag_t0, m ? 0x4000u : 0u) << model;
    }
}

// A restored model runs on the 68000's table, where the forms the 68000 lacks cost nothing. A
// loop through a long branch or RTD must still use up the budget, so that execute returns.
TEST(RestoredModelTiming, LoopsThroughLongBranchesAndRtdEnd)
{
    // Each row pairs a model with a program that loops forever through a form the 68000 table
    // gives no cost.
    struct loop {
        uint32_t model;
        std::vector<uint16_t> program;
    };
    // Traces: BNE.L and BSR.L use -2 from the extension word at 0x1002, giving 0x1000. BPL.L uses
    // -4 from 0x1004, also 0x1000, and EXTB.L of D0 = 0 leaves N clear so the branch is always
    // taken. RTD pops 4 bytes and adds -4.
    for (const loop& l : {loop{M68020, {0x66FF, 0xFFFF, 0xFFFE}},          // BNE.L to itself
                          loop{M68EC020, {0x61FF, 0xFFFF, 0xFFFE}},        // BSR.L to itself
                          loop{M68020, {0x49C0, 0x6AFF, 0xFFFF, 0xFFFC}},  // EXTB.L D0; BPL.L back
                          loop{M68010, {0x4E74, 0xFFFC}}}) {               // RTD #-4 over its own address
        single_instruction cpu;
        restore_model(cpu, l.model);
        // Logging is turned off for a run of many instructions, so the bus log does not grow with
        // every loop pass.
        cpu.logging = false;
        // The return address for RTD. Because RTD pops 4 bytes and adds -4, A7 stays on stack_top
        // and each pass returns to program_start again.
        cpu.poke32(stack_top, program_start);
        uint32_t address = program_start;
        // The words are poked and the PC is set directly rather than using run, so execute can
        // loop under its own budget.
        for (uint16_t w : l.program) {
            cpu.poke16(address, w);
            address += 2;
        }
        cpu.reg_pc = program_start;
        // execute is given 1000 cycles and must report at least that many used. It can only stop
        // when the loop is charged a non-zero cost per pass.
        EXPECT_GE(cpu.execute(1000), 1000) << l.model;
    }
}
