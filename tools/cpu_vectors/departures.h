// The reviewed lists of the ways in which the core departs from the chip on purpose.
#pragma once

#include <regex>
#include <string>
#include <vector>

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
