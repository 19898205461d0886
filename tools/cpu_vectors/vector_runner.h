// Runs one single-instruction test vector on the CPU and compares the outcome with the chip's.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "test_bus.h"

struct vector_result {
    bool skipped = false;      // the vector ends in something the core does not model
    bool state_matches = false;
    bool cycles_match = false;  // exactly the chip's count
    bool passed = false;        // state and cycles match the chip or differ only as documented
    int cycles = 0;             // ours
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
    // Lists the differences from the vector's final state; SR bits in `sr_ignored` are not compared.
    void compare_state(const nlohmann::json& state, vector_result& result, uint32_t sr_ignored = 0) const;

    test_bus cpu;
};
