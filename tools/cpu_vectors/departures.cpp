// Departures from the chip that the core makes by design. Each entry names the records it covers,
// the condition of its reason, and the values on both sides.
#include "departures.h"

#include "cpu_tables.h"
#include "decimal_rules.h"
#include "multiply_divide_timing.h"
#include "opcode_table.h"

namespace {

// An alternation of condition mnemonics spliced into record-name patterns. T and F are absent, so
// names for the always-true and always-false forms fall outside these patterns.
const char* conditional_codes = "(hi|ls|cc|cs|ne|eq|vc|vs|pl|mi|ge|lt|gt|le)";

// SR flag masks: C is bit 0, V bit 1, Z bit 2, N bit 3 and X bit 4.
constexpr uint32_t sr_c = 0x01, sr_v = 0x02, sr_z = 0x04, sr_n = 0x08, sr_x = 0x10;

using place = state_difference::place;
using cycle_rule = std::function<std::optional<int>(const vector_state&)>;
using condition = bool (*)(const vector_state&);

// A rule that accepts the given difference for every vector of the matching records.
cycle_rule always(int difference)
{
    return [difference](const vector_state&) { return std::optional<int>(difference); };
}

// A rule that offers the difference only where the condition holds. Elsewhere it yields nothing,
// so any cycle mismatch on those vectors stays undocumented.
cycle_rule when(condition holds, int difference)
{
    return [holds, difference](const vector_state& v) {
        return holds(v) ? std::optional<int>(difference) : std::nullopt;
    };
}

// The condition of an Scc (opcode bits 11-8) on the SR before the instruction.
bool condition_holds(const vector_state& v)
{
    const uint32_t sr = v.sr();
    const bool c = sr & sr_c, vf = sr & sr_v, z = sr & sr_z, n = sr & sr_n;
    // Indexed by the condition field in encoding order: SEQ D0, opcode 0x57C0, has field 7 and
    // tests Z.
    const bool holds[16] = {
        true,           // T
        false,          // F
        !c && !z,       // HI
        c || z,         // LS
        !c,             // CC
        c,              // CS
        !z,             // NE
        z,              // EQ
        !vf,            // VC
        vf,             // VS
        !n,             // PL
        n,              // MI
        n == vf,        // GE
        n != vf,        // LT
        !z && n == vf,  // GT
        z || n != vf,   // LE
    };
    return holds[(v.opcode() >> 8) & 15];
}

bool dbcc_loops(const vector_state& v)
{
    // A low word of 0 is the one value that expires. The high word is ignored, so 0x10000 also
    // expires.
    return (v.data(v.reg_field()) & 0xFFFF) != 0;  // the counter does not expire
}

bool overflow_set(const vector_state& v)
{
    return v.sr() & sr_v;
}

bool long_size(const vector_state& v)
{
    // The size field is in opcode bits 7-6, and 2 is long.
    return ((v.opcode() >> 6) & 3) == 2;
}

// BCHG, BCLR and BSET on a data register: the bit number from a register (opcode bit 8) or from
// the immediate word, modulo 32.
bool bit_number_below_16(const vector_state& v)
{
    const uint32_t number = (v.opcode() & 0x100) ? v.data(v.register_field()) : v.word(1);
    // Only the low five bits count, so 33 tests as bit 1 and 48 as bit 16.
    return (number & 31) < 16;
}

// CHK.W: the low word of the register under test and the bound, both signed.
int32_t chk_register(const vector_state& v)
{
    // The low word is sign-extended, so 0xFFFF reads as -1; the bound below is read the same way.
    return int16_t(v.data(v.register_field()));
}

int32_t chk_bound(const vector_state& v)
{
    return int16_t(v.operand(2));
}

bool chk_above_bound(const vector_state& v)
{
    return chk_register(v) > chk_bound(v);
}

bool chk_negative_not_above(const vector_state& v)
{
    // Disjoint from chk_above_bound, so at most one of the two CHK cycle entries applies to a
    // vector.
    return chk_register(v) < 0 && !chk_above_bound(v);
}

// MULU.W, MULS.W, DIVU.W and DIVS.W: ours is a fixed base plus the address time, the chip's its own
// time of the operands plus the same address time.
template <int OurBase, int (*ChipTime)(uint32_t)>
std::optional<int> multiply_difference(const vector_state& v)
{
    // The address time is the same on both sides and cancels, leaving the base minus the chip's
    // operand time. A chip time of 38 gives 54 - 38 = 16.
    return OurBase - ChipTime(v.operand(2));
}

template <int OurBase, int (*ChipTime)(uint32_t, uint32_t)>
std::optional<int> divide_difference(const vector_state& v)
{
    const uint32_t divisor = v.operand(2);
    // A zero divisor yields nothing here and is left to the zero-divisor entry.
    if (divisor == 0) return std::nullopt;
    return OurBase - ChipTime(v.data(v.register_field()), divisor);
}

// Ours: the table cost and the zero-divide exception's; the chip's count is not stated.
std::optional<int> zero_divisor_difference(const vector_state& v)
{
    if (v.operand(2) != 0) return std::nullopt;
    // Ours is rebuilt from the opcode's table cycles plus an exception table entry. The record is
    // therefore accepted when the core's count equals that sum, whatever the chip's count.
    const int ours = shared_opcode_tables().cycles[0][v.opcode()] + exception_cycle_table[0][5];
    return ours - v.chip_cycles();
}

}  // namespace

