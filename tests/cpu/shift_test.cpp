// Shifts and rotates: every count from 0 to 63 against a model that moves one bit at a time,
// the telling rows and the per-opcode cycle table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ops_shift.h"
#include "single_instruction.h"

namespace {

// One shift or rotate kind: type goes into bits 3-4 of a register opcode and bits 9-10 of a memory
// opcode, and left sets bit 8 in both.
struct shift_op {
    const char* name;
    int type;  // opcode type field: 0 AS, 1 LS, 2 ROX, 3 RO
    bool left;
};

// Each entry drives both the bit-by-bit model and the opcode encoders, so one table covers all
// eight operations.
constexpr shift_op shift_ops[] = {{"asl", 0, true},  {"asr", 0, false},  {"lsl", 1, true}, {"lsr", 1, false},
                                  {"roxl", 2, true}, {"roxr", 2, false}, {"rol", 3, true}, {"ror", 3, false}};

// What the model predicts: the result masked to the operand width, and the five low CCR bits.
struct outcome {
    uint32_t result;
    uint32_t ccr;
};

uint32_t width_mask(int bytes)
{
    // Width 4 is special-cased because shifting 1u by 32 is undefined in C++; bytes 2 gives (1 <<
    // 16) - 1 = 0xFFFF.
    return bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
}

// The operation done the slow way: one place per step, X, C and V taken as each bit moves.
outcome one_bit_at_a_time(const shift_op& op, int bytes, uint32_t operand, int count, bool x)
{
    const uint32_t mask = width_mask(bytes);
    const uint32_t sign = 1u << (8 * bytes - 1);
    uint32_t v = operand & mask;
    bool c = false, overflow = false;
    for (int i = 0; i < count; ++i) {
        // The bit that leaves the operand: the sign bit on a left shift, bit 0 on a right shift;
        // it becomes C and, except for RO, X.
        const bool out = op.left ? (v & sign) != 0 : (v & 1) != 0;
        const uint32_t before = v;
        switch (op.type) {
            case 0:
                // Arithmetic right keeps the sign bit in place, so the byte 0x80 becomes 0xC0
                // after one step.
                v = op.left ? v << 1 : (v >> 1) | (v & sign);
                break;
            case 1:
                v = op.left ? v << 1 : v >> 1;
                break;
            case 2:
                v = op.left ? (v << 1) | uint32_t(x) : (v >> 1) | (x ? sign : 0);
                break;
            default:
                // RO feeds the outgoing bit straight back in and leaves X untouched.
                v = op.left ? (v << 1) | uint32_t(out) : (v >> 1) | (out ? sign : 0);
                break;
        }
        // Drops whatever a left shift pushed above the operand width.
        v &= mask;
        c = out;
        if (op.type != 3) x = out;
        // V latches once the sign bit changes at any step: ASL.B of 0x40 by 1 gives 0x80 and sets
        // V, as the asl_b_1_sign_change row expects.
        if (op.type == 0 && ((v ^ before) & sign)) overflow = true;
    }
    // With a zero count the loop never runs: C is cleared, except in ROX, where C copies X.
    if (count == 0) c = op.type == 2 && x;
    const uint32_t ccr = (x ? ccr_x : 0u) | (v & sign ? ccr_n : 0u) | (v == 0 ? ccr_z : 0u) |
                         (overflow ? ccr_v : 0u) | (c ? ccr_c : 0u);
    return {v, ccr};
}

uint16_t size_bits(int bytes)
{
    // Size field in bits 6-7: 0 byte, 1 word, 2 long; this helper never yields 3, the memory-form
    // value.
    return uint16_t((bytes == 1 ? 0 : bytes == 2 ? 1 : 2) << 6);
}

// op Dx,Dy with the count in Dx, or op #n,Dy with the count field n (0 meaning 8).
uint16_t register_opcode(const shift_op& op, int bytes, bool count_in_register, int count_field, int dy)
{
    // Count field in bits 9-11, bit 5 choosing a count register. Example: ASL.B #1,D0 is 0xE000 |
    // 1 << 9 | 1 << 8 = 0xE300, the opcode of the asl_b_1_sign_change row.
    return uint16_t(0xE000 | count_field << 9 | op.left << 8 | size_bits(bytes) | count_in_register << 5 |
                    op.type << 3 | dy);
}

// Operand patterns of a width: edges, alternating bits and an irregular one.
std::vector<uint32_t> patterns(int bytes)
{
    const uint32_t mask = width_mask(bytes);
    const uint32_t sign = 1u << (8 * bytes - 1);
    // For a byte these are 0, 1, 0x80, 0x81, 0xFF, 0x7F, 0x40, 0x55 and 0xA5.
    return {0, 1, sign, sign | 1, mask, mask >> 1, sign >> 1, 0x55555555u & mask, 0x9C3E71A5u & mask};
}

std::string describe(const shift_op& op, int bytes, uint32_t operand, int count, bool x)
{
    std::ostringstream s;
    s << op.name << "."
      << "?bw?l"[bytes] << " count " << count << " of 0x" << std::hex << operand << " X " << x;
    return s.str();
}

// Runs one register shift and compares result, untouched upper bits, flags and cycles with the
// model; returns a description of what differs, or an empty string.
std::string check_register_shift(single_instruction& cpu, const shift_op& op, int bytes,
                                 bool count_in_register, uint32_t operand, int count, bool x)
{
    const uint32_t mask = width_mask(bytes);
    // Bits above the operand width get a fixed pattern so a write beyond the size shows up; for a
    // long the mask covers all bits and upper is 0.
    const uint32_t upper = 0xA5A5A5A5u & ~mask;
    cpu.d(6) = upper | operand;
    // Counts run only to 63, so the bits set above them must be ignored for the results to match.
    cpu.d(3) = 0x7FFFFFC0u | uint32_t(count);  // only the low six bits of a count register count
    // Every flag starts set, so each flag the model clears must really be cleared by the core.
    cpu.set_ccr((x ? ccr_x : 0u) | ccr_n | ccr_z | ccr_v | ccr_c);
    const uint16_t opcode =
        register_opcode(op, bytes, count_in_register, count_in_register ? 3 : count & 7, 6);
    const int cycles = cpu.run({opcode});

    const outcome want = one_bit_at_a_time(op, bytes, operand, count, x);
    // Six cycles for byte and word, eight for long, plus two per place: a long count of 33 gives 8
    // + 66 = 74.
    const int want_cycles = (bytes == 4 ? 8 : 6) + 2 * count;
    std::ostringstream s;
    if (cpu.d(6) != (upper | want.result))
        s << " D6 0x" << std::hex << cpu.d(6) << " want 0x" << (upper | want.result);
    if (cpu.ccr() != want.ccr) s << " CCR 0x" << std::hex << cpu.ccr() << " want 0x" << want.ccr;
    if (cycles != want_cycles) s << std::dec << " cycles " << cycles << " want " << want_cycles;
    // An empty string means the case matched, which is what the caller tests to collect failures.
    return s.str().empty() ? "" : describe(op, bytes, operand, count, x) + ":" + s.str();
}

// Every operation, size, operand pattern and X against the model for counts first..last.
void expect_model_results(bool count_in_register, int first, int last)
{
    single_instruction cpu;
    cpu.logging = false;
    std::vector<std::string> failures;
    int cases = 0;
    for (const shift_op& op : shift_ops)
        for (int bytes : {1, 2, 4})
            for (uint32_t operand : patterns(bytes))
                for (int count = first; count <= last; ++count)
                    for (bool x : {false, true}) {
                        // For counts 0 to 63 this runs 8 ops × 3 widths × 9 patterns × 64 counts ×
                        // 2 X values = 27648 cases.
                        ++cases;
                        std::string f =
                            check_register_shift(cpu, op, bytes, count_in_register, operand, count, x);
                        if (!f.empty()) failures.push_back(f);
                    }
    std::string shown;
    // At most ten failures are listed, while the total still appears in the message.
    for (size_t i = 0; i < failures.size() && i < 10; ++i) shown += "\n  " + failures[i];
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << cases << " cases differ:" << shown;
}

}  // namespace

