// demodata: writes the demo layout's data stream, the file the game screen loads as "TestSave.tst" from the
// layout folder. No artwork: see demogen.
//
//   demodata RUN_TREE/Layouts/Demo/TestSave.tst
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "demo_layout_stream.h"
#include "core/files/safe_file.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    const std::filesystem::path path = argv[1];
    std::error_code ignored;  // a folder that cannot be made fails the write below
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::vector<uint8_t> stream = demogen::demoLayoutStream();
    if (!files::ReplaceFile(path.string(), stream.data(), stream.size())) {
        std::fprintf(stderr, "demodata: could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("demodata: %zu bytes in %s\n", stream.size(), argv[1]);
    return 0;
}
