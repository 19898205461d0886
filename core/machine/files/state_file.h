// The machine state: "<folder>STATE" holds the blocks of state_fields.h, "<folder>STATECMP" the same
// bytes as one packed-file record. Loading unpacks "STATECMP" over "STATE" first when it holds
// together, so the packed file is the one that counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system6.h"

namespace state {

// The machine's state as the file holds it.
std::vector<uint8_t> Save(SYSTEM6& machine);
// Applies a state file's bytes. The whole file is checked first: a file of another size or with an
// index field out of range changes nothing and gives false.
[[nodiscard]] bool Load(SYSTEM6& machine, const std::vector<uint8_t>& bytes);

// Writes both files under temporary names and renames them over the old ones, the packed one first:
// a save that fails leaves the old pair, and a save cut off between the renames leaves a new
// "STATECMP", which the next load takes. False when nothing was replaced.
[[nodiscard]] bool SaveFiles(SYSTEM6& machine, const std::string& folder);
// Loads the state from the folder's files; false, with the machine unchanged, when neither gives a
// valid state.
[[nodiscard]] bool LoadFiles(SYSTEM6& machine, const std::string& folder);

}  // namespace state