TEST(Shift, CountRegisterAgainstTheOneBitModel)
{
    // Covers the whole six-bit range, including the zero count, which only the register form can
    // express.
    expect_model_results(true, 0, 63);
}

TEST(Shift, CountInTheOpcodeAgainstTheOneBitModel)
{
    // The opcode's count field can only express counts from 1 to 8.
    expect_model_results(false, 1, 8);
}

// op.W (A0): one read and one write of the same word, one place, 12 cycles.
TEST(Shift, MemoryFormsShiftAWordByOnePlace)
{
    single_instruction cpu;
    for (const shift_op& op : shift_ops)
        for (uint32_t operand : patterns(2))
            for (bool x : {false, true}) {
                SCOPED_TRACE(describe(op, 2, operand, 1, x));
                cpu.a(0) = 0x3000;
                cpu.poke16(0x3000, operand);
                // N and Z start clear while V and C start set, so the comparison catches flags
                // that are left as they were.
                cpu.set_ccr((x ? ccr_x : 0u) | ccr_v | ccr_c);
                // 0xE0D0 has both size bits set for the memory form with (A0); here type sits in
                // bits 9-10, so ROL is 0xE0D0 | 3 << 9 | 1 << 8 = 0xE7D0.
                EXPECT_EQ(cpu.run({uint16_t(0xE0D0 | op.type << 9 | op.left << 8)}), 12);
                const outcome want = one_bit_at_a_time(op, 2, operand, 1, x);
                EXPECT_EQ(cpu.peek16(0x3000), want.result);
                EXPECT_EQ(cpu.ccr(), want.ccr);
                const auto bus = cpu.accesses();
                // The read of the operand and the write of the result must both go to 0x3000, each
                // exactly once.
                ASSERT_EQ(bus.size(), 3u);
                EXPECT_EQ(bus[1], (bus_event{bus_op::read16, 0x3000, 5, operand}));
                EXPECT_EQ(bus[2], (bus_event{bus_op::write16, 0x3000, 5, want.result}));
            }
}

