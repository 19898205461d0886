// Helpers shared by the machine tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "system6.h"

// A machine whose Clock applies the plain per-instruction rule, without the lazy clock.
class StepByStepMachine : public SYSTEM6 {
public:
    void Clock(int cycles) override { ClockDevices(uint32_t(cycles)); }
    using SYSTEM6::ClockDevices;
};

// A machine after construction and device reset, as the core library's initialise leaves it.
template <class Machine = SYSTEM6>
std::unique_ptr<Machine> NewMachine()
{
    auto machine = std::make_unique<Machine>();
    machine->InitialiseDevices();
    return machine;
}

// Runs a test in a fresh temporary working directory, where the unknown-access logs go.
class TempWorkingDirectory {
public:
    TempWorkingDirectory() : previous(std::filesystem::current_path())
    {
        char pattern[] = "/tmp/machine_test_XXXXXX";
        folder = mkdtemp(pattern);
        std::filesystem::current_path(folder);
    }
    ~TempWorkingDirectory()
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::string Read(const char* name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path Path(const char* name) const { return folder / name; }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};
