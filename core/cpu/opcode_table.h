// Opcode records and the 65,536-entry dispatch and cycle tables built from them.
//
// Each instruction family contributes its records through one function, add_<family>_records,
// listed in families.def. The records of all families are sorted into mask classes and expanded
// once per process into the tables that every mc68000 object shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mc68000.h"

// Base cycles of one record on the 68000, the 68010 and the 68EC020/68020.
struct cycle_columns {
    uint8_t m68000, m68010, m68020;
};

struct op_handler_entry {
    m68k_handler handler;
    uint16_t mask;
    uint16_t match;
    cycle_columns cycles;
    std::string name;         // op_<mnemonic>_<size>_<source>_<destination>
    const char* family = "";  // the add_<family>_records function that made it
};

using op_record_list = std::vector<op_handler_entry>;

#define CPU_FAMILY(name) void add_##name##_records(op_record_list& records);
#include "families.def"
#undef CPU_FAMILY

// Names of the families registered in families.def, in list order.
const std::vector<std::string>& registered_families();

// The mask classes in the order the table builder applies them: records with more fixed bits
// come later, so that they take over opcodes from the general records of earlier classes.
inline constexpr uint16_t mask_classes[] = {0xF000, 0xF100, 0xF180, 0xF1C0, 0xFF00,
                                            0xF1F8, 0xFFF0, 0xF1FF, 0xFFF8, 0xFFFF};

// Position of a mask in mask_classes, or -1 for a mask that is not a class.
int mask_class_rank(uint16_t mask);

// The handler of every opcode that no record names.
void op_illegal(mc68000& cpu);

struct opcode_tables {
    m68k_handler jump[65536];
    uint8_t cycles[3][65536];
    // What a restored 68010 (row 0) or 68EC020/68020 (row 1) is charged: the 68000 column, and
    // the model's own column for the opcodes that the 68000 lacks (0 in its column), so that
    // every instruction those models run costs at least one cycle.
    uint8_t later_model_charged[2][65536];
    const op_handler_entry* record[65536];  // nullptr where the opcode has no record
};

// All records of all registered families, sorted by mask class (stable within a class).
const op_record_list& opcode_records();

// Expands records into tables. Throws std::invalid_argument for a record whose mask is not a
// class. Used once per process for the shared tables, and by tests on lists of their own.
void build_opcode_tables(const op_record_list& records, opcode_tables& tables);

// The tables of the registered families, built on first use and shared by every object.
const opcode_tables& shared_opcode_tables();

// The cycle column that execute charges on a model: the 68000 column on the 68000 (and on any
// value that is not a model), the later_model_charged row on the others.
const uint8_t* charged_cycles(uint32_t cpu_type);

// Appends one record; the family helpers call it.
void add_record(op_record_list& records, m68k_handler handler, uint16_t mask, uint16_t match,
                cycle_columns cycles, std::string name);