namespace {

// One hand-picked register case: instruction words, D0 and D1 in, X in, and the expected D0, CCR
// and cycles.
struct shift_row {
    const char* what;
    std::vector<uint16_t> words;
    uint32_t d0, d1;
    bool x;
    uint32_t want_d0, want_ccr;
    int cycles;
};

// Lets gtest name a failing row by its label instead of dumping its bytes.
void PrintTo(const shift_row& r, std::ostream* os)
{
    *os << r.what;
}

}  // namespace

class ShiftRows : public testing::TestWithParam<shift_row> {};

TEST_P(ShiftRows, ResultFlagsAndCycles)
{
    const shift_row& r = GetParam();
    single_instruction cpu;
    cpu.d(0) = r.d0;
    cpu.d(1) = r.d1;
    // Only X is given; every other flag starts clear.
    cpu.set_ccr(r.x ? ccr_x : 0u);
    EXPECT_EQ(cpu.run(r.words), r.cycles);
    EXPECT_EQ(cpu.d(0), r.want_d0);
    EXPECT_EQ(cpu.ccr(), r.want_ccr);
}

// Register counts are taken modulo 64: asl_l_by_64_is_0 leaves D0 unchanged with C clear and costs
// 8, roxl_w_by_64_copies_x copies X into C, and lsl_w_by_65_is_1 shifts once. In
// lsl_l_d0_d0_by_33, D0 = 0x21 is both count and operand, so 33 places clear it in 8 + 66 = 74
// cycles.
INSTANTIATE_TEST_SUITE_P(
    Shift, ShiftRows,
    testing::Values(
        shift_row{"asl_b_1_sign_change", {0xE300}, 0x40, 0, false, 0x80, ccr_n | ccr_v, 8},
        shift_row{"asl_l_1_sign_change", {0xE380}, 0x40000000, 0, false, 0x80000000, ccr_n | ccr_v, 10},
        shift_row{"asl_b_8_of_ff", {0xE100}, 0xFF, 0, false, 0, ccr_x | ccr_z | ccr_v | ccr_c, 22},
        shift_row{"asl_b_8_of_80", {0xE100}, 0x80, 0, false, 0, ccr_z | ccr_v, 22},
        shift_row{"asl_w_by_16", {0xE360}, 0x0001, 16, false, 0, ccr_x | ccr_z | ccr_v | ccr_c, 38},
        shift_row{"asl_l_by_33", {0xE3A0}, 0x80000000, 33, false, 0, ccr_z | ccr_v, 74},
        shift_row{"asr_w_by_20_negative", {0xE260}, 0x8000, 20, false, 0xFFFF, ccr_x | ccr_n | ccr_c, 46},
        shift_row{"asr_b_8_of_80", {0xE000}, 0x80, 0, false, 0xFF, ccr_x | ccr_n | ccr_c, 22},
        shift_row{"lsr_l_by_32", {0xE2A8}, 0x80000000, 32, false, 0, ccr_x | ccr_z | ccr_c, 72},
        shift_row{"lsr_l_by_33", {0xE2A8}, 0x80000000, 33, true, 0, ccr_z, 74},
        shift_row{"rol_b_by_8", {0xE338}, 0x81, 8, false, 0x81, ccr_n | ccr_c, 22},
        shift_row{"ror_w_by_16", {0xE278}, 0x8001, 16, false, 0x8001, ccr_n | ccr_c, 38},
        shift_row{"roxr_l_by_33", {0xE2B0}, 0x12345678, 33, true, 0x12345678, ccr_x | ccr_c, 74},
        shift_row{"roxl_b_by_9", {0xE330}, 0x5A, 9, true, 0x5A, ccr_x | ccr_c, 24},
        shift_row{"roxr_w_1", {0xE250}, 0x0001, 0, true, 0x8000, ccr_x | ccr_n | ccr_c, 8},
        shift_row{"asl_l_by_64_is_0", {0xE3A0}, 0x80000000, 64, true, 0x80000000, ccr_x | ccr_n, 8},
        shift_row{"roxl_w_by_64_copies_x", {0xE370}, 0x1234, 64, true, 0x1234, ccr_x | ccr_c, 6},
        shift_row{"lsl_w_by_65_is_1", {0xE368}, 0x4000, 65, false, 0x8000, ccr_n, 8},
        shift_row{"lsl_l_d0_d0_by_33", {0xE1A8}, 0x21, 0, false, 0, ccr_z, 74},
        shift_row{"asl_l_8_costs_24", {0xE180}, 0, 0, false, 0, ccr_z, 24},
        shift_row{"asr_b_1_d7_costs_8", {0xE207}, 0, 0, false, 0, ccr_z, 8}),
    [](const testing::TestParamInfo<shift_row>& info) { return std::string(info.param.what); });

