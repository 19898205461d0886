// Departures from the chip that the core makes by design. Each entry names the records it covers
// and why; a cycle departure also says by how much our count differs (ours minus the chip's).
#include "departures.h"

#include <regex>

namespace {

const char* conditional_codes = "(hi|ls|cc|cs|ne|eq|vc|vs|pl|mi|ge|lt|gt|le)";

}  // namespace

const std::vector<cycle_departure>& documented_departures()
{
    static const std::vector<cycle_departure> list = {
        {std::regex(std::string("op_b") + conditional_codes + "_s"), -2,
         "A short conditional branch costs 8 cycles when taken and 6 when not: two less than the chip either "
         "way."},
        {std::regex("op_dbf"), +4,
         "DBF costs 14 cycles whether it loops or not; the chip takes 10 when it loops."},
        {std::regex("op_jmp_index"), -2, "JMP (d8,An,Xn) costs 12 cycles; the chip takes 14."},
        {std::regex("op_pea_l_ind"), -2, "PEA (An) costs 10 cycles; the chip takes 12."},
        {std::regex(std::string("op_s") + conditional_codes + "_b_dn"), -2,
         "Scc into a data register costs 4 cycles whether the condition holds or not; the chip takes 6 when "
         "it holds."},
        {std::regex("op_trap"), +4,
         "TRAP #n charges its own 4 cycles on top of the 34 of the exception: 38 in all, where the chip "
         "takes 34."},
        {std::regex("op_trapv"), +4,
         "A TRAPV that traps charges its own 4 cycles on top of the 34 of the exception: 38 in all, where "
         "the "
         "chip takes 34."},
        {std::regex("op_line(1010|1111)"), -30,
         "The line 1010 and line 1111 exceptions cost 4 cycles in all; the chip takes 34."},
        {std::regex("op_(add|sub)_l_(dn|an)_dn"), -2,
         "ADD.L and SUB.L from a data or address register into a data register cost 6 cycles; the chip takes "
         "8."},
        {std::regex("op_(add|sub)_[bw]_imm_dn"), +2,
         "ADD and SUB of a byte or word immediate into a data register cost 10 cycles; the chip takes 8."},
        {std::regex("op_(adda|suba)_l_(dn|an)_an"), -2,
         "ADDA.L and SUBA.L from a data or address register cost 6 cycles; the chip takes 8."},
        {std::regex("op_(adda|suba)_w_imm_an"), +2,
         "ADDA.W and SUBA.W of an immediate cost 14 cycles; the chip takes 12."},
        {std::regex("op_(addq|subq)_q_an"), +2,
         "ADDQ and SUBQ to an address register cost 8 cycles in both sizes; the chip takes 6 for the long "
         "form."},
        {std::regex("op_(and|or)_l_dn_dn"), -2,
         "AND.L Dn,Dn and OR.L Dn,Dn cost 6 cycles; the chip takes 8."},
        {std::regex("op_(and|or)_[bw]_imm_dn"), +2,
         "AND and OR with a byte or word immediate source cost 10 cycles; the chip takes 8."},
        {std::regex("op_andi_l_dn"), -2,
         "ANDI.L #data,Dn costs the published 14 cycles; the chip takes 16, as for ORI.L and EORI.L."},
        {std::regex("op_b(chg|clr|set)_l_(dn|imm)_dn"), +2,
         "BCHG, BCLR and BSET on a data register cost the published maximum whatever the bit number; the "
         "chip "
         "takes 2 cycles less for bits 0 to 15."},
        {std::regex("op_btst_b_dn_imm"), -2,
         "BTST Dn,#data costs the published 8 cycles; the chip takes 10."},
        {std::regex(
             "op_movem_w_(list_(ind|disp|index|absw|absl)|(ind|disp|index|absw|absl|pcdisp|pcindex)_list)"),
         +4,
         "MOVEM.W through any address but -(An) and (An)+ charges a word's address time on top of its base "
         "and "
         "4 cycles a register: 4 more than the chip."},
        {std::regex(
             "op_movem_l_(list_(ind|disp|index|absw|absl)|(ind|disp|index|absw|absl|pcdisp|pcindex)_list)"),
         +8,
         "MOVEM.L through any address but -(An) and (An)+ charges a long's address time on top of its base "
         "and "
         "8 cycles a register: 8 more than the chip."},
        {std::regex("op_tas_b_(ind|postinc7?|predec7?|disp|index|absw|absl)"), +4,
         "TAS to memory costs 14 cycles plus the address time; the chip takes 10 plus the address time."},
        {std::regex("op_chk_w_.*"), +12,
         "A CHK.W that traps charges its own 10 cycles plus the address time and then the 40 of the "
         "exception; "
         "the chip takes 38 plus the address time in all when the register lies above the bound."},
        {std::regex("op_chk_w_.*"), +10,
         "A CHK.W that traps charges its own 10 cycles plus the address time and then the 40 of the "
         "exception; "
         "the chip takes 40 plus the address time in all when the register is negative and not above the "
         "bound."},
        {std::regex("op_divu_w_.*"), +130,
         "A DIVU.W that overflows costs its full 140 cycles plus the address time; the chip stops after 10."},
        {std::regex("op_divs_w_.*"), +142,
         "A DIVS.W that overflows costs its full 158 cycles plus the address time; with a dividend that is "
         "not "
         "negative the chip stops after 16."},
        {std::regex("op_divs_w_.*"), +140,
         "A DIVS.W that overflows costs its full 158 cycles plus the address time; with a negative dividend "
         "the "
         "chip stops after 18."},
    };
    return list;
}

