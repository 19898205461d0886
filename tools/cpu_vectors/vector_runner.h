// Runs one single-instruction test vector on the CPU and compares the outcome with the chip's.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_bus.h"

struct vector_result {
    bool skipped = false;                  // the vector ends in something the core does not model
    bool state_matches = false;            // exactly the chip's state
    bool cycles_match = false;             // exactly the chip's count
    bool passed = false;                   // state and cycles match, or differ as departures state
    int cycles = 0;                        // ours
    std::vector<std::string> differences;  // what did not match, for --verbose
};

// Reads a gzipped JSON array of test vectors. Throws std::runtime_error when it cannot.
nlohmann::json load_vector_file(const std::string& path);

class vector_runner {
public:
    vector_runner();
    vector_result run(const nlohmann::json& vector);

private:
    void load_state(const nlohmann::json& state);
    // Appends each difference from a final state.
    void compare_state(const nlohmann::json& state, std::vector<std::string>& differences) const;

    test_bus cpu;
};