// State carries over between runs: A0 stays at 0x3000, and A7 starts at 0x8000 from the core's
// setup.
TEST(Shift, MemoryRowsAndTheStackPointerStep)
{
    single_instruction cpu;
    cpu.a(0) = 0x3000;
    cpu.poke16(0x3000, 0x8001);
    // The sign is copied back in, so 0x8001 becomes 0xC000, and the bit shifted out sets X and C.
    EXPECT_EQ(cpu.run({0xE0D0}), 12);  // ASR.W (A0)
    EXPECT_EQ(cpu.peek16(0x3000), 0xC000u);
    EXPECT_EQ(cpu.ccr(), ccr_x | ccr_n | ccr_c);

    cpu.poke16(0x3000, 0x4000);
    EXPECT_EQ(cpu.run({0xE1D0}), 12);  // ASL.W (A0)
    EXPECT_EQ(cpu.peek16(0x3000), 0x8000u);
    EXPECT_EQ(cpu.ccr(), ccr_n | ccr_v);

    cpu.poke16(0x8000, 0x0001);
    // Postincrement moves A7 by a word, and the 0x0001 at 0x8000 rotates to 0x8000.
    EXPECT_EQ(cpu.run({0xE6DF}), 12);  // ROR.W (A7)+
    EXPECT_EQ(cpu.a(7), 0x8002u);
    EXPECT_EQ(cpu.peek16(0x8000), 0x8000u);
    // Predecrement brings A7 back to 0x8000 and costs two cycles more; 0x8000 shifted left becomes
    // 0 and sets X, Z and C.
    EXPECT_EQ(cpu.run({0xE3E7}), 14);  // LSL.W -(A7)
    EXPECT_EQ(cpu.a(7), 0x8000u);
    EXPECT_EQ(cpu.peek16(0x8000), 0x0000u);
    EXPECT_EQ(cpu.ccr(), ccr_x | ccr_z | ccr_c);
}

