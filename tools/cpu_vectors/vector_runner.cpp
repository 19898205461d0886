#include "vector_runner.h"

#include <cstdio>
#include <stdexcept>

#include <zlib.h>

#include "departures.h"
#include "vector_state.h"
#include "opcode_table.h"

nlohmann::json load_vector_file(const std::string& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot open " + path);
    std::string text;
    char buffer[1 << 16];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    const bool failed = n < 0;
    gzclose(file);
    if (failed) throw std::runtime_error("cannot decompress " + path);
    nlohmann::json vectors = nlohmann::json::parse(text, nullptr, false);
    if (vectors.is_discarded() || !vectors.is_array())
        throw std::runtime_error(path + " is not a JSON array");
    return vectors;
}

namespace {

// JSON keys of D0-D7 and A0-A6, in reg_da order.
const char* const register_keys[15] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7",
                                       "a0", "a1", "a2", "a3", "a4", "a5", "a6"};

std::string hex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

// The core has no address errors: a vector whose final state is the address-error exception
// (the vector at 0x0C read as two words and taken as the new PC) cannot match.
bool ends_in_address_error(const nlohmann::json& vector)
{
    const auto& bus = vector["transactions"];
    const uint32_t final_pc = vector["final"]["pc"];
    for (size_t i = 0; i + 1 < bus.size(); ++i) {
        const auto& hi = bus[i];
        const auto& lo = bus[i + 1];
        if (hi[0] == "r" && lo[0] == "r" && hi[3] == 12 && lo[3] == 14 &&
            (uint32_t(hi[5]) << 16 | uint32_t(lo[5])) == final_pc)
            return true;
    }
    return false;
}

// The core has no trace exception.
bool traces(const nlohmann::json& vector)
{
    return uint32_t(vector["initial"]["sr"]) & 0x8000;
}

}  // namespace

vector_runner::vector_runner()
{
    cpu.logging = false;
    cpu.pulse_reset();
    cpu.set_cpu_type(M68000);
}

void vector_runner::load_state(const nlohmann::json& s)
{
    cpu.wipe_written();
    cpu.clock_calls.clear();
    for (int i = 0; i < 15; ++i) cpu.reg_da[i] = s[register_keys[i]];
    // Enter the vector's mode from user mode, so that set_sr_no_int banks the two stack pointers.
    cpu.flag_s = 0;
    cpu.flag_m = 0;
    cpu.reg_da[15] = s["usp"];
    cpu.sp_bank[4] = s["ssp"];
    cpu.set_sr_no_int(s["sr"]);
    cpu.reg_pc = s["pc"];
    cpu.reg_vbr = 0;
    cpu.int_level = 0;
    cpu.int_cycles = 0;
    cpu.stopped = 0;
    for (const auto& byte : s["ram"]) cpu.poke8(byte[0], byte[1]);
    cpu.poke16(cpu.reg_pc, s["prefetch"][0]);
    cpu.poke16(cpu.reg_pc + 2, s["prefetch"][1]);
}

void vector_runner::compare_state(const nlohmann::json& s, std::vector<std::string>& differences) const
{
    auto check = [&](const std::string& what, uint32_t ours, uint32_t expected) {
        if (ours != expected) differences.push_back(what + ": " + hex(ours) + ", chip " + hex(expected));
    };
    for (int i = 0; i < 15; ++i) check(register_keys[i], cpu.reg_da[i], s[register_keys[i]]);
    check("USP", cpu.flag_s ? cpu.sp_bank[0] : cpu.reg_da[15], s["usp"]);
    check("SSP", cpu.flag_s ? cpu.reg_da[15] : cpu.sp_bank[4], s["ssp"]);
    check("SR", cpu.get_sr(), s["sr"]);
    check("PC", cpu.reg_pc, s["pc"]);
    for (const auto& byte : s["ram"]) check("byte at " + hex(byte[0]), cpu.peek8(byte[0]), byte[1]);
}

namespace {

// The value in a final state of the place a state difference names.
nlohmann::json& value_at(nlohmann::json& state, const state_difference& d)
{
    switch (d.where) {
        case state_difference::place::sr:
            return state["sr"];
        case state_difference::place::data_register:
            return state[register_keys[d.index & 7]];
        case state_difference::place::memory_byte:
            break;
    }
    for (auto& byte : state["ram"])
        if (uint32_t(byte[0]) == d.index) return byte[1];
    state["ram"].push_back({d.index, 0});  // memory that a vector does not list holds 0
    return state["ram"].back()[1];
}

std::string place_name(const state_difference& d)
{
    switch (d.where) {
        case state_difference::place::sr:
            return "SR";
        case state_difference::place::data_register:
            return register_keys[d.index & 7];
        case state_difference::place::memory_byte:
            break;
    }
    return "byte at " + hex(d.index);
}

// The final state we should reach: the chip's, with our values where the departures say we
// differ. A chip value other than the one a departure states is a difference of its own.
nlohmann::json expected_final_state(const nlohmann::json& chip_state,
                                    const std::vector<state_difference>& departures,
                                    std::vector<std::string>& differences)
{
    nlohmann::json expected = chip_state;
    for (const state_difference& d : departures) {
        nlohmann::json& value = value_at(expected, d);
        const uint32_t chip = value;
        if ((chip ^ d.chip) & d.bits)
            differences.push_back(place_name(d) + ": the chip holds " + hex(chip & d.bits) +
                                  " in the bits of a departure that says " + hex(d.chip & d.bits));
        value = (chip & ~d.bits) | (d.ours & d.bits);
    }
    return expected;
}

}  // namespace

vector_result vector_runner::run(const nlohmann::json& vector)
{
    vector_result result;
    const uint32_t opcode = vector["initial"]["prefetch"][0];
    const op_handler_entry* record = shared_opcode_tables().record[opcode];
    const std::string name = record ? record->name : "op_illegal";
    if (traces(vector) || ends_in_address_error(vector) || is_decoded_by_design(name)) {
        result.skipped = true;
        return result;
    }
    load_state(vector["initial"]);
    result.cycles = cpu.execute(0);

    compare_state(vector["final"], result.differences);
    result.state_matches = result.differences.empty();
    const vector_state state(vector);
    if (!result.state_matches) {
        // What is left once the departures are taken into account.
        const std::vector<state_difference> departures = documented_state_differences(name, state);
        if (!departures.empty()) {
            result.differences.clear();
            compare_state(expected_final_state(vector["final"], departures, result.differences),
                          result.differences);
        }
    }

    const int chip = vector["length"];
    result.cycles_match = result.cycles == chip;
    const bool cycles_accepted =
        result.cycles_match || is_documented_departure(name, state, result.cycles, chip);
    if (!cycles_accepted)
        result.differences.push_back("cycles: " + std::to_string(result.cycles) + ", chip " +
                                     std::to_string(chip) + " (" + name + ")");
    result.passed = result.differences.empty();
    return result;
}
