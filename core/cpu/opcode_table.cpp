// Building the dispatch and cycle tables from the opcode records.
#include "opcode_table.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

// Linear search over the ten classes; the index doubles as the sort key, so a higher rank means
// more fixed bits and a later overwrite.
int mask_class_rank(uint16_t mask)
{
    for (int i = 0; i < int(std::size(mask_classes)); ++i)
        if (mask_classes[i] == mask) return i;
    return -1;
}

void add_record(op_record_list& records, m68k_handler handler, uint16_t mask, uint16_t match,
                cycle_columns cycles, std::string name)
{
    // The family field stays "" here; opcode_records fills it in after each family's function
    // returns.
    records.push_back({handler, mask, match, cycles, std::move(name)});
}

const std::vector<std::string>& registered_families()
{
    static const std::vector<std::string> names = {
#define CPU_FAMILY(name) #name,
#include "families.def"
#undef CPU_FAMILY
    };
    return names;
}

// Built once on first call: each family's records are tagged with the family name, then stably
// sorted so that records keep their family and list order within a mask class.
const op_record_list& opcode_records()
{
    static const op_record_list records = [] {
        op_record_list all;
#define CPU_FAMILY(name)                                                   \
    {                                                                      \
        size_t first = all.size();                                         \
        add_##name##_records(all);                                         \
        for (size_t i = first; i < all.size(); ++i) all[i].family = #name; \
    }
#include "families.def"
#undef CPU_FAMILY
        std::stable_sort(all.begin(), all.end(), [](const op_handler_entry& a, const op_handler_entry& b) {
            return mask_class_rank(a.mask) < mask_class_rank(b.mask);
        });
        return all;
    }();
    return records;
}

namespace {

// A register shift or rotate by an immediate count: 1110 ccc d ss 0 tt rrr.
bool is_shift_by_immediate(uint32_t opcode)
{
    return (opcode & 0xF020) == 0xE000;
}

}  // namespace

void build_opcode_tables(const op_record_list& records, opcode_tables& tables)
{
    // Defaults for opcodes no record reaches: op_illegal, 0 cycles in every column, no record.
    std::fill(std::begin(tables.jump), std::end(tables.jump), &op_illegal);
    for (auto& column : tables.cycles) std::fill(std::begin(column), std::end(column), 0);
    std::fill(std::begin(tables.record), std::end(tables.record), nullptr);

    std::vector<const op_handler_entry*> ordered;
    for (const op_handler_entry& r : records) {
        if (mask_class_rank(r.mask) < 0)
            throw std::invalid_argument("opcode record " + r.name + " has a mask outside the mask classes");
        ordered.push_back(&r);
    }
    // Sorted again because test lists passed in need not come from opcode_records; a mask outside
    // the classes has already thrown, though the defaults above are already written.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const op_handler_entry* a, const op_handler_entry* b) {
                         return mask_class_rank(a->mask) < mask_class_rank(b->mask);
                     });

    // A later record overwrites the opcodes it shares with an earlier one, both across classes and
    // within a class.
    for (const op_handler_entry* r : ordered) {
        const uint32_t open_bits = ~uint32_t(r->mask) & 0xFFFF;
        // Every opcode whose masked bits equal the match: walk all subsets of the open bits.
        for (uint32_t sub = open_bits;; sub = (sub - 1) & open_bits) {
            const uint32_t opcode = (r->match & r->mask) | sub;
            tables.jump[opcode] = r->handler;
            tables.record[opcode] = r;
            tables.cycles[0][opcode] = r->cycles.m68000;
            tables.cycles[1][opcode] = r->cycles.m68010;
            tables.cycles[2][opcode] = r->cycles.m68020;
            // Example: 0xE000 has count field 0, so ((0x70 - 1) & 7) + 1 = 8, adding 16 cycles;
            // field 3 gives count 3, adding 6.
            if (r->mask == 0xF1F8 && is_shift_by_immediate(opcode)) {
                // The count in bits 11-9 (0 means 8) costs 2 cycles a bit on the 68000 and 68010.
                const int count = int(((opcode >> 9) - 1) & 7) + 1;
                tables.cycles[0][opcode] = uint8_t(r->cycles.m68000 + 2 * count);
                tables.cycles[1][opcode] = uint8_t(r->cycles.m68010 + 2 * count);
            }
            if (sub == 0) break;
        }
    }
    // Row 0 is the 68010, row 1 the 68020 column; a nonzero 68000 cost always wins.
    for (int later = 0; later < 2; ++later)
        for (uint32_t opcode = 0; opcode < 0x10000; ++opcode)
            tables.later_model_charged[later][opcode] =
                tables.cycles[0][opcode] ? tables.cycles[0][opcode] : tables.cycles[later + 1][opcode];
}

const opcode_tables& shared_opcode_tables()
{
    // Four 65,536-entry arrays, built once on the heap; the static makes the build happen only on
    // first use.
    static const std::unique_ptr<opcode_tables> tables = [] {
        auto t = std::make_unique<opcode_tables>();
        build_opcode_tables(opcode_records(), *t);
        return t;
    }();
    return *tables;
}

const uint8_t* charged_cycles(uint32_t cpu_type)
{
    const opcode_tables& t = shared_opcode_tables();
    switch (cpu_type) {
        case M68010:
            return t.later_model_charged[0];
        case M68EC020:
        case M68020:
            return t.later_model_charged[1];
        // M68000 and any value that is not a model get the plain 68000 column.
        default:
            return t.cycles[0];
    }
}
