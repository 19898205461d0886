// The bit-field instructions on the 68020: offsets and widths from the extension word or from
// registers, fields that wrap in a register or span five bytes in memory, the flags (from the old
// field, or from the inserted value for BFINS), the bus pattern, and the illegal-instruction
// exception on the 68000 and 68010.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opcode_table.h"
#include "single_instruction.h"

namespace {

// Register form: D0 is the operand, D1 Dn, D2 an offset register, D3 a width register.
struct register_row {
    const char* what;
    std::vector<uint16_t> words;
    uint32_t d0, d1, d2, d3;
    uint32_t want_d0, want_d1, want_ccr;
};

void PrintTo(const register_row& r, std::ostream* os)
{
    *os << r.what;
}

}  // namespace

class BitFieldRegister : public testing::TestWithParam<register_row> {};

TEST_P(BitFieldRegister, FieldFlagsAndRegisters)
{
    const register_row& r = GetParam();
    single_instruction cpu({}, M68020);
    cpu.d(0) = r.d0;
    cpu.d(1) = r.d1;
    cpu.d(2) = r.d2;
    cpu.d(3) = r.d3;
    cpu.set_ccr(ccr_x | ccr_v | ccr_c);                 // X stays, V and C are cleared
    EXPECT_EQ(cpu.run(r.words), own_cost(r.words[0]));  // no extras
    EXPECT_EQ(cpu.d(0), r.want_d0);
    EXPECT_EQ(cpu.d(1), r.want_d1);
    EXPECT_EQ(cpu.ccr(), r.want_ccr | ccr_x);
    EXPECT_EQ(cpu.reg_pc, program_start + 4);
}

INSTANTIATE_TEST_SUITE_P(
    BitField, BitFieldRegister,
    testing::Values(
        // BFEXTU D0{28:8},D1: the field wraps from bit 0 to bit 31.
        register_row{"extu_wraps", {0xE9C0, 0x1708}, 0xF, 0, 0, 0, 0xF, 0xF0, ccr_n},
        register_row{
            "exts_one_set_bit", {0xEBC0, 0x1001}, 0x80000000, 0, 0, 0, 0x80000000, 0xFFFFFFFF, ccr_n},
        register_row{"extu_one_set_bit", {0xE9C0, 0x1001}, 0x80000000, 0, 0, 0, 0x80000000, 1, ccr_n},
        register_row{"exts_positive", {0xEBC0, 0x1108}, 0x07F00000, 0, 0, 0, 0x07F00000, 0x7F, 0},
        // Width 0 is 32; a width register counts its low 5 bits: 64 is 32, 33 is 1.
        register_row{"width_0_is_32", {0xE9C0, 0x1000}, 0x12345678, 0, 0, 0, 0x12345678, 0x12345678, 0},
        register_row{"width_reg_64_is_32", {0xE9C0, 0x1023}, 0x12345678, 0, 0, 64, 0x12345678, 0x12345678, 0},
        register_row{"width_reg_33_is_1", {0xE9C0, 0x1023}, 0x80000000, 0, 0, 33, 0x80000000, 1, ccr_n},
        // An offset register is taken modulo 32 in a register: 40 acts as 8, -1 as 31.
        register_row{"offset_reg_40_is_8", {0xE9C0, 0x1888}, 0x00AB0000, 0, 40, 0, 0x00AB0000, 0xAB, ccr_n},
        register_row{
            "offset_reg_minus_1_is_31", {0xE9C0, 0x1882}, 0x80000001, 0, 0xFFFFFFFF, 0, 0x80000001, 3, ccr_n},
        // BFFFO: offset + zero bits above the first set bit; offset + width when the field is 0.
        register_row{"ffo_zero_field", {0xEDC0, 0x1100}, 0, 0, 0, 0, 0, 36, ccr_z},
        register_row{"ffo_offset_reg_33_is_1", {0xEDC0, 0x1888}, 0x10000000, 0, 33, 0, 0x10000000, 3, 0},
        register_row{"ffo_first_bit_set", {0xEDC0, 0x1208}, 0x00800000, 0, 0, 0, 0x00800000, 8, ccr_n},
        // The changing operations take their flags from the field before the change.
        register_row{"chg_wraps", {0xEAC0, 0x0784}, 0, 0, 0, 0, 0xC0000003, 0, ccr_z},
        register_row{"clr", {0xECC0, 0x0208}, 0xFFFFFFFF, 0, 0, 0, 0xFF00FFFF, 0, ccr_n},
        register_row{"set", {0xEEC0, 0x0004}, 0, 0, 0, 0, 0xF0000000, 0, ccr_z},
        register_row{
            "tst_changes_nothing", {0xE8C0, 0x0010}, 0x8000FFFF, 0xAA, 0, 0, 0x8000FFFF, 0xAA, ccr_n},
        // BFINS: the low width bits of Dn, flags from them.
        register_row{"ins", {0xEFC0, 0x1108}, 0xFFFFFFFF, 0x1A5, 0, 0, 0xFA5FFFFF, 0x1A5, ccr_n},
        register_row{"ins_zero_sets_z", {0xEFC0, 0x1108}, 0xFFFFFFFF, 0x100, 0, 0, 0xF00FFFFF, 0x100, ccr_z},
        register_row{"ins_wraps", {0xEFC0, 0x17C8}, 0, 0xA5, 0, 0, 0x4A000001, 0xA5, ccr_n},
        // Dn and Dy may be the same register: Dn is read first.
        register_row{"ins_same_register", {0xEFC0, 0x0010}, 0x00001234, 0, 0, 0, 0x12341234, 0, 0},
        register_row{"extu_same_register", {0xE9C0, 0x0008}, 0xAB000000, 0, 0, 0, 0xAB, 0, ccr_n}),
    [](const testing::TestParamInfo<register_row>& info) { return std::string(info.param.what); });