const std::vector<cycle_range_departure>& operand_cycle_departures()
{
    static const std::vector<cycle_range_departure> list = {
        {std::regex("op_mul[su]_w_.*"), -16, +16,
         "MULU.W and MULS.W cost 54 cycles plus the address time whatever the operands; the chip takes 38 + "
         "2n "
         "plus the address time, n the number of 1 bits of the source word (MULU) or of the places where two "
         "neighbouring bits of the source word, with a 0 below bit 0, differ (MULS): 16 less to 16 more."},
        {std::regex("op_divu_w_.*"), +4, +64,
         "DIVU.W costs 140 cycles plus the address time whatever the operands; the chip takes 76 plus the "
         "address time, and 2 more for each of its 15 quotient steps that subtracts without a carry out of "
         "the "
         "shifted dividend and 4 more for each that does not subtract: 76 to 136."},
        {std::regex("op_divs_w_.*"), +2, +38,
         "DIVS.W costs 158 cycles plus the address time whatever the operands; the chip takes "
         "2 x (61 + z + s) plus the address time, z the number of 0 bits among bits 15-1 of the quotient's "
         "magnitude and s 2 for a negative dividend and a positive divisor, 1 for a negative dividend and a "
         "negative divisor, -1 for a dividend and a divisor that are not negative, 0 otherwise: 120 to 156."},
    };
    return list;
}

