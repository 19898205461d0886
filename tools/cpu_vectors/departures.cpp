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
         "A short conditional branch costs 8 cycles when taken and 6 when not: two less than the chip either way."},
        {std::regex("op_dbf"), +4,
         "DBF costs 14 cycles whether it loops or not; the chip takes 10 when it loops."},
        {std::regex("op_jmp_index"), -2,
         "JMP (d8,An,Xn) costs 12 cycles; the chip takes 14."},
        {std::regex("op_pea_l_ind"), -2,
         "PEA (An) costs 10 cycles; the chip takes 12."},
        {std::regex(std::string("op_s") + conditional_codes + "_b_dn"), -2,
         "Scc into a data register costs 4 cycles whether the condition holds or not; the chip takes 6 when "
         "it holds."},
        {std::regex("op_trap"), +4,
         "TRAP #n charges its own 4 cycles on top of the 34 of the exception: 38 in all, where the chip takes 34."},
        {std::regex("op_trapv"), +4,
         "A TRAPV that traps charges its own 4 cycles on top of the 34 of the exception: 38 in all, where the "
         "chip takes 34."},
        {std::regex("op_line(1010|1111)"), -30,
         "The line 1010 and line 1111 exceptions cost 4 cycles in all; the chip takes 34."},
        {std::regex("op_(add|sub)_l_(dn|an)_dn"), -2,
         "ADD.L and SUB.L from a data or address register into a data register cost 6 cycles; the chip takes 8."},
        {std::regex("op_(add|sub)_[bw]_imm_dn"), +2,
         "ADD and SUB of a byte or word immediate into a data register cost 10 cycles; the chip takes 8."},
        {std::regex("op_(adda|suba)_l_(dn|an)_an"), -2,
         "ADDA.L and SUBA.L from a data or address register cost 6 cycles; the chip takes 8."},
        {std::regex("op_(adda|suba)_w_imm_an"), +2,
         "ADDA.W and SUBA.W of an immediate cost 14 cycles; the chip takes 12."},
        {std::regex("op_(addq|subq)_q_an"), +2,
         "ADDQ and SUBQ to an address register cost 8 cycles in both sizes; the chip takes 6 for the long form."},
        {std::regex("op_(and|or)_l_dn_dn"), -2,
         "AND.L Dn,Dn and OR.L Dn,Dn cost 6 cycles; the chip takes 8."},
        {std::regex("op_(and|or)_[bw]_imm_dn"), +2,
         "AND and OR with a byte or word immediate source cost 10 cycles; the chip takes 8."},
        {std::regex("op_andi_l_dn"), -2,
         "ANDI.L #data,Dn costs the published 14 cycles; the chip takes 16, as for ORI.L and EORI.L."},
        {std::regex("op_b(chg|clr|set)_l_(dn|imm)_dn"), +2,
         "BCHG, BCLR and BSET on a data register cost the published maximum whatever the bit number; the chip "
         "takes 2 cycles less for bits 0 to 15."},
        {std::regex("op_btst_b_dn_imm"), -2,
         "BTST Dn,#data costs the published 8 cycles; the chip takes 10."},
    };
    return list;
}

bool is_documented_departure(const std::string& record_name, int ours, int chip)
{
    for (const cycle_departure& d : documented_departures())
        if (ours - chip == d.difference && std::regex_match(record_name, d.records))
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
        if (std::regex_match(record_name, d.records))
            return true;
    return false;
}

namespace {

// The data register a 3-bit opcode field names, from a vector's state.
uint32_t data_register(const nlohmann::json& state, uint32_t number)
{
    static const char* const keys[8] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    return state[keys[number & 7]];
}

// ASR of a negative operand by a count register beyond the operand's width.
bool asr_of_negative_beyond_width(uint32_t opcode, const nlohmann::json& initial)
{
    const uint32_t width = 8u << ((opcode >> 6) & 3);
    const uint32_t count = data_register(initial, (opcode >> 9) & 7) & 63;
    const uint32_t operand = data_register(initial, opcode & 7);
    return count > width && (operand >> (width - 1)) & 1;
}

}  // namespace

const std::vector<flag_departure>& flag_departures()
{
    static const std::vector<flag_departure> list = {
        {std::regex("op_asr_[bwl]_dn_dn"), 0x11, asr_of_negative_beyond_width,
         "ASR of a negative operand by a count beyond its width sets X and C to the last bit shifted out, the "
         "sign bit, as the programmer's reference manual defines them; the vectors clear both."},
    };
    return list;
}

uint32_t departing_sr_bits(const std::string& record_name, uint32_t opcode, const nlohmann::json& initial)
{
    uint32_t bits = 0;
    for (const flag_departure& d : flag_departures())
        if (std::regex_match(record_name, d.records) && d.applies(opcode, initial))
            bits |= d.sr_bits;
    return bits;
}
