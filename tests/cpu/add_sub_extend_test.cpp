// ADDX and SUBX: multi-precision arithmetic against the host's.
#include <gtest/gtest.h>

#include <cstdint>

#include "test_bus.h"

namespace {

// Holds the expected 64-bit result and the five condition flags.
struct flags64 {
    uint64_t result;
    bool x, n, z, v, c;
};

// The chip's flags of a 64-bit operation, from the host's arithmetic.
flags64 reference(char operation, uint64_t a, uint64_t b)
{
    const int64_t sa = int64_t(a), sb = int64_t(b);
    flags64 f{};
    if (operation == '+') {
        f.result = a + b;
        // An unsigned sum wraps below a exactly when it carries: 0xFFFFFFFFFFFFFFFF + 1 gives 0,
        // which is less than a.
        f.c = f.result < a;
        // Overflow happens when both operands have one sign and the result has the other.
        f.v = (sa < 0) == (sb < 0) && (int64_t(f.result) < 0) != (sa < 0);
    } else if (operation == '-') {
        f.result = a - b;
        // Borrow happens when b is larger unsigned; overflow when the signs differ and the
        // result's sign leaves a's.
        f.c = b > a;
        f.v = (sa < 0) != (sb < 0) && (int64_t(f.result) < 0) != (sa < 0);
    } else {  // negate a
        f.result = 0 - a;
        // Negating borrows for every nonzero a and overflows only for the most negative value,
        // which negates to itself.
        f.c = a != 0;
        f.v = a == 0x8000000000000000ull;
    }
    f.x = f.c;
    f.n = int64_t(f.result) < 0;
    // Z covers all 64 bits. ADDX, SUBX and NEGX clear Z on a nonzero result but never set it, so
    // the pair's Z stays set only when both longs are zero.
    f.z = f.result == 0;
    return f;
}

}  // namespace

// D0:D1 op D2:D3 into D0:D1, low longs first, the high longs through X; Z of the whole.
TEST(AddSubExtend, SixtyFourBitArithmeticMatchesTheHost)
{
    // The values sit on the 32-bit and sign boundaries, so carries cross from the low long into
    // the high one.
    const uint64_t values[] = {0,
                               1,
                               0xFFFFFFFFull,
                               0x100000000ull,
                               0x1FFFFFFFFull,
                               0x7FFFFFFFFFFFFFFFull,
                               0x8000000000000000ull,
                               0xFFFFFFFFFFFFFFFFull,
                               0x123456789ABCDEF0ull};
    struct program {
        char operation;
        uint16_t low, high;
    };
    const program programs[] = {
        {'+', 0xD283, 0xD182},  // ADD.L D3,D1; ADDX.L D2,D0
        {'-', 0x9283, 0x9182},  // SUB.L D3,D1; SUBX.L D2,D0
        {'n', 0x4481, 0x4080},  // NEG.L D1; NEGX.L D0
    };
    test_bus cpu;
    cpu.logging = false;
    cpu.start(0x1000, {});
    for (const program& p : programs) {
        cpu.poke16(0x1000, p.low);
        cpu.poke16(0x1002, p.high);
        for (uint64_t a : values) {
            for (uint64_t b : values) {
                cpu.reg_pc = 0x1000;
                cpu.reg_da[0] = uint32_t(a >> 32);
                cpu.reg_da[1] = uint32_t(a);
                cpu.reg_da[2] = uint32_t(b >> 32);
                cpu.reg_da[3] = uint32_t(b);
                // This runs the low-long instruction first, then the high one, which takes the X
                // the first left.
                cpu.execute(0);
                cpu.execute(0);
                const flags64 want = reference(p.operation, a, b);
                const uint32_t sr = cpu.get_sr();
                SCOPED_TRACE(testing::Message() << p.operation << std::hex << " a 0x" << a << " b 0x" << b);
                EXPECT_EQ(uint64_t(cpu.reg_da[0]) << 32 | cpu.reg_da[1], want.result);
                // Status register bits are X 0x10, N 0x08, Z 0x04, V 0x02 and C 0x01.
                EXPECT_EQ(bool(sr & 0x10), want.x);
                EXPECT_EQ(bool(sr & 0x08), want.n);
                EXPECT_EQ(bool(sr & 0x04), want.z);
                EXPECT_EQ(bool(sr & 0x02), want.v);
                EXPECT_EQ(bool(sr & 0x01), want.c);
            }
        }
    }
}