namespace {

// Memory form with A0 = 0x3000 and the eight bytes from 0x2FFE loaded; D1 is Dn, D2 an offset
// register.
struct memory_row {
    const char* what;
    std::vector<uint16_t> words;
    std::vector<uint8_t> bytes;  // at 0x2FFE
    uint32_t d1, d2;
    std::vector<uint8_t> want_bytes;
    uint32_t want_d1, want_ccr;
    std::vector<bus_op> bus;  // after the instruction-stream reads
};

void PrintTo(const memory_row& r, std::ostream* os)
{
    *os << r.what;
}

constexpr uint32_t bytes_at = 0x2FFE;
using enum bus_op;

}  // namespace

class BitFieldMemory : public testing::TestWithParam<memory_row> {};

TEST_P(BitFieldMemory, FieldFlagsAndBusPattern)
{
    const memory_row& r = GetParam();
    single_instruction cpu({}, M68020);
    cpu.a(0) = 0x3000;
    cpu.d(1) = r.d1;
    cpu.d(2) = r.d2;
    for (size_t i = 0; i < r.bytes.size(); ++i) cpu.poke8(bytes_at + uint32_t(i), r.bytes[i]);
    EXPECT_EQ(cpu.run(r.words), own_cost(r.words[0]));
    for (size_t i = 0; i < r.want_bytes.size(); ++i)
        EXPECT_EQ(cpu.peek8(bytes_at + uint32_t(i)), r.want_bytes[i])
            << "byte at " << std::hex << bytes_at + i;
    EXPECT_EQ(cpu.d(1), r.want_d1);
    EXPECT_EQ(cpu.ccr(), r.want_ccr);

    std::vector<bus_op> data;
    for (const bus_event& e : cpu.accesses())
        if (e.fc != 6)  // not the instruction stream
            data.push_back(e.op);
    EXPECT_EQ(data, r.bus);
}

