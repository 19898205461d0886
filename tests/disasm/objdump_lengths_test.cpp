// Instruction lengths and mnemonics against binutils' m68k disassembler (MIT syntax), over every
// opcode: each opcode sits in a 16-byte slot with fixed words after it, in three sets of slots that
// differ in the word after the opcode, and the whole image goes through objdump in one run.
#include "m68k_disasm.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr uint32_t slot_bytes = 16;
constexpr uint32_t slots_per_set = 65536;

// The word after the opcode in each set. 0x4E71 is a brief index word (D4.l*8, displacement $71),
// and as an instruction it is NOP, so objdump comes back in step at the next slot whatever length
// it gave the opcode. 0x0122 is a full-format index word with a word base displacement and a word
// outer displacement (pre-indexed memory indirection). 0x0001 is an extension word with every
// reserved bit clear, which objdump wants before it decodes CAS, MOVES or a coprocessor condition.
constexpr uint16_t second_words[] = {0x4E71, 0x0122, 0x0001};
constexpr uint16_t fill_word = 0x4E71;

std::vector<uint8_t> build_image()
{
    std::vector<uint8_t> image;
    for (uint16_t second : second_words) {
        for (uint32_t opcode = 0; opcode < slots_per_set; opcode++) {
            uint16_t words[slot_bytes / 2] = {static_cast<uint16_t>(opcode), second};
            for (uint32_t i = 2; i < slot_bytes / 2; i++) words[i] = fill_word;
            for (uint16_t word : words) {
                image.push_back(static_cast<uint8_t>(word >> 8));
                image.push_back(static_cast<uint8_t>(word));
            }
        }
    }
    return image;
}

// "add.w   D1, D0" gives "add"; "1bne    ..." gives "1bne".
std::string our_root(const std::string& text)
{
    std::string token = text.substr(0, text.find_first_of(" ;"));
    return token.substr(0, token.find('.'));
}

// objdump appends the size to the mnemonic: "addw", "bras", "moveml".
bool roots_agree(const std::string& ours, const std::string& theirs)
{
    if (theirs == ours) return true;
    if (ours == "dbra") return theirs == "dbf";
    return theirs.size() == ours.size() + 1 && theirs.compare(0, ours.size(), ours) == 0 &&
           std::string("bwls").find(theirs.back()) != std::string::npos;
}

// Differences that come from how this disassembler is meant to read the instruction stream, not
// from a fault: the opcodes whose (opcode & mask) == match. objdump's 68020 knows two real
// coprocessors, the 68851 MMU (number 0) and the 68881 FPU (number 1); this disassembler reads the
// general coprocessor interface, the same for every coprocessor number.
struct reviewed_difference {
    uint16_t mask;
    uint16_t match;
    const char* why;
};

const std::vector<reviewed_difference> reviewed = {
    {0xFD80, 0xF080,
     "cpBcc.W/.L of coprocessors 0 and 1: we read one coprocessor-defined extension word before the "
     "displacement; PBcc and FBcc have none, so objdump's branch is 2 bytes shorter (and named pb/fb)"},
    {0xFDC0, 0xF040,
     "cpScc, cpDBcc and cpTRAPcc of coprocessors 0 and 1: we read one coprocessor-defined extension "
     "word after the condition word; the 68851 and 68881 forms have none (objdump 2.40 also steps "
     "over FTRAPcc.W/.L and PTRAPcc.L as if they had no operand)"},
    {0xFD80, 0xF100,
     "cpSAVE/cpRESTORE of coprocessors 0 and 1: same length, but our line names the coprocessor by "
     "number (0save, 1restore) where objdump writes psave, frestore"},
    {0xFFC0, 0xF200,
     "cpGEN of coprocessor 1: we always take the command word and one more word; objdump decodes the "
     "68881 instruction the command word names, whose length depends on its operand"},
};

const reviewed_difference* reviewed_for(uint16_t opcode)
{
    for (const reviewed_difference& entry : reviewed)
        if ((opcode & entry.mask) == entry.match) return &entry;
    return nullptr;
}

