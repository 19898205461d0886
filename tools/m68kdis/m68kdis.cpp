// m68kdis FILE [START]
//
// Lists a raw big-endian 68000 image loaded at address 0, from START (default 0, decimal or 0x hex)
// to the end of the file: one line per instruction with its address, its words and its text.
// Words an instruction would read past the end of the file read as 0.
#include "m68k_disasm.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int words_column = 5;  // instructions of up to five words keep the texts in one column

int usage()
{
    std::fprintf(stderr, "usage: m68kdis FILE [START]\n");
    return 2;
}

bool parse_address(const char* text, uint32_t& address)
{
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || value > 0xFFFFFFFFull) return false;
    address = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) return usage();
    uint32_t start = 0;
    if (argc == 3 && !parse_address(argv[2], start)) {
        std::fprintf(stderr, "m68kdis: START is not an address: %s\n", argv[2]);
        return 2;
    }

    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "m68kdis: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<uint8_t> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        std::fprintf(stderr, "m68kdis: cannot read %s\n", argv[1]);
        return 1;
    }
    if (start > image.size()) {
        std::fprintf(stderr, "m68kdis: START 0x%x is past the end of %s (0x%zx bytes)\n", start, argv[1],
                     image.size());
        return 2;
    }

    auto byte_at = [&image](uint32_t address) -> uint8_t {
        return address < image.size() ? image[address] : 0;
    };
    dasm_fetch fetch = [&byte_at](uint32_t address) -> uint16_t {
        return static_cast<uint16_t>((byte_at(address) << 8) | byte_at(address + 1));
    };

    std::string out;
    for (uint64_t pc = start; pc < image.size();) {
        uint32_t address = static_cast<uint32_t>(pc);
        dasm_result line = m68k_disassemble(fetch, address, DASM_68000);
        char field[16];
        std::snprintf(field, sizeof field, "%06x  ", address);
        out += field;
        uint32_t words = line.length / 2;
        for (uint32_t i = 0; i < words; i++) {
            std::snprintf(field, sizeof field, "%04x ", fetch(address + 2 * i));
            out += field;
        }
        for (uint32_t i = words; i < words_column; i++) out += "     ";
        out += " " + line.text + "\n";
        pc += line.length;
        if (out.size() > 1 << 16) {
            std::fputs(out.c_str(), stdout);
            out.clear();
        }
    }
    std::fputs(out.c_str(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
