// Records per mask class and checksums of the families registered here.
#include "family_checks.h"

#include "opcode_table.h"

namespace {

// A 64-bit FNV-1a hash. add(uint64_t) feeds all eight bytes, lowest first. add(string) feeds each
// character as its own eight-byte value, so every character adds one byte and seven zero bytes,
// and the length is not mixed in separately.
struct checksum {
    uint64_t value = 1469598103934665603ull;  // FNV-1a
    void add(uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
    void add(const std::string& s)
    {
        for (char ch : s) add(uint64_t(uint8_t(ch)));
    }
};

// Packs the three per-model counts one byte apart; for example, 4, 4 and 2 give 0x040402.
uint64_t cycles_word(uint8_t m68000, uint8_t m68010, uint8_t m68020)
{
    return uint64_t(m68000) << 16 | uint64_t(m68010) << 8 | m68020;
}

// Records are hashed in list order, so reordering a family's records changes the sum even when the
// set is the same.
uint64_t records_checksum(const std::string& family)
{
    checksum sum;
    for (const op_handler_entry& r : opcode_records()) {
        if (r.family != family) continue;
        // Mask above match; for example, mask 0xFFFF and match 0x4E71 give 0xFFFF4E71.
        sum.add(uint64_t(r.mask) << 16 | r.match);
        sum.add(cycles_word(r.cycles.m68000, r.cycles.m68010, r.cycles.m68020));
        sum.add(r.name);
    }
    return sum.value;
}

// Walks all 65536 opcodes and skips those with no record. It hashes the table's own per-opcode
// cycle columns, so a table cost that differs from its record shows here too.
uint64_t table_checksum(const std::string& family)
{
    const opcode_tables& t = shared_opcode_tables();
    checksum sum;
    for (uint32_t opcode = 0; opcode < 0x10000; ++opcode) {
        const op_handler_entry* r = t.record[opcode];
        if (!r || r->family != family) continue;
        sum.add(opcode);
        sum.add(r->name);
        sum.add(cycles_word(t.cycles[0][opcode], t.cycles[1][opcode], t.cycles[2][opcode]));
    }
    return sum.value;
}

std::map<uint16_t, int> class_counts(const std::string& family)
{
    std::map<uint16_t, int> counts;
    // Each record adds one to its mask's count, so two records with the same mask count twice.
    for (const op_handler_entry& r : opcode_records())
        if (r.family == family) ++counts[r.mask];
    return counts;
}

}  // namespace

TEST_P(FamilyRecords, CountsPerMaskClass)
{
    EXPECT_EQ(class_counts(GetParam().family), GetParam().classes);
}

TEST_P(FamilyChecksums, RecordsAndTableAreUnchanged)
{
    const uint64_t records = records_checksum(GetParam().family);
    const uint64_t table = table_checksum(GetParam().family);
    // The failure message prints the current value in hex, ready to copy into the expected row.
    EXPECT_EQ(records, GetParam().records) << std::hex << "records now 0x" << records;
    EXPECT_EQ(table, GetParam().table) << std::hex << "table now 0x" << table;
}

// Each family's class counts sum to its total; for example, flow has 16+22+43=81.
INSTANTIATE_TEST_SUITE_P(
    Families, FamilyRecords,
    testing::Values(
        // 81: Bcc.S, BRA.S, BSR.S; DBcc, JMP and JSR with a register; the rest.
        family_classes{"flow", {{0xFF00, 16}, {0xFFF8, 22}, {0xFFFF, 43}}},
        // 220: 160 Scc, 48 TRAPcc, NOP, TRAP, TRAPV, lines 1010 and 1111, ILLEGAL, BKPT, 5 coprocessor forms.
        family_classes{
            "scc_traps",
            {{0xF000, 2}, {0xF180, 1}, {0xF1C0, 2}, {0xF1F8, 2}, {0xFFF0, 1}, {0xFFF8, 97}, {0xFFFF, 115}}},
        // 51.
        family_classes{"status", {{0xFFF8, 26}, {0xFFFF, 25}}},
        // 57, the three LEA-served MOVEA records included.
        family_classes{"address_moves", {{0xF100, 1}, {0xF1F8, 7}, {0xF1FF, 6}, {0xFFF8, 28}, {0xFFFF, 15}}},
        // 343: the 346 MOVE and MOVEA records but the three above.
        family_classes{"move", {{0xF1F8, 133}, {0xF1FF, 110}, {0xFFF8, 52}, {0xFFFF, 48}}}),
    family_test_name<family_classes>);

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyChecksums,
    testing::Values(family_checksums{"flow", 0x6ba5f2e4c0ed4482, 0x77ab2dc2423561c0},
                    family_checksums{"scc_traps", 0x580cc17d0178fd59, 0x173f4a7e8b7036b1},
                    family_checksums{"status", 0x7a6772e36dfc9712, 0x716321866a570078},
                    family_checksums{"address_moves", 0xd77e629168a58522, 0x70b559e8f80fc682},
                    family_checksums{"move", 0xc47960231d6bd552, 0xc65466849564125e}),
    family_test_name<family_checksums>);
