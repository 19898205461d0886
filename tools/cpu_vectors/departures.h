// The reviewed lists of the ways in which the core departs from the chip on purpose.
#pragma once

#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct cycle_departure {
    std::regex records;  // the names of the records it covers
    int difference;       // our cycles minus the chip's
    std::string reason;
};

const std::vector<cycle_departure>& documented_departures();

// True when `ours - chip` is a documented departure of the record `record_name`.
bool is_documented_departure(const std::string& record_name, int ours, int chip);

// Opcodes that the core decodes otherwise than the 68000 by design, so that no vector of them
// can match: their vectors are skipped.
struct decoding_departure {
    std::regex records;  // the names of the records it covers
    std::string reason;
};

const std::vector<decoding_departure>& decoding_departures();

bool is_decoded_by_design(const std::string& record_name);

// Flag results that the core sets otherwise than the vectors on purpose, in the vectors that
// `applies` picks out from their opcode and initial state: only the SR bits `sr_bits` may differ.
struct flag_departure {
    std::regex records;  // the names of the records it covers
    uint32_t sr_bits;
    std::function<bool(uint32_t opcode, const nlohmann::json& initial)> applies;
    std::string reason;
};

const std::vector<flag_departure>& flag_departures();

// The SR bits that may differ from the vector's in this one (0 for none).
uint32_t departing_sr_bits(const std::string& record_name, uint32_t opcode, const nlohmann::json& initial);
