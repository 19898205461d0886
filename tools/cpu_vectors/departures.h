// The reviewed lists of the ways in which the core departs from the chip on purpose. Each departure
// names the records it covers and its reason, and is exactly as wide as the reason: it applies
// only to the vectors that meet the condition the reason names, and states both the chip's value
// and ours, so that a vector outside the reason, or a chip that does not behave as the reason
// says, still fails.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "vector_state.h"

// A count of cycles in which we differ from the chip.
struct cycle_departure {
    std::regex records;
    // Ours minus the chip's count for a vector that meets the reason's condition; nothing for
    // any other vector.
    std::function<std::optional<int>(const vector_state&)> difference;
    std::string reason;
};

const std::vector<cycle_departure>& cycle_departures();

// True when `ours - chip` is what a departure of the record `record_name` states for the vector.
bool is_documented_departure(const std::string& record_name, const vector_state& vector, int ours, int chip);

// Some bits of the final state in which we differ from the chip: of the SR, of a data register
// or of a memory byte.
struct state_difference {
    enum class place { sr, data_register, memory_byte };
    place where;
    uint32_t index;  // the register number or the address
    uint32_t bits;
    uint32_t chip;  // the chip's value of those bits
    uint32_t ours;  // ours
};

struct state_departure {
    std::regex records;
    // The differences of a vector that meets the reason's condition; none for any other vector.
    std::function<std::vector<state_difference>(const vector_state&)> differences;
    std::string reason;
};

const std::vector<state_departure>& state_departures();

// The differences that the state departures of the record `record_name` state for the vector.
std::vector<state_difference> documented_state_differences(const std::string& record_name,
                                                           const vector_state& vector);

// Opcodes that the core decodes otherwise than the 68000 by design, so that no vector of them
// can match: their vectors are skipped.
struct decoding_departure {
    std::regex records;
    std::string reason;
};

const std::vector<decoding_departure>& decoding_departures();

bool is_decoded_by_design(const std::string& record_name);