INSTANTIATE_TEST_SUITE_P(
    BitField, BitFieldMemory,
    testing::Values(
        // A 32-bit field at bit offset 4: the low four bits of 0x3000 and the top four of 0x3004.
        memory_row{"extu_five_bytes",
                   {0xE9D0, 0x1100},
                   {0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC},
                   0,
                   0,
                   {0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC},
                   0x23456789,
                   0,
                   {read32, read8}},
        memory_row{"tst_ignores_the_rest_of_the_fifth_byte",
                   {0xE8D0, 0x0100},
                   {0, 0, 0xF0, 0, 0, 0, 0x0F, 0},
                   0,
                   0,
                   {0, 0, 0xF0, 0, 0, 0, 0x0F, 0},
                   0,
                   ccr_z,
                   {read32, read8}},
        memory_row{"chg_five_bytes",
                   {0xEAD0, 0x0100},
                   {0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC},
                   0,
                   0,
                   {0, 0, 0x1D, 0xCB, 0xA9, 0x87, 0x6A, 0xBC},
                   0,
                   0,
                   {read32, write32, read8, write8}},
        memory_row{"clr_five_bytes",
                   {0xECD0, 0x0100},
                   {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                   0,
                   0,
                   {0, 0, 0xF0, 0, 0, 0, 0x0F, 0xFF},
                   0,
                   ccr_n,
                   {read32, write32, read8, write8}},
        memory_row{"set_five_bytes",
                   {0xEED0, 0x0100},
                   {0, 0, 0, 0, 0, 0, 0, 0},
                   0,
                   0,
                   {0, 0, 0x0F, 0xFF, 0xFF, 0xFF, 0xF0, 0},
                   0,
                   ccr_z,
                   {read32, write32, read8, write8}},
        // BFINS of 0 between ones: Z from the inserted value, never from memory.
        memory_row{"ins_zero_between_ones",
                   {0xEFD0, 0x1100},
                   {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                   0,
                   0,
                   {0, 0, 0xF0, 0, 0, 0, 0x0F, 0xFF},
                   0,
                   ccr_z,
                   {read32, write32, read8, write8}},
        memory_row{"ins_seven_bits_into_the_fifth_byte",
                   {0xEFD0, 0x11C0},
                   {0, 0, 0, 0, 0, 0, 0, 0},
                   0xFFFFFFFF,
                   0,
                   {0, 0, 0x01, 0xFF, 0xFF, 0xFF, 0xFE, 0},
                   0xFFFFFFFF,
                   ccr_n,
                   {read32, write32, read8, write8}},
        // Inside the long: exactly one Read32 (and one Write32), no byte access.
        memory_row{"extu_inside_the_long",
                   {0xE9D0, 0x1208},
                   {0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0},
                   0,
                   0,
                   {0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0},
                   0x34,
                   0,
                   {read32}},
        memory_row{"set_inside_the_long",
                   {0xEED0, 0x0704},
                   {0, 0, 0, 0, 0, 0, 0xFF, 0},
                   0,
                   0,
                   {0, 0, 0, 0, 0, 0x0F, 0xFF, 0},
                   0,
                   ccr_z,
                   {read32, write32}},
        // A negative offset register: -1 is the lowest bit of the byte before the base, -9 the
        // lowest bit of the byte two before it.
        memory_row{"tst_offset_minus_1",
                   {0xE8D0, 0x0881},
                   {0, 0x01, 0, 0, 0, 0, 0, 0},
                   0,
                   0xFFFFFFFF,
                   {0, 0x01, 0, 0, 0, 0, 0, 0},
                   0,
                   ccr_n,
                   {read32}},
        memory_row{"tst_offset_minus_9",
                   {0xE8D0, 0x0881},
                   {0x01, 0, 0, 0, 0, 0, 0, 0},
                   0,
                   0xFFFFFFF7,
                   {0x01, 0, 0, 0, 0, 0, 0, 0},
                   0,
                   ccr_n,
                   {read32}},
        // BFFFO in memory adds the full signed offset: -16 + 4.
        memory_row{"ffo_negative_offset",
                   {0xEDD0, 0x1888},
                   {0x08, 0, 0, 0, 0, 0, 0, 0},
                   0,
                   0xFFFFFFF0,
                   {0x08, 0, 0, 0, 0, 0, 0, 0},
                   0xFFFFFFF4,
                   0,
                   {read32}},
        memory_row{"exts_memory",
                   {0xEBD0, 0x1104},
                   {0, 0, 0x0A, 0, 0, 0, 0, 0},
                   0,
                   0,
                   {0, 0, 0x0A, 0, 0, 0, 0, 0},
                   0xFFFFFFFA,
                   ccr_n,
                   {read32}}),
    [](const testing::TestParamInfo<memory_row>& info) { return std::string(info.param.what); });

// The extension word comes before the effective address's own words; (d16,PC) counts from the
// displacement word (opcode + 4) and reads with the program-space code.
TEST(BitField, PcRelativeReadsProgramSpace)
{
    single_instruction cpu({}, M68020);
    cpu.poke32(program_start + 4 + 0x20, 0xC3000000);
    EXPECT_EQ(cpu.run({0xE9FA, 0x0008, 0x0020}), own_cost(0xE9FA));  // BFEXTU (32,PC){0:8},D0
    EXPECT_EQ(cpu.d(0), 0xC3u);
    EXPECT_EQ(cpu.reg_pc, program_start + 6);
    const auto bus = cpu.accesses();
    ASSERT_EQ(bus.size(), 4u);
    EXPECT_EQ(bus[3], (bus_event{read32, program_start + 4 + 0x20, 6, 0xC3000000}));
}

TEST(BitField, DisplacementAndAbsoluteAddresses)
{
    single_instruction cpu({}, M68020);
    cpu.a(0) = 0x3000;
    cpu.poke8(0x3010, 0x80);
    EXPECT_EQ(cpu.run({0xE9E8, 0x1001, 0x0010}), own_cost(0xE9E8));  // BFEXTU (16,A0){0:1},D1
    EXPECT_EQ(cpu.d(1), 1u);
    cpu.run({0xEEF9, 0x0048, 0x0000, 0x3020});  // BFSET (0x3020).L{1:8}
    EXPECT_EQ(cpu.peek16(0x3020), 0x7F80u);
    EXPECT_EQ(cpu.reg_pc, program_start + 8);
}

// A register offset of 2^31 - 1 addresses base + 2^28 - 1 with bit offset 7, on the 24-bit bus
// of the 68EC020 the byte before the base.
TEST(BitField, LargestOffsetWrapsOnThe24BitBus)
{
    single_instruction cpu({}, M68EC020);
    cpu.a(0) = 0x3000;
    cpu.d(2) = 0x7FFFFFFF;
    cpu.poke8(0x2FFF, 0x01);
    cpu.run({0xE8D0, 0x0881});  // BFTST (A0){D2:1}
    EXPECT_EQ(cpu.accesses()[2].address, 0x2FFFu);
    EXPECT_EQ(cpu.ccr(), ccr_n);
}

// In user mode the data accesses carry function code 1.
TEST(BitField, UserModeAccessesUseTheUserDataCode)
{
    single_instruction cpu({}, M68020);
    cpu.set_sr_no_int(0);
    cpu.a(0) = 0x3000;
    cpu.run({0xEAD0, 0x0100});  // BFCHG (A0){4:32}
    for (const bus_event& e : cpu.accesses()) {
        if (e.op != read16) {
            EXPECT_EQ(e.fc, 1u);
        }
    }
}

// On the 68000 and 68010 every bit-field opcode takes the illegal-instruction exception before
// its extension word.
TEST(BitField, EveryRecordIsIllegalBeforeThe68020)
{
    int records = 0;
    for (const op_handler_entry& r : opcode_records()) {
        if (std::string(r.family) != "bit_field") continue;
        ++records;
        for (uint32_t model : {M68000, M68010}) expect_illegal_before_operands(r.match, model);
    }
    EXPECT_EQ(records, 56);
}
