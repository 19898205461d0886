/*
 * Checks SYSTEM6 address decoding row by row, covering ROM, RAM, switch bytes, device registers
 * and unmapped space, each on a new machine in a temporary working directory. A row gives the
 * access, the value read or written, an optional check of what a write changed, and the first line
 * of the pair it expects in UnknownReads.txt or UnknownWrites.txt. Apply routes an Op to the
 * matching Read or Write call, and FillMemory seeds known bytes and switch 3. The logs are read
 * only after the machine is destroyed. Two further tests cover the log size limit and a log path
 * that cannot be opened.
 */
#include <functional>
#include <string>

#include "machine_support.h"

namespace {

enum class Op { read8, read16, read32, write8, write16, write32 };

// One table row. effect stays nullptr when only the read value or the log is checked.
struct MapRow {
    const char* name;
    Op op;
    unsigned address;
    unsigned value;   // value written, or value expected from a read
    const char* log;  // the first line of the expected log pair, or nullptr for none
    std::function<bool(SYSTEM6&)> effect = nullptr;  // what a write must have changed
};

// Seeds ROM 0x10-0x13 with 12 34 56 78 and RAM 0x20-0x23 with each byte plus one. The last and
// first ROM bytes make the wrapping word 0xABCD, and switch 3 on reads as bit 3 low in switch byte
// 0 (0xF7).
void FillMemory(SYSTEM6& m)
{
    const uint8_t bytes[] = {0x12, 0x34, 0x56, 0x78};
    for (unsigned i = 0; i < 4; ++i) {
        m.rom[0x10 + i] = bytes[i];
        m.ram[0x20 + i] = uint8_t(bytes[i] + 1);
    }
    m.rom[0xFFFFF] = 0xAB;
    m.rom[0] = 0xCD;
    m.TurnSwitchOn(3);
}

// Returns what a read gives; writes return 0, which the table never compares.
unsigned Apply(SYSTEM6& m, Op op, unsigned address, unsigned value)
{
    switch (op) {
        case Op::read8:
            return m.Read8(address);
        case Op::read16:
            return m.Read16(address);
        case Op::read32:
            return m.Read32(address);
        case Op::write8:
            m.Write8(address, value);
            break;
        case Op::write16:
            m.Write16(address, value);
            break;
        case Op::write32:
            m.Write32(address, value);
            break;
    }
    return 0;
}

bool IsRead(Op op)
{
    return op == Op::read8 || op == Op::read16 || op == Op::read32;
}

TEST(MemoryMap, Table)
{
    // RAM starts at 0x400000 and is 0x4000 bytes: the long at 0x403FFC fills ram[0x3FFC..0x3FFF],
    // and the word at 0x403FFF wraps to ram[0]. ROM wraps the same way at 0x100000. Unmapped byte
    // reads give 1 silently, while word and long reads there give 0 and are logged. ROM writes are
    // logged and leave ROM unchanged, and a byte write keeps only the low 8 bits (0x1A5 stores
    // 0xA5). The control word, duart1 and lamp data log when written with another width.
    const MapRow rows[] = {
        {"ROM byte", Op::read8, 0x000010, 0x12, nullptr},
        {"ROM word", Op::read16, 0x000010, 0x1234, nullptr},
        {"ROM long", Op::read32, 0x000010, 0x12345678, nullptr},
        {"ROM word at the end wraps", Op::read16, 0x0FFFFF, 0xABCD, nullptr},
        {"RAM byte", Op::read8, 0x400021, 0x35, nullptr},
        {"RAM word", Op::read16, 0x400020, 0x1335, nullptr},
        {"RAM long", Op::read32, 0x400020, 0x13355779, nullptr},
        {"switch byte 0, switch 3 on", Op::read8, 0x480020, 0xF7, nullptr},
        {"switch byte 0 at its odd address", Op::read8, 0x480021, 0xF7, nullptr},
        {"switch byte 9", Op::read8, 0x480033, 0xFF, nullptr},
        {"0x480035", Op::read8, 0x480035, 0xFF, nullptr},
        {"reel optos", Op::read8, 0x480041, 0x00, nullptr},
        {"0x480081 reads 1", Op::read8, 0x480081, 1, nullptr},
        {"0x480083 reads 1", Op::read8, 0x480083, 1, nullptr},
        {"sound not ready after reset", Op::read8, 0x480085, 0, nullptr},
        {"0x4800A0 reads 1", Op::read8, 0x4800A0, 1, nullptr},
        {"0x4800AF reads 1", Op::read8, 0x4800AF, 1, nullptr},
        {"0x4800E0 reads 1", Op::read8, 0x4800E0, 1, nullptr},
        {"duart1 vector register", Op::read8, 0x480019, 0x0F, nullptr},
        {"duart1 register 12 at its even address", Op::read8, 0x480018, 0x0F, nullptr},
        {"duart1 input port: test switch open, no meter pulsed", Op::read8, 0x48001B, 0x30, nullptr},
        {"duart2 vector register", Op::read8, 0x4801F9, 0x0F, nullptr},
        {"8255 control reads 0xFF", Op::read8, 0x480067, 0xFF, nullptr},
        {"8255 port B without hoppers", Op::read8, 0x480063, 0xFF, nullptr},
        {"8255 port C inputs", Op::read8, 0x480065, 0xF0, nullptr},
        {"unmapped byte reads 1, not logged", Op::read8, 0x500000, 1, nullptr},
        {"between RAM and devices", Op::read8, 0x404000, 1, nullptr},
        {"device word read is logged", Op::read16, 0x480000, 0, "Unknown Read16 @ Addr: 480000 \n"},
        {"unmapped word", Op::read16, 0x500000, 0, "Unknown Read16 @ Addr: 500000 \n"},
        {"unmapped long", Op::read32, 0xABCDE0, 0, "Unknown Read32 @ Addr: ABCDE0 \n"},
        {"switch long", Op::read32, 0x480020, 0, "Unknown Read32 @ Addr: 480020 \n"},
        {"ROM byte write", Op::write8, 0x000010, 0x55, "Unknown Write8 @ Addr: 10 \n",
         [](SYSTEM6& m) { return m.rom[0x10] == 0x12; }},
        {"ROM word write", Op::write16, 0x000010, 0x5566, "Unknown Write16 @ Addr: 10 \n",
         [](SYSTEM6& m) { return m.rom[0x10] == 0x12 && m.rom[0x11] == 0x34; }},
        {"ROM long write", Op::write32, 0x000010, 0x55667788, "Unknown Write32 @ Addr: 10 \n",
         [](SYSTEM6& m) { return m.rom[0x13] == 0x78; }},
        {"RAM byte", Op::write8, 0x400001, 0x1A5, nullptr, [](SYSTEM6& m) { return m.ram[1] == 0xA5; }},
        {"RAM word", Op::write16, 0x400002, 0xBEEF, nullptr,
         [](SYSTEM6& m) { return m.ram[2] == 0xBE && m.ram[3] == 0xEF; }},
        {"RAM long", Op::write32, 0x403FFC, 0x01020304, nullptr,
         [](SYSTEM6& m) { return m.ram[0x3FFC] == 1 && m.ram[0x3FFF] == 4; }},
        {"RAM word at the end wraps", Op::write16, 0x403FFF, 0x0A0B, nullptr,
         [](SYSTEM6& m) { return m.ram[0x3FFF] == 0x0A && m.ram[0] == 0x0B; }},
        {"switch byte write", Op::write8, 0x480021, 0x00, "Unknown Write8 @ Addr: 480021 \n",
         [](SYSTEM6& m) { return m.ReadSwitch(3) == 1; }},
        {"0x4800E0 write is ignored", Op::write8, 0x4800E0, 0x12, nullptr},
        {"status LED and control bit 8", Op::write16, 0x4800A0, 0x0200, nullptr,
         [](SYSTEM6& m) { return m.GetStatusLED() == 1 && m.control_bit8 == 0; }},
        {"control bit 8 only", Op::write16, 0x4800A0, 0x0100, nullptr,
         [](SYSTEM6& m) { return m.GetStatusLED() == 0 && m.control_bit8 == 1; }},
        {"control word by byte", Op::write8, 0x4800A0, 0x02, "Unknown Write8 @ Addr: 4800A0 \n",
         [](SYSTEM6& m) { return m.GetStatusLED() == 0; }},
        {"lamp data by long", Op::write32, 0x4800A8, 0xFFFF, "Unknown Write32 @ Addr: 4800A8 \n"},
        {"duart1 by word", Op::write16, 0x48000A, 0x0005, "Unknown Write16 @ Addr: 48000A \n",
         [](SYSTEM6& m) { return m.duart1.imr == 0; }},
        {"duart1 interrupt mask", Op::write8, 0x48000B, 0x08, nullptr,
         [](SYSTEM6& m) { return m.duart1.imr == 8; }},
        {"duart2 interrupt mask", Op::write8, 0x4801EA, 0x08, nullptr,
         [](SYSTEM6& m) { return m.duart2.imr == 8; }},
        {"8255 port A", Op::write8, 0x480061, 0x5A, nullptr, [](SYSTEM6& m) { return m.ppi.out_a == 0x5A; }},
        {"reels 0 to 3", Op::write16, 0x4800A2, 0x4321, nullptr,
         [](SYSTEM6& m) { return m.reels.pattern[0] == 1 && m.reels.pattern[3] == 4; }},
        {"reels 4 and 5", Op::write16, 0x4800A4, 0x0065, nullptr,
         [](SYSTEM6& m) { return m.reels.pattern[4] == 5 && m.reels.pattern[5] == 6; }},
        {"meter 2 drive", Op::write16, 0x4800A6, 0x1000, nullptr,
         [](SYSTEM6& m) { return m.meters.meter[2].pulse == 1 && m.meters.meter[0].pulse == 0; }},
        {"lamp data", Op::write16, 0x4800A8, 0x8001, nullptr,
         [](SYSTEM6& m) { return m.lamps.data[0] == 0x8001; }},
        {"segment data", Op::write8, 0x4800AB, 0x81, nullptr,
         [](SYSTEM6& m) { return m.segments.data[0] == 0x81; }},
        {"brightness", Op::write8, 0x4800AD, 0x40, nullptr,
         [](SYSTEM6& m) { return m.lamps.brightness == 0x40 && m.segments.brightness == 0x40; }},
        {"strobe", Op::write8, 0x4800AF, 0x12, nullptr,
         [](SYSTEM6& m) { return m.lamps.column == 3 && m.segments.column == 3; }},
        {"unmapped long write", Op::write32, 0x600000, 0xDEADBEEF, "Unknown Write32 @ Addr: 600000 \n"},
    };
    for (const MapRow& row : rows) {
        // A fresh folder for each row keeps one row's log lines out of the next.
        TempWorkingDirectory folder;
        std::string log;
        {
            auto machine = NewMachine();
            FillMemory(*machine);
            unsigned result = Apply(*machine, row.op, row.address, row.value);
            if (IsRead(row.op)) {
                EXPECT_EQ(result, row.value) << row.name;
            }
            if (row.effect) {
                EXPECT_TRUE(row.effect(*machine)) << row.name;
            }
        }  // the machine closes its logs
        std::string reads = folder.Read("UnknownReads.txt");
        std::string writes = folder.Read("UnknownWrites.txt");
        // A row with no log line needs both files empty.
        if (!row.log) {
            EXPECT_EQ(reads + writes, "") << row.name;
            continue;
        }
        // Reads log a value of 0, and writes log the value written; both use upper-case hex
        // followed by a space.
        unsigned logged_value = IsRead(row.op) ? 0 : row.value;
        char value_line[64];
        std::snprintf(value_line, sizeof value_line, "Unknown Value: %X \n", logged_value);
        // The expected pair must be the whole content of the matching log, and the other log must
        // stay empty.
        EXPECT_EQ(IsRead(row.op) ? reads : writes, std::string(row.log) + value_line) << row.name;
        EXPECT_EQ(IsRead(row.op) ? writes : reads, "") << row.name;
    }
}

TEST(MemoryMap, LogsStopAtTheirLimitWithALastLine)
{
    TempWorkingDirectory folder;
    {
        auto machine = NewMachine();
        // Each logged pair is about 49 bytes, so 40,000 word reads pass the limit well before the
        // loop ends.
        for (int i = 0; i < 40000; ++i) machine->Read16(0x500000 + 2 * unsigned(i));
        // A single write, which the separate write log still records.
        machine->Write8(0x000000, 1);
    }
    std::string reads = folder.Read("UnknownReads.txt");
    // The read log stops within 100 bytes of size_limit, including its closing line.
    EXPECT_LE(reads.size(), size_t(UnknownAccessLog::size_limit) + 100);
    EXPECT_GT(reads.size(), size_t(UnknownAccessLog::size_limit) - 100);
    // The log begins with the first logged pair and the start of the second.
    EXPECT_EQ(reads.substr(0, 61), "Unknown Read16 @ Addr: 500000 \nUnknown Value: 0 \nUnknown Read");
    const std::string last = "Log limit of 1048576 bytes reached: further unknown reads are not logged.\n";
    EXPECT_EQ(reads.substr(reads.size() - last.size()), last);
    EXPECT_EQ(folder.Read("UnknownWrites.txt"), "Unknown Write8 @ Addr: 0 \nUnknown Value: 1 \n");

    // A later machine appends nothing to a full log, and still logs to the other one.
    {
        auto machine = NewMachine();
        machine->Read32(0x500000);
        machine->Write8(0x000001, 2);
    }
    // The full read log is unchanged byte for byte, while the write log gets the new pair after
    // the old one.
    EXPECT_EQ(folder.Read("UnknownReads.txt"), reads);
    EXPECT_EQ(folder.Read("UnknownWrites.txt"),
              "Unknown Write8 @ Addr: 0 \nUnknown Value: 1 \nUnknown Write8 @ Addr: 1 \nUnknown Value: 2 \n");
}

TEST(MemoryMap, LogThatCannotBeOpenedIsDroppedQuietly)
{
    TempWorkingDirectory folder;
    std::filesystem::create_directory(folder.Path("UnknownReads.txt"));  // a folder in the way
    auto machine = NewMachine();
    // Reads still return 0 while the log cannot be written.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(machine->Read16(0x500000), 0u);
}

}  // namespace