// The count in the opcode costs 2 cycles a place, folded into the 68000 and 68010 columns of each
// register opcode; count registers and memory forms keep their record's cycles everywhere.
TEST(Shift, EveryOpcodeCarriesItsCycles)
{
    const opcode_tables& t = shared_opcode_tables();
    int opcodes = 0;
    for (uint32_t opcode = 0xE000; opcode < 0xF000; ++opcode) {
        const op_handler_entry* r = t.record[opcode];
        if (!r || std::string(r->family) != "shift") continue;
        ++opcodes;
        // Both size bits set mark a memory form.
        const bool register_form = (opcode & 0xC0) != 0xC0;
        // Maps the count field 0 to 8 and the others to themselves: field 0 gives ((0 + 7) & 7) +
        // 1 = 8, and field 3 gives (10 & 7) + 1 = 3.
        const int count = ((((opcode >> 9) & 7) + 7) & 7) + 1;
        // Only register forms with the count in the opcode (bit 5 clear) get the per-place cost
        // folded in.
        const int extra = register_form && !(opcode & 0x20) ? 2 * count : 0;
        SCOPED_TRACE(r->name);
        EXPECT_EQ(t.cycles[0][opcode], r->cycles.m68000 + extra);
        EXPECT_EQ(t.cycles[1][opcode], r->cycles.m68010 + extra);
        EXPECT_EQ(t.cycles[2][opcode], r->cycles.m68020);
        if (register_form) {
            // A record's base cost for a register form is 8 cycles for long size (0x80) and 6
            // otherwise.
            EXPECT_EQ(r->cycles.m68000, (opcode & 0xC0) == 0x80 ? 8 : 6);
        }
    }
    // 48 × 64 = 3072 is every combination of the register-form fields: 8 counts, 2 directions, 3
    // sizes, 2 count kinds, 4 types and 8 registers.
    EXPECT_EQ(opcodes, 48 * 64 + 40 * 8 + 16);
}

TEST(Shift, MaskTableHoldsTheTopBitsOfEachWidth)
{
    EXPECT_EQ(shift_mask_table.byte[0], 0);
    EXPECT_EQ(shift_mask_table.byte[1], 0x80);
    EXPECT_EQ(shift_mask_table.byte[3], 0xE0);
    // From the width on, entries are all ones, so byte[9] equals byte[8].
    EXPECT_EQ(shift_mask_table.byte[8], 0xFF);
    EXPECT_EQ(shift_mask_table.byte[9], 0xFF);
    EXPECT_EQ(shift_mask_table.word[1], 0x8000);
    EXPECT_EQ(shift_mask_table.word[15], 0xFFFE);
    EXPECT_EQ(shift_mask_table.word[64], 0xFFFF);
    EXPECT_EQ(shift_mask_table.longword[1], 0x80000000u);
    EXPECT_EQ(shift_mask_table.longword[31], 0xFFFFFFFEu);
    EXPECT_EQ(shift_mask_table.longword[32], 0xFFFFFFFFu);
    EXPECT_EQ(shift_mask_table.longword[64], 0xFFFFFFFFu);
}