const std::vector<cycle_departure>& cycle_departures()
{
    // Built once on first use. Each entry pairs a record-name pattern with a rule and its reason;
    // several entries may share a pattern, and each is tried on its own.
    static const std::vector<cycle_departure> list = {
        {std::regex(std::string("op_b") + conditional_codes + "_s"), always(-2),
         "A short conditional branch costs 8 cycles when taken and 6 when not: two less than the chip either "
         "way."},
        {std::regex("op_dbf"), when(dbcc_loops, +4),
         "DBF costs 14 cycles whether it loops or not; the chip takes 10 when it loops (the counter does not "
         "expire)."},
        {std::regex("op_jmp_index"), always(-2), "JMP (d8,An,Xn) costs 12 cycles; the chip takes 14."},
        {std::regex("op_pea_l_ind"), always(-2), "PEA (An) costs 10 cycles; the chip takes 12."},
        {std::regex(std::string("op_s") + conditional_codes + "_b_dn"), when(condition_holds, -2),
         "Scc into a data register costs 4 cycles whether the condition holds or not; the chip takes 6 when "
         "it holds."},
        {std::regex("op_trap"), always(+4),
         "TRAP #n charges its own 4 cycles on top of the 34 of the exception: 38 in all, where the chip "
         "takes 34."},
        {std::regex("op_trapv"), when(overflow_set, +4),
         "A TRAPV that traps (V set) charges its own 4 cycles on top of the 34 of the exception: 38 in all, "
         "where the chip takes 34."},
        {std::regex("op_line(1010|1111)"), always(-30),
         "The line 1010 and line 1111 exceptions cost 4 cycles in all; the chip takes 34."},
        {std::regex("op_(add|sub)_l_(dn|an)_dn"), always(-2),
         "ADD.L and SUB.L from a data or address register into a data register cost 6 cycles; the chip takes "
         "8."},
        {std::regex("op_(add|sub)_[bw]_imm_dn"), always(+2),
         "ADD and SUB of a byte or word immediate into a data register cost 10 cycles; the chip takes 8."},
        {std::regex("op_(adda|suba)_l_(dn|an)_an"), always(-2),
         "ADDA.L and SUBA.L from a data or address register cost 6 cycles; the chip takes 8."},
        {std::regex("op_(adda|suba)_w_imm_an"), always(+2),
         "ADDA.W and SUBA.W of an immediate cost 14 cycles; the chip takes 12."},
        {std::regex("op_(addq|subq)_q_an"), when(long_size, +2),
         "ADDQ and SUBQ to an address register cost 8 cycles in both sizes; the chip takes 6 for the long "
         "form."},
        {std::regex("op_(and|or)_l_dn_dn"), always(-2),
         "AND.L Dn,Dn and OR.L Dn,Dn cost 6 cycles; the chip takes 8."},
        {std::regex("op_(and|or)_[bw]_imm_dn"), always(+2),
         "AND and OR with a byte or word immediate source cost 10 cycles; the chip takes 8."},
        {std::regex("op_andi_l_dn"), always(-2),
         "ANDI.L #data,Dn costs the published 14 cycles; the chip takes 16, as for ORI.L and EORI.L."},
        {std::regex("op_b(chg|clr|set)_l_(dn|imm)_dn"), when(bit_number_below_16, +2),
         "BCHG, BCLR and BSET on a data register cost the published maximum whatever the bit number; the "
         "chip takes 2 cycles less for bits 0 to 15 (the bit number modulo 32)."},
        {std::regex("op_btst_b_dn_imm"), always(-2),
         "BTST Dn,#data costs the published 8 cycles; the chip takes 10."},
        {std::regex(
             "op_movem_w_(list_(ind|disp|index|absw|absl)|(ind|disp|index|absw|absl|pcdisp|pcindex)_list)"),
         always(+4),
         "MOVEM.W through any address but -(An) and (An)+ charges a word's address time on top of its base "
         "and 4 cycles a register: 4 more than the chip."},
        {std::regex(
             "op_movem_l_(list_(ind|disp|index|absw|absl)|(ind|disp|index|absw|absl|pcdisp|pcindex)_list)"),
         always(+8),
         "MOVEM.L through any address but -(An) and (An)+ charges a long's address time on top of its base "
         "and 8 cycles a register: 8 more than the chip."},
        {std::regex("op_tas_b_(ind|postinc7?|predec7?|disp|index|absw|absl)"), always(+4),
         "TAS to memory costs 14 cycles plus the address time; the chip takes 10 plus the address time."},
        {std::regex("op_chk_w_.*"), when(chk_above_bound, +12),
         "A CHK.W that traps charges its own 10 cycles plus the address time and then the 40 of the "
         "exception; the chip takes 38 plus the address time in all when the register lies above the bound, "
         "whatever its sign."},
        {std::regex("op_chk_w_.*"), when(chk_negative_not_above, +10),
         "A CHK.W that traps charges its own 10 cycles plus the address time and then the 40 of the "
         "exception; the chip takes 40 plus the address time in all when the register is negative and not "
         "above the bound."},
        {std::regex("op_mulu_w_.*"), multiply_difference<54, chip_mulu_cycles>,
         "MULU.W costs 54 cycles plus the address time whatever the operands; the chip takes 38 + 2n plus "
         "the address time, n the number of 1 bits of the source word."},
        {std::regex("op_muls_w_.*"), multiply_difference<54, chip_muls_cycles>,
         "MULS.W costs 54 cycles plus the address time whatever the operands; the chip takes 38 + 2n plus "
         "the address time, n the number of places where two neighbouring bits of the source word, with a 0 "
         "below bit 0, differ."},
        {std::regex("op_divu_w_.*"), divide_difference<140, chip_divu_cycles>,
         "DIVU.W by a divisor that is not 0 costs 140 cycles plus the address time whatever the operands; "
         "the chip takes its own time plus the address time: 10 when the quotient does not fit 16 bits, "
         "otherwise 76 and, for each of its 15 shift-and-subtract steps, nothing more when the shifted "
         "dividend carries out, 2 when it subtracts without a carry and 4 when it does not subtract."},
        {std::regex("op_divs_w_.*"), divide_difference<158, chip_divs_cycles>,
         "DIVS.W by a divisor that is not 0 costs 158 cycles plus the address time whatever the operands; "
         "the chip takes its own time plus the address time: 16, or 18 with a negative dividend, when the "
         "quotient does not fit 16 signed bits; otherwise 2 x (61 + s + z), z the number of 0 bits among "
         "bits 15-1 of the quotient's magnitude and s 2 for a negative dividend and a positive divisor, 1 "
         "for both negative, -1 for neither negative and 0 for a negative divisor alone."},
        {std::regex("op_div[su]_w_.*"), zero_divisor_difference,
         "DIVU.W and DIVS.W by 0 cost their full table cycles and then the 38 of the zero-divide "
         "exception; the chip's count differs and is not stated."},
    };
    return list;
}

