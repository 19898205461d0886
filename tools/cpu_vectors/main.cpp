// cpu_vectors [--verbose] PATH...
// Runs single-instruction test vectors (gzipped JSON files, or folders of them) against the CPU and
// prints per file how many vectors match the chip's state and cycles.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "vector_runner.h"

namespace fs = std::filesystem;

namespace {

// Vector files are recognised by this ending, and the ending is cut from the names in the report.
const std::string suffix = ".json.gz";

bool is_vector_file(const fs::path& p)
{
    const std::string name = p.filename().string();
    // The name must be longer than the ending, so a file named only ".json.gz" is not taken.
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The files a PATH names: itself, or the vector files of a folder in name order.
std::vector<fs::path> files_of(const fs::path& path)
{
    std::vector<fs::path> files;
    // The entries of a folder come in no set order, so they are sorted to keep the report in the
    // same order on every run.
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.is_regular_file() && is_vector_file(entry.path())) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else {
        // A path that is not a folder is taken as it is, whatever its ending; if it cannot be
        // read, the load below reports it and counts it as one failure.
        files.push_back(path);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    bool verbose = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            verbose = true;
            continue;
        }
        // Files keep the order of their arguments, and --verbose may stand anywhere among them.
        for (const fs::path& f : files_of(arg)) files.push_back(f);
    }
    // This also happens when every folder given holds no vector files.
    if (files.empty()) {
        std::fprintf(stderr, "usage: cpu_vectors [--verbose] PATH...\n");
        return 2;
    }

    // One runner serves every vector, because load_state resets the CPU before each one.
    vector_runner runner;
    long passed = 0, failed = 0;
    for (const fs::path& file : files) {
        std::string name = file.filename().string();
        if (is_vector_file(file)) name.resize(name.size() - suffix.size());
        nlohmann::json vectors;
        try {
            vectors = load_vector_file(file.string());
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", name.c_str(), e.what());
            ++failed;
            continue;
        }
        // Skipped vectors are left out of run, so the state and cycle counts are out of the
        // vectors actually run.
        int run = 0, state = 0, cycles = 0, skipped = 0;
        for (const auto& vector : vectors) {
            const vector_result r = runner.run(vector);
            if (r.skipped) {
                ++skipped;
                continue;
            }
            ++run;
            state += r.state_matches;
            cycles += r.cycles_match;
            // A vector can pass with no exact state or cycle match when departures account for the
            // difference, so passed may exceed the per-file match counts.
            if (r.passed) {
                ++passed;
            } else {
                ++failed;
                if (verbose) {
                    std::printf("  %s\n", vector["name"].get<std::string>().c_str());
                    for (const std::string& d : r.differences) std::printf("    %s\n", d.c_str());
                }
            }
        }
        std::printf("%s: %d of %d state, %d of %d cycles, %d skipped\n", name.c_str(), state, run, cycles,
                    run, skipped);
    }
    std::printf("%ld passed, %ld failed\n", passed, failed);
    // The exit code is 1 when any vector or file failed.
    return failed == 0 ? 0 : 1;
}