bool is_documented_departure(const std::string& record_name, int ours, int chip)
{
    for (const cycle_departure& d : documented_departures())
        if (ours - chip == d.difference && std::regex_match(record_name, d.records)) return true;
    for (const cycle_range_departure& d : operand_cycle_departures())
        if (ours - chip >= d.least && ours - chip <= d.most && std::regex_match(record_name, d.records))
            return true;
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

bool is_decoded_by_design(const std::string& record_name)
{
    for (const decoding_departure& d : decoding_departures())
        if (std::regex_match(record_name, d.records)) return true;
    return false;
}

bool state_allowance::empty() const
{
    if (sr_bits != 0 || !byte_bits.empty()) return false;
    for (uint32_t bits : data_bits)
        if (bits != 0) return false;
    return true;
}

void state_allowance::add(const state_allowance& other)
{
    sr_bits |= other.sr_bits;
    for (int i = 0; i < 8; ++i) data_bits[i] |= other.data_bits[i];
    for (const auto& [address, bits] : other.byte_bits) byte_bits[address] |= bits;
}

namespace {

enum : uint32_t { sr_c = 0x01, sr_v = 0x02, sr_z = 0x04, sr_n = 0x08, sr_x = 0x10 };

// The data register a 3-bit opcode field names, from a vector's state.
uint32_t data_register(const nlohmann::json& state, uint32_t number)
{
    static const char* const keys[8] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    return state[keys[number & 7]];
}

// The operand bytes of an ABCD, SBCD or NBCD vector, and where its result goes. The register
// forms take their operands from the registers, the memory forms from the bytes the chip read;
// the result goes to the low byte of the destination register or to the byte the chip wrote.
struct decimal_vector {
    std::vector<uint32_t> operands;
    state_allowance result;
};

decimal_vector decimal_operands(const nlohmann::json& vector)
{
    const auto& initial = vector["initial"];
    const uint32_t opcode = initial["prefetch"][0];
    const bool nbcd = (opcode & 0xF000) == 0x4000;
    const bool memory = nbcd ? (opcode & 0x38) != 0 : (opcode & 0x08) != 0;
    decimal_vector d;
    if (memory) {
        for (const auto& access : vector["transactions"]) {
            if (access[0] == "r" && access[4] == ".b") d.operands.push_back(access[5]);
            if (access[0] == "w" && access[4] == ".b") d.result.byte_bits[access[3]] = 0xFF;
        }
    } else {
        const uint32_t destination = nbcd ? opcode & 7 : (opcode >> 9) & 7;
        d.operands.push_back(data_register(initial, destination) & 0xFF);
        if (!nbcd) d.operands.push_back(data_register(initial, opcode) & 0xFF);
        d.result.data_bits[destination] = 0xFF;
    }
    return d;
}

bool is_decimal(uint32_t byte)
{
    return (byte & 0x0F) <= 9 && (byte & 0xF0) <= 0x90;
}

// ABCD, SBCD and NBCD with an operand byte that is not decimal: the result and the flags.
state_allowance non_decimal_operands(const nlohmann::json& vector)
{
    decimal_vector d = decimal_operands(vector);
    for (uint32_t byte : d.operands) {
        if (!is_decimal(byte)) {
            d.result.sr_bits = sr_x | sr_n | sr_z | sr_v | sr_c;
            return d.result;
        }
    }
    return {};
}

// NBCD of 0 with X clear: N.
state_allowance negated_zero(const nlohmann::json& vector)
{
    const decimal_vector d = decimal_operands(vector);
    state_allowance allowed;
    if (d.operands.size() == 1 && d.operands[0] == 0 && (uint32_t(vector["initial"]["sr"]) & sr_x) == 0)
        allowed.sr_bits = sr_n;
    return allowed;
}

// CHK: Z, V and C in the SR, and in the SR of the exception frame when it traps.
state_allowance chk_flags(const nlohmann::json& vector)
{
    const uint32_t bits = sr_z | sr_v | sr_c;
    state_allowance allowed;
    allowed.sr_bits = bits;
    const uint32_t ssp = vector["final"]["ssp"];
    if (ssp != uint32_t(vector["initial"]["ssp"]))
        allowed.byte_bits[ssp + 1] = bits;  // the low byte of the stacked SR
    return allowed;
}

// ASR of a negative operand by a count register beyond the operand's width: X and C.
state_allowance asr_of_negative_beyond_width(const nlohmann::json& vector)
{
    const auto& initial = vector["initial"];
    const uint32_t opcode = initial["prefetch"][0];
    const uint32_t width = 8u << ((opcode >> 6) & 3);
    const uint32_t count = data_register(initial, opcode >> 9) & 63;
    const uint32_t operand = data_register(initial, opcode);
    state_allowance allowed;
    if (count > width && (operand >> (width - 1)) & 1) allowed.sr_bits = sr_x | sr_c;
    return allowed;
}

}  // namespace

const std::vector<state_departure>& state_departures()
{
    static const std::vector<state_departure> list = {
        {std::regex("op_(abcd|sbcd|nbcd)_b_.*"),
         [](const nlohmann::json&) {
             state_allowance allowed;
             allowed.sr_bits = sr_v;
             return allowed;
         },
         "ABCD, SBCD and NBCD leave V as it was. The chip, for which V is undefined, sets it when its "
         "decimal "
         "correction turns bit 7 of the binary result from 0 to 1 (ABCD) or from 1 to 0 (SBCD, NBCD), and "
         "clears it otherwise."},
        {std::regex("op_(abcd|sbcd|nbcd)_b_.*"), non_decimal_operands,
         "With an operand byte that is not decimal (a digit above 9) the decimal operations follow their "
         "fixed "
         "steps: the low digit is corrected when it comes out above 9, the high digits when the result after "
         "that comes out above 0x99. The chip corrects the low digit only when it carries out (ABCD: sum "
         "above "
         "9; SBCD, NBCD: a borrow) and the high digits when the binary result does (ABCD: above 0x99; SBCD, "
         "NBCD: a borrow), and it sets C also when the corrected result carries out. The result byte, X, N, "
         "Z "
         "and C may differ."},
        {std::regex("op_nbcd_b_.*"), negated_zero,
         "NBCD of 0 with X clear stores nothing and sets N. The chip, for which N is undefined, clears N: "
         "its "
         "result 0 has bit 7 clear."},
        {std::regex("op_chk_w_.*"), chk_flags,
         "CHK keeps Z, V and C, and N too when it does not trap. The chip, for which they are undefined, "
         "sets Z "
         "when the low word of the register is 0 and clears V and C, trap or not."},
        {std::regex("op_asr_[bwl]_dn_dn"), asr_of_negative_beyond_width,
         "ASR of a negative operand by a count beyond its width sets X and C to the last bit shifted out, "
         "the "
         "sign bit, as the programmer's reference manual defines them; the vectors clear both."},
    };
    return list;
}

state_allowance allowed_state_differences(const std::string& record_name, const nlohmann::json& vector)
{
    state_allowance allowed;
    for (const state_departure& d : state_departures())
        if (std::regex_match(record_name, d.records)) allowed.add(d.allowance(vector));
    return allowed;
}