// A cycle mismatch is documented when an entry whose pattern matches the record name gives exactly
// ours - chip. A taken short branch costing 8 against the chip's 10 differs by -2 and matches the
// first entry.
bool is_documented_departure(const std::string& record_name, const vector_state& vector, int ours, int chip)
{
    for (const cycle_departure& d : cycle_departures()) {
        // regex_match requires the whole name to match, so op_trap does not cover op_trapv.
        if (!std::regex_match(record_name, d.records)) continue;
        const std::optional<int> difference = d.difference(vector);
        // A rule that yields nothing, or a different value, lets the search go on to later
        // entries.
        if (difference && *difference == ours - chip) return true;
    }
    return false;
}

const std::vector<decoding_departure>& decoding_departures()
{
    static const std::vector<decoding_departure> list = {
        {std::regex(std::string("op_b") + conditional_codes + "_l"),
         "A conditional branch whose displacement byte is 0xFF is the long form of the later models, which "
         "the 68000 model answers with the illegal-instruction exception; the chip reads the byte as a short "
         "displacement of -1."},
    };
    return list;
}

// Decoding departures carry no values to check, so a name match alone is enough.
bool is_decoded_by_design(const std::string& record_name)
{
    for (const decoding_departure& d : decoding_departures())
        if (std::regex_match(record_name, d.records)) return true;
    return false;
}

