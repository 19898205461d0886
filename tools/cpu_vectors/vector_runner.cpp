#include "vector_runner.h"

#include <cstdio>
#include <stdexcept>

#include <zlib.h>

#include "departures.h"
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

void vector_runner::compare_state(const nlohmann::json& s, const state_allowance& allowed,
                                  std::vector<std::string>& differences) const
{
    auto check = [&](const std::string& what, uint32_t ours, uint32_t chip, uint32_t ignored = 0) {
        if ((ours & ~ignored) != (chip & ~ignored))
            differences.push_back(what + ": " + hex(ours) + ", chip " + hex(chip));
    };
    for (int i = 0; i < 15; ++i)
        check(register_keys[i], cpu.reg_da[i], s[register_keys[i]], i < 8 ? allowed.data_bits[i] : 0);
    check("USP", cpu.flag_s ? cpu.sp_bank[0] : cpu.reg_da[15], s["usp"]);
    check("SSP", cpu.flag_s ? cpu.reg_da[15] : cpu.sp_bank[4], s["ssp"]);
    check("SR", cpu.get_sr(), s["sr"], allowed.sr_bits);
    check("PC", cpu.reg_pc, s["pc"]);
    for (const auto& byte : s["ram"]) {
        const uint32_t address = byte[0];
        const auto bits = allowed.byte_bits.find(address);
        check("byte at " + hex(address), cpu.peek8(address), byte[1],
              bits == allowed.byte_bits.end() ? 0 : bits->second);
    }
}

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

    compare_state(vector["final"], {}, result.differences);
    result.state_matches = result.differences.empty();
    if (!result.state_matches) {
        // What is left once the documented state departures are allowed for.
        const state_allowance allowed = allowed_state_differences(name, vector);
        if (!allowed.empty()) {
            result.differences.clear();
            compare_state(vector["final"], allowed, result.differences);
        }
    }

    const int chip = vector["length"];
    result.cycles_match = result.cycles == chip;
    const bool cycles_accepted = result.cycles_match || is_documented_departure(name, result.cycles, chip);
    if (!cycles_accepted)
        result.differences.push_back("cycles: " + std::to_string(result.cycles) + ", chip " +
                                     std::to_string(chip) + " (" + name + ")");
    result.passed = result.differences.empty();
    return result;
}
