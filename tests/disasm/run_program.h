// Runs a program without a shell and collects what it writes, for the tests that drive m68kdis and
// objdump.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct program_output {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// argv[0] is the program's path.
program_output run_program(const std::vector<std::string>& argv);

// A folder of its own under the system's temporary folder, removed with the object.
class scratch_folder {
public:
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