namespace {

using differences = std::vector<state_difference>;

// An ABCD, SBCD or NBCD vector: its operand bytes, where the result goes, the byte there before,
// and the outcome by either rule. ABCD and SBCD read the source first, through -(Ay), then the
// destination through -(Ax) (the same register stepped twice when Ax is Ay); NBCD reads its one
// operand where its address names it.
struct decimal_vector {
    // The bytes read as operands: one for NBCD, and source then destination for ABCD and SBCD.
    std::vector<uint32_t> operands;
    place where;
    // A register number or a 24-bit byte address, as where says.
    uint32_t index;
    // The destination byte before the operation; it also stands as our result when ours stores
    // nothing.
    uint32_t before;
    decimal_outcome chip, ours;
};

// Reads the operands from the vector's state before the instruction and works out both outcomes
// without running it.
decimal_vector decimal_vector_of(const vector_state& v)
{
    const uint32_t opcode = v.opcode();
    // X as 0 or 1, the carry-in of every decimal rule.
    const uint32_t x = (v.sr() & sr_x) ? 1 : 0;
    decimal_vector d;
    // NBCD sits in the 0x4 opcode line, ABCD in 0xC and SBCD in 0x8.
    if ((opcode & 0xF000) == 0x4000) {  // NBCD
        const bool memory = v.mode_field() != 0;
        d.where = memory ? place::memory_byte : place::data_register;
        // A memory NBCD addresses its byte by operand_address(1); a register NBCD uses the low
        // byte of the data register named by reg_field.
        d.index = memory ? v.operand_address(1) : v.reg_field();
        d.before = memory ? v.byte(d.index) : v.data(d.index) & 0xFF;
        d.operands = {d.before};
        d.chip = chip_sbcd(d.before, 0, x);
        d.ours = our_nbcd(d.before, x);
        return d;
    }
    uint32_t src;
    // Opcode bit 3 selects the -(Ay),-(Ax) memory form.
    if (opcode & 8) {
        const uint32_t ry = 8 + v.reg_field(), rx = 8 + v.register_field();
        auto step = [](uint32_t r) { return r == 15 ? 2u : 1u; };  // A7 stays even
        // The source is read after Ay steps down: with A0 at 0x1000 it comes from 0xFFF.
        const uint32_t ay = v.reg(ry) - step(ry);
        src = v.byte(ay);
        d.where = place::memory_byte;
        // When Ax is Ay the destination steps down from the already stepped address, so ABCD
        // -(A0),-(A0) with A0 at 0x1000 reads 0xFFF and then 0xFFE. The mask keeps the address to
        // 24 bits.
        d.index = ((rx == ry ? ay : v.reg(rx)) - step(rx)) & 0xFFFFFF;
        d.before = v.byte(d.index);
    } else {
        src = v.data(v.reg_field()) & 0xFF;
        d.where = place::data_register;
        d.index = v.register_field();
        d.before = v.data(d.index) & 0xFF;
    }
    d.operands = {src, d.before};
    // High nibble 0xC is ABCD, and anything else that reaches here is taken as SBCD.
    const bool add = (opcode & 0xF000) == 0xC000;
    d.chip = add ? chip_abcd(src, d.before, x) : chip_sbcd(src, d.before, x);
    d.ours = add ? our_abcd(src, d.before, x) : our_sbcd(src, d.before, x);
    return d;
}

// X, N, Z and C after a decimal operation: X and C the carry, N, and Z cleared by a stored result
// that is not 0 and kept otherwise.
uint32_t decimal_flags(const decimal_outcome& o, uint32_t sr_before)
{
    // Z survives only if it was set and no nonzero result was stored. With Z set, a stored 0x00 or
    // an unstored result keeps it, and a stored 0x05 clears it.
    const bool z = (sr_before & sr_z) && !(o.stored && o.result != 0);
    return (o.carry ? sr_x | sr_c : 0) | (o.negative ? sr_n : 0) | (z ? sr_z : 0);
}

differences decimal_overflow(const vector_state& v)
{
    const decimal_vector d = decimal_vector_of(v);
    // One SR difference on V: the chip's rule against our V, which is the SR's V as it was.
    return {{place::sr, 0, sr_v, d.chip.overflow ? sr_v : 0, v.sr() & sr_v}};
}

differences non_decimal_operands(const vector_state& v)
{
    const decimal_vector d = decimal_vector_of(v);
    bool all_decimal = true;
    for (uint32_t byte : d.operands) all_decimal = all_decimal && is_decimal(byte);
    // With every operand decimal nothing is listed. A single digit above 9 in any operand lists
    // the result byte and X, N, Z and C.
    if (all_decimal) return {};
    const uint32_t flags = sr_x | sr_n | sr_z | sr_c;
    // Where ours stores nothing, the destination keeps its prior byte, so that byte stands for our
    // result.
    return {{d.where, d.index, 0xFF, d.chip.result, d.ours.stored ? d.ours.result : d.before},
            {place::sr, 0, flags, decimal_flags(d.chip, v.sr()), decimal_flags(d.ours, v.sr())}};
}

differences negated_zero(const vector_state& v)
{
    const decimal_vector d = decimal_vector_of(v);
    // Only NBCD of 0 with X clear qualifies; operands[0] is NBCD's one operand.
    if (d.operands[0] != 0 || (v.sr() & sr_x)) return {};
    // chip_sbcd(0, 0, 0) gives 0 with N clear, against the N that our_nbcd sets.
    return {{place::sr, 0, sr_n, d.chip.negative ? sr_n : 0, d.ours.negative ? sr_n : 0}};
}

// CHK.W: Z, V and C in the SR, and in the stacked SR (its low byte) when it traps.
differences chk_flags(const vector_state& v)
{
    const uint32_t bits = sr_z | sr_v | sr_c;
    // The chip sets Z alone, and only when the register's low word is 0, so 0x10000 gives Z set.
    const uint32_t chip = chk_register(v) == 0 ? sr_z : 0;
    // Ours are the SR's bits before the instruction, kept.
    const uint32_t ours = v.sr() & bits;
    differences d = {{place::sr, 0, bits, chip, ours}};
    // A negative or above-bound register traps, and the stacked SR's flags then sit in the byte at
    // the final SSP plus 1.
    if (chk_register(v) < 0 || chk_above_bound(v))
        d.push_back({place::memory_byte, (v.final_ssp() + 1) & 0xFFFFFF, bits, chip, ours});
    return d;
}

// ASR of a negative operand by a count register beyond the operand's width: X and C.
differences asr_of_negative_beyond_width(const vector_state& v)
{
    // The width comes from size bits 7-6: 0 gives 8, 1 gives 16 and 2 gives 32.
    const uint32_t width = 8u << ((v.opcode() >> 6) & 3);
    // A register count is taken modulo 64.
    const uint32_t count = v.data(v.register_field()) & 63;
    const uint32_t operand = v.data(v.reg_field());
    // A count equal to the width is not covered: ASR.B of 0x80 by 9 is covered, by 8 it is not.
    if (count <= width || !((operand >> (width - 1)) & 1)) return {};
    // The chip side, as the vectors hold it, clears X and C, while ours sets both.
    return {{place::sr, 0, sr_x | sr_c, 0, sr_x | sr_c}};
}

// DIVU.W and DIVS.W by 0: N and Z, in the SR and in the stacked SR, and the stacked PC. Ours are
// stated; the chip's are taken as the vector holds them.
differences zero_divisor(const vector_state& v)
{
    if (v.operand(2) != 0) return {};
    const uint32_t bits = sr_n | sr_z;
    const uint32_t frame = v.final_ssp();
    // The chip's N and Z come from the vector's final SR and from its stacked SR byte at the final
    // SSP plus 1. Ours, in both places, are the SR's bits from before.
    differences d = {
        {place::sr, 0, bits, v.final_sr() & bits, v.sr() & bits},
        {place::memory_byte, (frame + 1) & 0xFFFFFF, bits, v.final_byte(frame + 1) & bits, v.sr() & bits}};
    // The next instruction lies past this one's words: PC 0x1000 with two words gives 0x1004.
    const uint32_t next_instruction = v.pc() + 2 * v.length_in_words();
    // Its four bytes follow the stacked SR, most significant first, so 0x1004 expects 00, 00, 10
    // and 04 at frame + 2 to frame + 5.
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t address = (frame + 2 + i) & 0xFFFFFF;
        d.push_back({place::memory_byte, address, 0xFF, v.final_byte(address),
                     (next_instruction >> (24 - 8 * i)) & 0xFF});
    }
    return d;
}

}  // namespace