struct objdump_line {
    uint32_t address;
    std::string_view text;
};

struct objdump_listing {
    std::string output;
    std::vector<objdump_line> lines;  // views into output
};

objdump_listing run_objdump(const std::vector<uint8_t>& image)
{
    scratch_folder scratch;
    std::filesystem::path file = scratch.path() / "opcodes.bin";
    write_file(file, image);
    program_output result = run_program(
        {M68K_OBJDUMP, "-D", "-b", "binary", "-m", "m68k:68020", "--no-show-raw-insn", file.string()});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    objdump_listing listing{std::move(result.out), {}};
    std::string_view rest = listing.output;
    while (!rest.empty()) {
        size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        rest = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);
        // "   1a:\tmovew %d1,%d0"
        size_t colon = line.find(":\t");
        size_t digits = line.find_first_not_of(' ');
        if (colon == std::string_view::npos || digits >= colon) continue;
        uint32_t address = 0;
        auto parsed = std::from_chars(line.data() + digits, line.data() + colon, address, 16);
        if (parsed.ptr != line.data() + colon) continue;
        listing.lines.push_back({address, line.substr(colon + 2)});
    }
    return listing;
}

TEST(ObjdumpLengths, AgreeOnEveryOpcodeBothDecode)
{
    std::vector<uint8_t> image = build_image();
    objdump_listing listing = run_objdump(image);
    const std::vector<objdump_line>& lines = listing.lines;
    ASSERT_FALSE(lines.empty());

    dasm_fetch fetch = [&image](uint32_t address) -> uint16_t {
        if (address + 1 >= image.size()) return 0;
        return static_cast<uint16_t>((image[address] << 8) | image[address + 1]);
    };

    int compared = 0;
    int only_ours = 0;
    int only_theirs = 0;
    std::map<const reviewed_difference*, int> reviewed_seen;
    std::string unexplained;
    int unexplained_count = 0;
    size_t next_line = 0;
    for (uint32_t slot = 0; slot < image.size() / slot_bytes; slot++) {
        uint32_t address = slot * slot_bytes;
        while (next_line < lines.size() && lines[next_line].address < address) next_line++;
        ASSERT_TRUE(next_line < lines.size() && lines[next_line].address == address)
            << "objdump is out of step at slot " << slot;
        uint32_t end = next_line + 1 < lines.size() ? lines[next_line + 1].address : image.size();
        uint32_t their_length = end - address;
        std::string their_text(lines[next_line].text);
        std::string their_root = their_text.substr(0, their_text.find_first_of(" \t"));

        uint16_t opcode = static_cast<uint16_t>(slot % slots_per_set);
        dasm_result ours = m68k_disassemble(fetch, address, DASM_68020);
        bool we_decode = ours.text.compare(0, 4, "dc.w") != 0;
        bool they_decode = their_root != ".short";
        only_ours += we_decode && !they_decode;
        only_theirs += !we_decode && they_decode;
        if (!we_decode || !they_decode) continue;
        compared++;
        if (ours.length == their_length && roots_agree(our_root(ours.text), their_root)) continue;
        if (const reviewed_difference* entry = reviewed_for(opcode)) {
            reviewed_seen[entry]++;
            continue;
        }
        if (++unexplained_count <= 40) {
            char head[64];
            std::snprintf(head, sizeof head, "%04x set %u: ", opcode, slot / slots_per_set);
            unexplained += head + ours.text + " (" + std::to_string(ours.length) + ") | " + their_text +
                           " (" + std::to_string(their_length) + ")\n";
        }
    }
    EXPECT_GT(compared, 2 * 65536) << "objdump decoded far fewer opcodes than it should";
    EXPECT_EQ(unexplained_count, 0) << unexplained;
    for (const reviewed_difference& entry : reviewed)
        EXPECT_GT(reviewed_seen[&entry], 0) << "no longer differs: " << entry.why;
    RecordProperty("compared", compared);
    std::printf("compared %d slots; decoded only here %d, only by objdump %d\n", compared, only_ours,
                only_theirs);
}

}  // namespace
