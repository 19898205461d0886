// The reviewed lists of the ways in which the core departs from the chip on purpose.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct cycle_departure {
    std::regex records;  // the names of the records it covers
    int difference;      // our cycles minus the chip's
    std::string reason;
};

const std::vector<cycle_departure>& documented_departures();

// A cycle departure whose size depends on the operands, because the chip's time does and ours
// does not: every difference (ours minus the chip's) from `least` to `most` is accepted.
struct cycle_range_departure {
    std::regex records;
    int least, most;
    std::string reason;
};

const std::vector<cycle_range_departure>& operand_cycle_departures();

// True when `ours - chip` is a documented departure of the record `record_name`, of either kind.
bool is_documented_departure(const std::string& record_name, int ours, int chip);

// The parts of a final state in which a vector may differ from the chip.
struct state_allowance {
    uint32_t sr_bits = 0;                   // SR bits not compared
    uint32_t data_bits[8] = {};             // bits of D0-D7 not compared
    std::map<uint32_t, uint8_t> byte_bits;  // bits of memory bytes not compared, by address
    bool empty() const;
    void add(const state_allowance& other);
};

// Results that the core defines and the chip computes otherwise: flags that the chip leaves
// undefined, and results of operands outside an instruction's range. `allowance` tells what a
// vector of the covered records may differ in (nothing, for a vector it does not concern).
struct state_departure {
    std::regex records;
    std::function<state_allowance(const nlohmann::json& vector)> allowance;
    std::string reason;
};

const std::vector<state_departure>& state_departures();

// What the vector of the record `record_name` may differ in, over every state departure.
state_allowance allowed_state_differences(const std::string& record_name, const nlohmann::json& vector);

// Opcodes that the core decodes otherwise than the 68000 by design, so that no vector of them
// can match: their vectors are skipped.
struct decoding_departure {
    std::regex records;  // the names of the records it covers
    std::string reason;
};

const std::vector<decoding_departure>& decoding_departures();

bool is_decoded_by_design(const std::string& record_name);
