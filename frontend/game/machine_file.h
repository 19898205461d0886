// Readers of the two text files the game screen takes its machine description from: the layout's .mlf
// machine file and the SCALING setting of "../Config.txt".
#pragma once

#include <cstdint>
#include <string>

#include "frontend/game/machine_info.h"

// Shown (title "Error") when either file cannot be opened.
constexpr const char* kMachineFileMessage = "Could not load Machine File";

// Reads the machine keys (NAME to LOADTEXTPOS) into `info`, up to END: or the end of the file. Name counts add
// up over repeated keys but never pass their kind's slots; NUMBOARDS is held to kBoardCount. False, with
// `info` unchanged, when the file cannot be opened.
[[nodiscard]] bool LoadMachineFile(const std::string& path, MachineInfo& info);

// Reads "../Config.txt" as the settings reader does and keeps only SCALING; a file without it leaves `scaling`
// as it was. False, with `scaling` unchanged, when the file cannot be opened.
[[nodiscard]] bool LoadConfigScaling(uint8_t& scaling, const std::string& path = "../Config.txt");