const std::vector<state_departure>& state_departures()
{
    // Built once. Each entry lists what in the state may differ from the chip for vectors of
    // matching records, together with its reason.
    static const std::vector<state_departure> list = {
        {std::regex("op_(abcd|sbcd|nbcd)_b_.*"), decimal_overflow,
         "ABCD, SBCD and NBCD leave V as it was. The chip, for which V is undefined, sets it when its "
         "decimal correction turns bit 7 of the binary result from 0 to 1 (ABCD) or from 1 to 0 (SBCD, "
         "NBCD), and clears it otherwise."},
        {std::regex("op_(abcd|sbcd|nbcd)_b_.*"), non_decimal_operands,
         "With an operand byte that is not decimal (a digit above 9) the decimal operations follow their "
         "fixed steps: the low digit is corrected when it comes out above 9, the high digits when the result "
         "after that comes out above 0x99. The chip corrects the low digit only when it carries out (ABCD: "
         "the low digits and X add up to more than 9; SBCD, NBCD: they borrow) and the high digits when the "
         "binary result does (ABCD: above 0x99; SBCD, NBCD: below 0), and it sets C also when the corrected "
         "result carries out. The result byte, X and C follow, and with them N (bit 7 of the result) and Z "
         "(cleared by a result that is not 0)."},
        {std::regex("op_nbcd_b_.*"), negated_zero,
         "NBCD of 0 with X clear stores nothing and sets N. The chip, for which N is undefined, clears N: "
         "its result 0 has bit 7 clear."},
        {std::regex("op_chk_w_.*"), chk_flags,
         "CHK keeps Z, V and C. The chip, for which they are undefined, sets Z when the low word of the "
         "register is 0 and clears it otherwise, and clears V and C, trap or not; the stacked SR of a trap "
         "shows the same."},
        {std::regex("op_asr_[bwl]_dn_dn"), asr_of_negative_beyond_width,
         "ASR of a negative operand by a count beyond its width sets X and C to the last bit shifted out, "
         "the sign bit, as the programmer's reference manual defines them; the vectors clear both."},
        {std::regex("op_div[su]_w_.*"), zero_divisor,
         "DIVU.W and DIVS.W by 0 keep N and Z and stack the address of the next instruction. The chip's N, "
         "Z and stacked PC differ and are not stated."},
    };
    return list;
}

std::vector<state_difference> documented_state_differences(const std::string& record_name,
                                                           const vector_state& vector)
{
    // Differences from every matching entry are joined in list order. One ABCD vector may
    // therefore list V and, with a non-decimal operand, the result byte and the flags too.
    std::vector<state_difference> all;
    for (const state_departure& d : state_departures()) {
        if (!std::regex_match(record_name, d.records)) continue;
        for (const state_difference& difference : d.differences(vector)) all.push_back(difference);
    }
    return all;
}
